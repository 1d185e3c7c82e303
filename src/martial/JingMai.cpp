/*
 * Shows one meridian at a time, raises it by experience or by books, and joins pairs of meridians
 * in a second panel. The state lives in the signed-in record, not in the screen: fill() redraws
 * the tab named by `type` from it and fillConnect() redraws the pairs. Requests leave from
 * clickUp(), askBook() and clickPair(), and their reply handlers write the store before redrawing.
 * open_ holds the screen's handlers and panel_ those of the pair panel. Upgrade and book replies
 * hang on replies_, which close() does not clear, so their handlers check isOpen().
 */
#include "martial/JingMai.h"

#include <algorithm>
#include <cmath>

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"
#include "utils/ReplyFields.h"

namespace {

using rt::Json;

constexpr int kHelpPage = 22, kConnectHelpPage = 44;
// The frame up_mc_ rests on from construction; a successful upgrade plays it from frame 1.
constexpr int kUpRestFrame = 20;
constexpr int kRealmsTop = 10;

const char* const kNames[] = {"督脉", "带脉", "冲脉", "任脉", "阴维脉", "阳维脉", "阴跷脉", "阳跷脉"};
// The weapon kind whose damage a usable meridian reduces, and its fight effect.
const char* const kKinds[] = {"奇门", "长兵", "剑法", "掌法", "刀法"};
const char* const kEffects[] = {"回春", "连击", "破甲", "反震", "闪避"};

// Meridians are numbered from 1, so the tables are read at m - 1. A number out of range gives
// empty text instead of a read past the table; names exist for more meridians than kinds and
// effects do.
std::string nameOf(int m) { return m >= 1 && m <= JingMai::kMeridians ? kNames[m - 1] : ""; }
std::string kindOf(int m) { return m >= 1 && m <= JingMai::kUsable ? kKinds[m - 1] : ""; }
std::string effectOf(int m) { return m >= 1 && m <= JingMai::kUsable ? kEffects[m - 1] : ""; }

// A realm spans 100 levels and its row ids start at 1: level 99 reads row 1, level 100 row 2 and
// level 250 row 3.
const Json& realmRow(long long lv) { return GameGlobals::getObjByConf("meridians_exp", "id", Json(lv / 100 + 1)); }
const Json& bookRow(int m) { return GameGlobals::getObjByConf("meridians_book", "id", Json(m)); }

// The damage-reduction line of level n read from its realm's row.
std::string reductionLine(int m, long long n, const Json& row, bool shortest) {
  // With a base of 5 and a rule of 0.03, level 250 gives 5 + 250 × 0.03 = 12.5, written "12.5" in
  // the shortest form and "12.50" otherwise.
  double value = rt::jnum(row, "sub_base") + static_cast<double>(n) * rt::jnum(row, "rule");
  return kindOf(m) + "伤害减免+" + (shortest ? rt::numText(value) : JingMai::twoDecimals(value)) + "% 固定伤害+" +
         rt::jstr(row, "hurt") + "点";
}

const Json& store(const char* key) { return rt::jget(SignedIn::record(), key); }

// The clamp keeps a stored level outside the range from reaching the realm lookup and the dots.
long long levelOf(int m) { return std::clamp<long long>(JingMai::valueOf(store("meridians_lv"), m), 0, JingMai::kTopLevel); }
bool isOpened(int m) { return JingMai::valueOf(store("meridians_open"), m) == 1; }

void setStored(const char* who, const char* key, int m, long long x) {
  JingMai::setValue(SignedIn::store(who).data[key], m, x);
}
// The reply's `field` into meridian m of `key`, only when the reply carries it.
void storeFrom(const Json& d, const char* field, const char* who, const char* key, int m) {
  // A reply without the field leaves the stored value as it was.
  if (replies::carriesNumber(d, field)) setStored(who, key, m, rt::jint(d, field));
}

rt::TextField* text(rt::DisplayObject* root, const std::string& path) { return rt::child<rt::TextField>(root, path); }

// A pair key "i_j" with 1 <= i < j <= 5, else {0, 0}.
std::pair<int, int> pairOf(const std::string& key) {
  auto parts = rt::splitText(key, "_");
  if (parts.size() != 2) return {0, 0};
  long long i = rt::jint(Json(parts[0])), j = rt::jint(Json(parts[1]));
  // Writing the numbers back must give the same text, so only the plain form passes: "1_3" gives
  // {1, 3}, while "01_3" fails here and "3_1" fails the order test below.
  if (parts[0] != std::to_string(i) || parts[1] != std::to_string(j)) return {0, 0};
  if (i < 1 || j > JingMai::kUsable || i >= j) return {0, 0};
  return {static_cast<int>(i), static_cast<int>(j)};
}

}  // namespace


