/*
 * Turns positional fight rows into one-line texts, pages through them and starts the replay of a
 * clicked row. show() copies the rows and the kind, fill() chooses between the list and the empty
 * notice, and render() writes the current page through rowText() and notes in each row slot which
 * fight it shows. clickReplay() depends on that noted index, so a slot has to be rendered before
 * its button means anything. The click listeners and the guard on a fetched fight hang on `open_`,
 * which show() clears before wiring and close() clears on leaving.
 */
#include "events/ZhangDouJiLu.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "events/PiKi.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"
#include "utils/ReplyFields.h"

using rt::Json;

namespace {

// A row is read by position; the family kinds send it as an object keyed by the numbers.
const Json& at(const Json& row, int pos) {
  // Position 4 is element 4 of an array row and key "4" of an object row, so the callers below
  // need not know which form they hold.
  if (row.is_array()) return rt::jat(row, pos);
  return rt::jget(row, std::to_string(pos));
}

bool isFamilyKind(const std::string& kind) { return kind == "SJJJC" || kind == "DTFD"; }

std::string nickname() { return rt::jstr(rt::jget(SignedIn::record(), "playerInfo"), "nickname"); }
std::string familyName() { return rt::jstr(SignedIn::record(), "familyName"); }
// The winner is read from the fight record's `win` and compared with the player's own uid; the
// row's outcome field 2 plays no part here.
bool wonByRecord(const Json& row) { return rt::jstr(rt::jget(at(row, 4), "win")) == HttpQQ::uid; }

// The character of a gem or egg id at `i` ("3#2": type 3, level 2), as a text.
std::string charAt(const std::string& id, size_t i) { return i < id.size() ? id.substr(i, 1) : ""; }

}  // namespace

ZhangDouJiLu& ZhangDouJiLu::getInstance() { return rt::instanceOf<ZhangDouJiLu>(); }

// The clips are looked up once. The raw pointers in `rows_` and the members point into the tree
// that `mc_` owns, so they hold as long as `mc_` is not replaced.
ZhangDouJiLu::ZhangDouJiLu() {
  name = "ZhangDouJiLu";
  mc_ = LoadSwf::Instance().getSwfElement("ZDJL_MC");
  const rt::MovieClip* root = mc_.get();
  log_mc_ = rt::child<rt::DisplayObject>(root, "log_mc");
  no_txt_ = rt::child<rt::DisplayObject>(root, "no_txt");
  p_bt_ = rt::child<rt::Sprite>(root, "p_bt");
  n_bt_ = rt::child<rt::Sprite>(root, "n_bt");
  close_mc_ = rt::child<rt::Sprite>(root, "close_mc");
  for (int i = 0; i < kPageRows; ++i) {
    Row& r = rows_[static_cast<size_t>(i)];
    const std::string t = "log_mc/t" + std::to_string(i);
    r.clip = rt::child<rt::DisplayObject>(root, t);
    r.txt = rt::child<rt::TextField>(root, t + "/txt");
    r.pk_bt = rt::child<rt::Sprite>(root, t + "/pk_bt");
  }
  addChild(mc_);
}

void ZhangDouJiLu::show(rt::DisplayObjectContainer& parent, const Json& rows, const std::string& kind) {
  // Clearing first keeps a second show() without a close() from wiring the buttons twice, which
  // would turn two pages per click.
  open_.clear();
  parent.addChild(ptr());
  page_ = 0;
  kind_ = kind;
  // The list is a copy that belongs to the viewer, and rowText() may write into it. Anything but
  // an array becomes an empty list, so the size checks below need no type test.
  list_ = rows.is_array() ? rows : Json::array();
  fill();
  ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
  ScreenKit::wireSilent(open_, *p_bt_, [this] { clickPrev(); });
  ScreenKit::wireSilent(open_, *n_bt_, [this] { clickNext(); });
  for (int i = 0; i < kPageRows; ++i)
    ScreenKit::wireSilent(open_, *rows_[static_cast<size_t>(i)].pk_bt, [this, i] { clickReplay(i); });
}

void ZhangDouJiLu::close() {
  open_.clear();
  removeFromParent();
}

void ZhangDouJiLu::fill() {
  const bool none = list_.empty();
  log_mc_->visible = !none;
  no_txt_->visible = none;
  // Five rows fit on one page and hide both pager buttons; the sixth row brings them up.
  p_bt_->visible = n_bt_->visible = list_.size() > static_cast<size_t>(kPageRows);
  if (!none) render();
}

