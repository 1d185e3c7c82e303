#include "Item/LiaoTianItems.h"

#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {
constexpr int kFaces = 8;
// Achievement ids of the realm titles, which carry the realm text before their name.
constexpr double kRealmTitleFrom = 10000, kRealmTitleTo = 10100;

std::string serverTag(const Json& sid) { return "[" + GameGlobals::returnDX(sid) + "服]"; }

// The sect title's entry is the rank times the level: two server numbers whose product
// must not overflow, so a factor beyond any title reads as no title.
long long titleIndex(const Json& sect) {
  const long long rank = rt::jint(sect, "rank"), lv = rt::jint(sect, "lvId");
  constexpr long long kFar = 1 << 20;
  if (rank < -kFar || rank > kFar || lv < -kFar || lv > kFar) return -1;
  return rank * lv;
}
}  // namespace

LT_item::LT_item(int kind) : kind_(kind) {
  name = "LT_item" + std::to_string(kind);
  art_ = LoadSwf::Instance().getSwfElement(name);
  addChild(art_);
}

std::string LT_item::nameLine(const Json& msg) {
  std::string out = serverTag(rt::jget(msg, "sid")) + rt::jstr(msg, "nick");
  const Json& title = rt::jget(msg, "title");
  const double avt = rt::jnum(msg, "avt_id");
  if (avt > 0) {
    out += "<";
    const std::string ext = rt::jstr(title, "ext");
    if (avt > kRealmTitleFrom && avt < kRealmTitleTo && !ext.empty()) out += ext + "境";
    out += rt::jstr(GameGlobals::getAvt(rt::jget(msg, "avt_id")), "name") + ">";
  }
  if (title.is_object()) {
    // "No title" arrives as an empty list; a title that is no record counts as none.
    const Json& sect = rt::jget(title, "sect_arena");
    if (sect.is_object() && !sect.empty()) out += "<" + GameGlobals::word(GameGlobals::sectArenaTitles, titleIndex(sect)) + ">";
    const Json& server = rt::jget(title, "server_arena");
    if (server.is_object() && !server.empty())
      out += "<" + GameGlobals::word(GameGlobals::serverArenaTitles, rt::jget(server, "rank")) + ">";
  }
  return out;
}

std::string LT_item::noticeLine(const Json& msg) {
  const Json& sid = rt::jget(msg, "sid");
  const std::string text = rt::jstr(msg, "msg");
  return rt::jint(sid) != 0 ? serverTag(sid) + text : text;
}

void LT_item::fillHead(rt::MovieClip& head, const Json& msg) {
  head.gotoAndStop(rt::jint(msg, "f_sex") == 1 ? 1 : 2);
  const Json& title = rt::jget(msg, "title");
  auto* man = rt::child<rt::MovieClip>(&head, "man");
  const Json& dress = rt::jget(title, "dressId");
  man->gotoAndStop(rt::jint(dress) != 0 ? GameGlobals::returnDressID(dress) : 1);
  const long long face = rt::jint(title, "emojiId");
  for (int i = 1; i <= kFaces; ++i) rt::child<rt::DisplayObject>(man, "face_" + std::to_string(i))->visible = i == face;
}

LT_item1::LT_item1() : LT_item(1) {
  name_txt = rt::child<rt::TextField>(art(), "name_txt");
  talk_txt = rt::child<rt::TextField>(art(), "talk_txt");
  head_mc = rt::child<rt::MovieClip>(art(), "head_mc");
}

void LT_item1::setTalk(const Json& msg) {
  fillHead(*head_mc, msg);
  name_txt->setText(nameLine(msg));
  talk_txt->setText(rt::jstr(msg, "msg"));
}

LT_item2::LT_item2() : LT_item(2) {
  name_txt = rt::child<rt::TextField>(art(), "name_txt");
  talk_txt = rt::child<rt::TextField>(art(), "talk_txt");
  head_mc = rt::child<rt::MovieClip>(art(), "head_mc");
  getRed_bt = rt::child<rt::Sprite>(art(), "getRed_bt");
}

void LT_item2::setTalk(const Json& msg) {
  const long long type = rt::jint(msg, "type");
  card_ = type >= 1 && type <= 3 ? static_cast<int>(type) : 0;
  uid_ = rt::jstr(msg, "uid");
  sid_ = rt::jstr(msg, "sid");
  msg_ = rt::jstr(msg, "msg");
  art()->gotoAndStop(card_ + 1);
  fillHead(*head_mc, msg);
  name_txt->setText(nameLine(msg));
  // A card keeps its key for the grab and does not show it.
  talk_txt->setText(card_ ? std::string() : msg_);
  talk_txt->visible = card_ == 0;
  getRed_bt->visible = card_ != 0;
}

LT_item3::LT_item3() : LT_item(3) { talk_txt = rt::child<rt::TextField>(art(), "talk_txt"); }

void LT_item3::setTalk(const Json& msg) { talk_txt->setText(noticeLine(msg)); }