JingMai& JingMai::getInstance() { return rt::instanceOf<JingMai>(); }

// The stored values come in two shapes: an array with meridian m at index m - 1, or an object
// keyed by the number as text. Both are read here, so callers need not know which one they hold.
long long JingMai::valueOf(const Json& v, int m) {
  if (v.is_array()) return rt::jint(rt::jat(v, m - 1));
  return rt::jint(v, std::to_string(m));
}

// Writes in the shape already held: [5] with 7 set for meridian 3 becomes [5, 0, 7]. An empty
// array, or anything else that is no object, becomes an object, {"3": 7}, which valueOf() reads
// just as well. Numbers below 1 are ignored, as they would index before the array.
void JingMai::setValue(Json& v, int m, long long x) {
  if (m < 1) return;
  if (v.is_array() && !v.empty()) {
    while (v.size() < static_cast<size_t>(m)) v.push_back(0);
    v[static_cast<size_t>(m - 1)] = x;
    return;
  }
  if (!v.is_object()) v = Json::object();
  v[std::to_string(m)] = x;
}

// Picks the frame of dot i from the level within its realm, ten levels to a dot. Level 37 gives l
// = 4 and rest = 7: dots 1 to 3 show frame 2, dot 4 frame 3 and later ones frame 1. At level 30
// the rest is 0, so the last filled dot, 3, takes frame 3 and dot 4 stays at 1. A multiple of 100
// leaves all dots at frame 1.
int JingMai::dotFrame(long long lv, int i) {
  long long n = std::clamp<long long>(lv, 0, kTopLevel) % 100;
  long long l = n / 10 + 1, rest = n % 10;
  if (i < l) return rest == 0 && i == l - 1 ? 3 : 2;
  if (i == l) return rest == 0 ? 1 : 3;
  return 1;
}

std::string JingMai::twoDecimals(double v) {
  if (!std::isfinite(v)) return "0.00";
  std::string digits = rt::numText(std::fabs(v));
  // Exponent notation has no plain run of digits to cut, so such numbers are first written out
  // with two decimals.
  if (digits.find_first_of("eE") != std::string::npos) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(v));
    digits = buf;
  }
  // Rounded on the decimal text the number reads as, so that 1.005 is the exact half it shows.
  size_t dot = digits.find('.');
  std::string whole = dot == std::string::npos ? digits : digits.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : digits.substr(dot + 1);
  // Only the third decimal decides: "2.345" keeps 34 and rounds up to 2.35. The resize cuts longer
  // fractions and pads shorter ones, so "12.5" becomes 12.50.
  bool up = frac.size() > 2 && frac[2] >= '5';
  frac.resize(2, '0');
  std::string all = whole + frac;
  // Adds one to the last digit and carries through nines. For 9.996 the digits 999 turn into 000
  // and a leading 1 is put in front, which gives 10.00.
  if (up) {
    size_t i = all.size();
    while (i > 0) {
      --i;
      if (all[i] == '9') {
        all[i] = '0';
      } else {
        ++all[i];
        break;
      }
      if (i == 0) all.insert(all.begin(), '1');
    }
  }
  std::string out = all.substr(0, all.size() - 2) + "." + all.substr(all.size() - 2);
  // The sign is left off when the rounded value is zero, so -0.004 reads 0.00.
  return (v < 0 && out != "0.00" ? "-" : "") + out;
}

// Adds up the bonus of each meridian over its pairs; a pair's level counts for both of its
// members. Index 0 stays unused. With 10 per level, {"1_2": 3, "2_4": 1} gives 30 for meridian 1,
// 40 for 2 and 10 for 4.
std::array<long long, 6> JingMai::connectTotals(const Json& connect, long long perLevel) {
  std::array<long long, 6> totals{};
  if (!connect.is_object()) return totals;
  for (auto& [key, lv] : connect.items()) {
    auto [i, j] = pairOf(key);
    // Keys that name no valid pair are skipped.
    if (i == 0) continue;
    totals[static_cast<size_t>(i)] += perLevel * rt::jint(lv);
    totals[static_cast<size_t>(j)] += perLevel * rt::jint(lv);
  }
  return totals;
}