void ZhangDouJiLu::render() {
  for (int i = 0; i < kPageRows; ++i) {
    Row& r = rows_[static_cast<size_t>(i)];
    r.txt->setText("");
    // Slot 3 on page 2 shows fight 2 * 5 + 3 = 13. A slot whose index falls past the end is hidden
    // and keeps its old `index`.
    const size_t index = static_cast<size_t>(page_) * kPageRows + static_cast<size_t>(i);
    r.clip->visible = index < list_.size();
    if (!r.clip->visible) continue;
    // The element is passed by reference, so a fighter that rowText() adds stays in `list_` and is
    // found there at the next rendering.
    r.txt->setText(rowText(list_[index], kind_));
    r.index = index;
  }
}

void ZhangDouJiLu::clickNext() {
  ScreenKit::clickSound();
  ++page_;
  render();
}

void ZhangDouJiLu::clickPrev() {
  // On page 0 the click ends here without a sound, which keeps `page_` from going negative before
  // render() casts it to an unsigned index.
  if (page_ <= 0) return;
  ScreenKit::clickSound();
  --page_;
  render();
}

void ZhangDouJiLu::clickReplay(int slot) {
  const Row& r = rows_[static_cast<size_t>(slot)];
  // An index kept from an earlier, longer list may lie past the end of the present one, so it is
  // checked before the row is read.
  if (r.index >= list_.size()) return;
  const Json& row = list_[r.index];
  if (!isFamilyKind(kind_)) {
    ScreenKit::clickSound();
    // A row whose field 4 is not a fight record gives the click sound and nothing more.
    if (replies::isFight(at(row, 4))) PiKi::getInstance().show(*GameGlobals::top, Json{{"info", at(row, 4)}});
    return;
  }
  // The fetched fight plays only while the viewer is open, and only when it has bouts.
  auto play = open_.guard([](const Json& data) {
    // The reply has the same positional layout as a row: its fight is also at position 4.
    const Json& fight = at(data, 4);
    if (replies::isTeamFight(fight))
      PiKi::getInstance().showTeamPK(*GameGlobals::top, Json{{"info", fight}});
  });
  const Json fields = {{"k", rt::jget(row, "k")}};
  if (kind_ == "SJJJC") HttpQQ::toRequest(HttpQQ::FamilyArenaLogLook, play, fields);
  else HttpQQ::toRequest(HttpQQ::BlessedSpotLogLook, play, fields);
}

// ----- row texts -----

std::string ZhangDouJiLu::timeText(const Json& seconds, const std::string& kind) {
  // Rows carry seconds while the date helpers take milliseconds. Zero or a value outside the
  // calendar range gives an empty text, and rowText() then starts with its own blank.
  const double ms = rt::jnum(seconds) * 1000;
  if (ms == 0 || !rt::Runtime::isCalendarTime(ms)) return "";
  if (kind != "FBQD" && kind != "QDCJ") return GameGlobals::getTimeStr(ms, 1);
  const rt::DateParts d = rt::Runtime::get().localDate(ms);
  // The numbers are not padded: seven minutes past nine is written "9:7 ".
  return std::to_string(d.date) + "/" + std::to_string(d.month) + " " + std::to_string(d.hours) + ":" +
         std::to_string(d.minutes) + " ";
}

std::string ZhangDouJiLu::thingsText(const Json& things) {
  std::string out;
  for (auto& [key, count] : rt::jobj(things).items()) {
    // Keys have the form "kind:id": "item:12" splits into "item" and "12". Without a colon the
    // whole key is the kind and the id is empty; a kind not listed below adds nothing to the text.
    const size_t colon = key.find(':');
    const std::string kind = key.substr(0, colon);
    const std::string id = colon == std::string::npos ? "" : key.substr(colon + 1);
    const std::string times = " x" + rt::jstr(count) + " ";
    if (kind == "item") out += rt::jstr(GameGlobals::getThingInfo(Json(id)), "name") + times;
    else if (kind == "gem")
      out += GameGlobals::word(GameGlobals::gemTxts, rt::jint(Json(charAt(id, 0)))) + "[" + charAt(id, 2) + "级]" + times;
    else if (kind == "pitem") out += rt::jstr(GameGlobals::getObjByConf("pet_item", "id", Json(id)), "name") + times;
    else if (kind == "pbook") out += rt::jstr(GameGlobals::getObjByConf("pet_inner_skill", "id", Json(id)), "name") + times;
    else if (kind == "egg") out += GameGlobals::word(GameGlobals::colorTxts, rt::jint(Json(charAt(id, 0)))) + "宠物蛋" + times;
  }
  return out;
}