JingMai::JingMai() {
  name = "JingMai";
  mc_ = LoadSwf::Instance().getSwfElement("JMJM_MC");
  addChild(mc_);
  rt::MovieClip* root = mc_.get();
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  up_mc_ = rt::child<rt::MovieClip>(root, "up_mc");
  up_mc_->gotoAndStop(kUpRestFrame);
  tabs_.make(*root, kMeridians, nameOf);
  show_mc_ = rt::child<rt::Sprite>(root, "show_mc");
  up_bt_ = rt::child<rt::MovieClip>(show_mc_, "up_bt");
  use_book_bt_ = rt::child<rt::Sprite>(show_mc_, "use_book_bt");
  connect_bt_ = rt::child<rt::Sprite>(show_mc_, "connect_bt");
  tongMai_mc_ = rt::child<rt::Sprite>(root, "tongMai_mc");
  show_mc_->visible = false;
  tongMai_mc_->visible = false;
}

void JingMai::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  // Stays false while the screen is open; close() sets it to true.
  GameGlobals::isString = false;
  parent.addChild(ptr());
  rt::MovieClip* root = mc_.get();
  // A slide cut short by the last close ends where it was going.
  tabs_.place(type);
  tabs_.wire(open_, [this](int m) { clickTab(m); });
  // The lock is set from the store for every tab on each opening, the ones that cannot be used yet
  // included.
  for (int m = 1; m <= kMeridians; ++m) rt::child<rt::DisplayObject>(&tabs_.tab(m), "suo")->visible = !isOpened(m);
  ScreenKit::wireSilent(open_, *up_bt_, [this] { clickUp(); });
  ScreenKit::wireSilent(open_, *use_book_bt_, [this] { askBook(2); });
  ScreenKit::wireSilent(open_, *connect_bt_, [this] { openConnect(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "back"), [this] { close(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "help_bt"), [] {
    if (GameGlobals::top) DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
  });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(tongMai_mc_, "help_bt"), [] {
    if (GameGlobals::top) DianJiBangZhu::getInstance().show(*GameGlobals::top, kConnectHelpPage);
  });
  fill();
}

void JingMai::close() {
  closeConnect();
  // replies_ is left alone, so an upgrade or book reply that arrives after closing still reaches
  // the store.
  open_.clear();
  GameGlobals::isString = true;
  SignedIn::shell("JingMai::close").loadUserEvent();
  removeFromParent();
}

void JingMai::clickTab(int m) {
  // These tabs answer with a notice and leave `type` unchanged, so it does not move to a meridian
  // without a kind or effect.
  if (m > kUsable) {
    TiShi::getInstance().show("功能暂未开通", true, false);
    return;
  }
  if (m == type) return;
  // The slide needs the tab being left, so `type` changes afterwards.
  tabs_.slide(open_, type, m);
  type = m;
  fill();
}

// Redraws the shown meridian in one of three states and records the state in the frame of up_bt_:
// 1 can be raised, 2 is not opened, 3 is at the top level. clickUp() reads that frame to choose
// its action, so the frames here and the cases there must change together.
void JingMai::fill() {
  const int m = type;
  show_mc_->visible = true;
  const bool opened = isOpened(m);
  const long long lv = levelOf(m);
  auto set = [this](const char* name, const std::string& t) { text(show_mc_, name)->setText(t); };
  if (!opened) {
    use_book_bt_->visible = false;
    connect_bt_->visible = false;
    up_bt_->gotoAndStop(2);
    // An unopened meridian has no current values; the line for the next step shows what level 0
    // would give.
    for (const char* f : {"lv_txt", "add_txt", "need_exp", "need_inner"}) set(f, "无");
    set("next_add_txt", reductionLine(m, 0, realmRow(0), false));
  } else {
    const Json& row = realmRow(lv);
    set("lv_txt", GameGlobals::returnDX(static_cast<double>(lv / 100 + 1)) + "境" + std::to_string(lv % 100) + "层");
    connect_bt_->visible = true;
    if (lv == kTopLevel) {
      // The chance is stored in tenths of a percent: 35 reads 3.5%.
      double chance = static_cast<double>(valueOf(store("meridians_effect"), m)) / 10;
      set("add_txt", reductionLine(m, lv, row, true) + " " + effectOf(m) + "+" + rt::numText(chance) + "%");
      use_book_bt_->visible = false;
      up_bt_->gotoAndStop(3);
      for (const char* f : {"next_add_txt", "need_exp", "need_inner"}) set(f, "无");
    } else {
      set("add_txt", reductionLine(m, lv, row, false));
      use_book_bt_->visible = true;
      up_bt_->gotoAndStop(1);
      set("next_add_txt", reductionLine(m, lv + 1, realmRow(lv + 1), false));
      // The cost is one text split at "_": experience first, inner force second.
      std::string cost = rt::jstr(row, "up_exp");
      set("need_exp", rt::fieldText(cost, "_", 0));
      set("need_inner", rt::fieldText(cost, "_", 1));
    }
  }
  // The fixed top-level line: 35 is 5 + 1000 × 0.03.
  const Json& top = GameGlobals::getObjByConf("meridians_exp", "id", Json(kRealmsTop));
  set("all_add_txt", effectOf(m) + "概率2%-5% " + kindOf(m) + "伤害减免+35% 固定伤害+" + rt::jstr(top, "hurt") + "点");
  // An unopened meridian draws its dots as level 0, whatever level is stored.
  tabs_.setDots([&](int i) { return dotFrame(opened ? lv : 0, i); });
}

void JingMai::clickUp() {
  const int m = type;
  switch (up_bt_->currentFrame()) {
    case 1:
      // The meridian is captured with the request, because the player may change tabs before the
      // reply comes.
      HttpQQ::toRequest(HttpQQ::MeridiansUp, replies_.guard([this, m](const Json& d) { MeridiansUp(d, m); }),
                        {{"skill_type", m}});
      return;
    case 2:
      askBook(1);
      return;
    default:
      askBook(3);
      return;
  }
}

// Asks before a book is spent: action 1 opens the meridian, 2 raises its level, 3 draws its effect
// chance anew. The question hangs on open_ and the reply on replies_, so the question belongs to
// the open screen while a request already sent outlives it.
void JingMai::askBook(int action) {
  const int m = type;
  useType = action;
  const Json& book = bookRow(m);
  std::string ask = "需要消耗一本" + rt::jstr(book, "name");
  if (action == 1) ask += "领悟" + nameOf(m) + "，确定吗";
  if (action == 2) ask += "提升" + rt::jstr(book, "up_lv") + "层，确定吗";
  if (action == 3) ask += "重置特技概率，确定吗";
  TiShi::getInstance().show(ask, true, true, open_.guard([this, m, action] {
    HttpQQ::toRequest(HttpQQ::MeridiansUseBook,
                      replies_.guard([this, m, action](const Json& d) { MeridiansUseBook(d, m, action); }), {{"id", m}});
  }));
}

void JingMai::MeridiansUp(const Json& d, int m) {
  if (rt::jint(d, "succ") == 0) {
    if (isOpen()) TiShi::getInstance().show(rt::jstr(store("playerInfo"), "nickname") + "真气紊乱，提升经脉失败", true, false);
    return;
  }
  storeFrom(d, "effect", "JingMai::MeridiansUp", "meridians_effect", m);
  storeFrom(d, "lv", "JingMai::MeridiansUp", "meridians_lv", m);
  // The store is written before this test, so a closed screen still keeps the new level and draws
  // it at its next opening. fill() draws the current tab, which need not be m.
  if (!isOpen()) return;
  fill();
  up_mc_->gotoAndPlay(1);
}

void JingMai::MeridiansUseBook(const Json& d, int m, int action) {
  const Json& book = bookRow(m);
  const bool shown = isOpen();
  auto say = [shown](const std::string& text) {
    if (shown) TiShi::getInstance().show(text, true, false);
  };
  if (action == 1) {
    say("恭喜，您打通了" + nameOf(m));
    setStored("JingMai::MeridiansUseBook", "meridians_open", m, 1);
    // fill() does not touch the locks, so the opened tab's lock is hidden here.
    rt::child<rt::DisplayObject>(&tabs_.tab(m), "suo")->visible = false;
  } else if (action == 2) {
    say("恭喜，" + nameOf(m) + "提升了" + rt::jstr(book, "up_lv") + "层");
    storeFrom(d, "lv", "JingMai::MeridiansUseBook", "meridians_lv", m);
    storeFrom(d, "effect", "JingMai::MeridiansUseBook", "meridians_effect", m);
  } else {
    // Stored before it is read back, so the message tells the new chance.
    storeFrom(d, "effect", "JingMai::MeridiansUseBook", "meridians_effect", m);
    double chance = static_cast<double>(valueOf(store("meridians_effect"), m)) / 10;
    say(effectOf(m) + "的概率为" + twoDecimals(chance) + "%");
  }
  // Each of the three actions costs one book of this meridian, taken from the local bag here.
  SignedIn::bag("JingMai::MeridiansUseBook").changeMeridiansBook(m, -1);
  fill();
}