// Field 0 is 2 when the player's side was attacked, 1 is the opponent, 2 is 1 for a win, 4 the
// fight record and 5 the time. Field 3 changes with the kind: the rank for the arenas, the things
// for "FBQD", the grade for "QDCJ".
std::string ZhangDouJiLu::rowText(Json& row, const std::string& kind) {
  const std::string time = timeText(at(row, 5), kind);
  const bool defended = rt::jint(at(row, 0)) == 2;
  const bool won = rt::jint(at(row, 2)) == 1;
  const std::string opp = rt::jstr(at(row, 1), "name");
  const std::string rank = rt::jstr(at(row, 3));
  if (kind == "JJC") {
    const std::string me = nickname();
    // A win is tested before the side, so a successful defence reads like a successful attack;
    // only a loss needs to know who attacked.
    if (wonByRecord(row)) return time + " " + me + "战胜了" + opp + ",排名变化为:" + rank;
    if (defended) return time + " " + me + "被" + opp + "击败了,排名变化为:" + rank;
    return time + " " + me + "挑战" + opp + "失败了,排名不变";
  }
  if (kind == "SJJJC") {
    const std::string fam = familyName() + "·世家", foe = opp + "·世家";
    if (won) return time + " " + fam + "战胜了" + foe + ",排名变化为:" + rank;
    if (defended) return time + " " + fam + "被" + foe + "击败了,排名变化为:" + rank;
    return time + " " + fam + "挑战" + foe + "失败了,排名不变";
  }
  if (kind == "DTFD") {
    const std::string fam = "[" + familyName() + "·世家]", foe = "[" + opp + "·世家]";
    if (defended) return won ? time + " " + fam + "击退了" + foe + ", 防守成功!" : time + " " + fam + "不幸被" + foe + "击败了,福地防守失败!";
    return won ? time + " " + fam + "挑战" + foe + "胜利了,成功占领福地" : time + " " + fam + "挑战" + foe + "失败了,未占领福地";
  }
  if (kind == "FBQD") {
    const std::string me = "[" + nickname() + "]", foe = "[" + opp + "]";
    const Json& things = at(row, 3);
    // An empty object and a value that is not an object both count as nothing, which picks a
    // sentence without a list of things.
    const bool nothing = !things.is_object() || things.empty();
    const std::string items = thingsText(things);
    if (defended) {
      if (won) return nothing ? time + " " + me + "击退了" + foe + ",没有获得物品!" : time + " " + me + "击退了" + foe + ", 获得了" + items + "!";
      return nothing ? time + " " + me + "不幸被" + foe + "击败了,所幸未造成损失!"
                     : time + " " + me + "不幸被" + foe + "击败了,失去了" + items + "!";
    }
    if (won)
      return nothing ? time + " " + me + "挑战" + foe + "胜利了,但是" + foe + "已经穷得叮当响了，没有物品!"
                     : time + " " + me + "挑战" + foe + "胜利了,获得了" + items + "!";
    return nothing ? time + " " + me + "挑战" + foe + "失败了,所幸未造成损失!" : time + " " + me + "挑战" + foe + "失败了,失去了物品" + items;
  }
  if (kind == "QDCJ") {
    // A row without its own fighter is the current child's.
    if (at(row, 6).is_null()) {
      // Field 6 must exist before the row is read below. An array of five is first padded with two
      // nulls so that index 6 is there; an object simply gains the key "6".
      if (row.is_array()) {
        while (row.size() < 7) row.push_back(nullptr);
        row[6] = Json{{"name", nickname()}};
      } else if (row.is_object()) {
        row["6"] = Json{{"name", nickname()}};
      }
    }
    const std::string self = "[" + rt::jstr(at(row, 6), "name") + "]", foe = "[" + opp + "]";
    const long long grade = rt::jint(at(row, 3));
    const std::string grades = GameGlobals::returnDX(static_cast<double>(grade));
    if (defended) return time + " " + foe + "打败了" + self + ", 夺走了" + grades + "阶残卷!";
    if (wonByRecord(row))
      return time + " " + self + "打败了" + foe + "," + (grade == 0 ? "但是" + foe + "已经穷得叮当响了，没有残卷!" : "成功抢夺了" + grades + "阶残卷!");
    return time + " " + self + "抢夺" + foe + "的残卷失败了";
  }
  // An unknown kind gives an empty text, without even the time.
  return "";
}