// ----- connections -----

void JingMai::openConnect() {
  tongMai_mc_->visible = true;
  ScreenKit::slideIn(open_, *tongMai_mc_, tongMai_mc_->y);
  // Pair handlers have a scope of their own, so closing the panel drops them and leaves the main
  // screen wired.
  panel_.clear();
  // j starts above i, so each pair comes up once, from 1_2 to 4_5, in the key form pairOf()
  // accepts.
  for (int i = 1; i <= kUsable; ++i) {
    for (int j = i + 1; j <= kUsable; ++j) {
      std::string key = std::to_string(i) + "_" + std::to_string(j);
      ScreenKit::wireSilent(panel_, *rt::child<rt::Sprite>(tongMai_mc_, "tong_" + key), [this, key] {
        auto [a, b] = pairOf(key);
        clickPair(a, b);
      });
    }
  }
  ScreenKit::wireSilent(panel_, *rt::child<rt::Sprite>(tongMai_mc_, "back"), [this] { closeConnect(); });
  fillConnect();
}

void JingMai::fillConnect() {
  const Json& connect = rt::jget(store("info"), "meridians_connect");
  for (int i = 1; i <= kUsable; ++i) {
    for (int j = i + 1; j <= kUsable; ++j) {
      std::string key = std::to_string(i) + "_" + std::to_string(j);
      auto* bt = rt::child<rt::MovieClip>(tongMai_mc_, "tong_" + key);
      auto* badge = rt::child<rt::DisplayObject>(bt, "lv_mc");
      const Json& lv = rt::jget(connect, key);
      // A pair counts as connected when its key holds a value, even a level of 0.
      bool connected = !lv.is_null();
      bt->gotoAndStop(connected ? 2 : 1);
      rt::child<rt::MovieClip>(tongMai_mc_, "mai_" + key)->gotoAndStop(connected ? 2 : 1);
      badge->visible = connected;
      if (connected) text(badge, "txt")->setText(std::to_string(rt::jint(lv)));
    }
  }
  long long perLevel = rt::jint(Json(GameGlobals::getKeyByConf("base", "meridians_connect_add")));
  auto totals = connectTotals(connect, perLevel);
  for (int k = 1; k <= kUsable; ++k)
    text(tongMai_mc_, "attr_" + std::to_string(k))->setText(std::to_string(totals[static_cast<size_t>(k)]));
}

void JingMai::clickPair(int i, int j) {
  type1 = i;
  type2 = j;
  // The question and its reply both hang on panel_, which closeConnect() clears.
  TiShi::getInstance().show("通脉需要该两种经脉都开通，并且需要两种经脉书各一本，确定需要通脉吗？", true, true,
                            panel_.guard([this, i, j] {
                              HttpQQ::toRequest(HttpQQ::MeridiansConnect,
                                                panel_.guard([this](const Json& d) { MeridiansConnect(d); }),
                                                {{"type1", i}, {"type2", j}});
                            }));
}

void JingMai::MeridiansConnect(const Json& d) {
  // Only 1 counts as success here, whereas MeridiansUp() treats every value but 0 as success.
  if (rt::jint(d, "succ") != 1) {
    TiShi::getInstance().show("很遗憾，通脉失败", true, false);
    return;
  }
  TiShi::getInstance().show("恭喜，通脉成功，您获得了属性加成效果", true, false);
  // The reply's map replaces the whole stored one and is not merged into it, so it must list all
  // connected pairs.
  if (replies::carriesMap(d, "info"))
    rt::jset(SignedIn::store("JingMai::MeridiansConnect").data["info"], "meridians_connect", rt::jobj(rt::jget(d, "info")));
  fillConnect();
}

// Also run by close(), so that the main screen does not reopen with the panel still showing.
void JingMai::closeConnect() {
  panel_.clear();
  tongMai_mc_->visible = false;
}
