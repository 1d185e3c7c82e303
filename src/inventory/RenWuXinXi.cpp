/*
 * Fills the character card from the signed-in record and runs the popups that lie over it. `show`
 * wires the buttons, draws what the store already holds and then requests the element and stamina
 * figures, which `UserFiveAttr` adds when they arrive. The pool record `dayAct_` links the rest:
 * both replies replace it, `drawPools` prints it and `openExchange` starts its preview from it.
 * `open_` covers one showing of the card, while `naming_` covers one use of the rename dialog, so
 * a reply counts while its scope lasts. Resting positions are measured once in `build` and reused
 * by the slides.
 */
#include "inventory/RenWuXinXi.h"

#include <cmath>

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "core/XiuGaiMingZi.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "gdata/SectMembership.h"
#include "gevent/GameEvent.h"
#include "inventory/ChengJiu.h"
#include "inventory/ZhuangBan.h"
#include "inventory/ZhuangBei.h"
#include "martial/BaiShi.h"
#include "martial/JingMai.h"
#include "martial/LianZhao.h"
#include "martial/NeiGong.h"
#include "martial/WuGongMc.h"
#include "martial/ZhuanJing.h"
#include "platform/Fields.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"
#include "utils/ReplyFields.h"

namespace {

constexpr double kPopupRise = 20;
constexpr int kFaces = 8;

// Pool n (1..4): its title, its type word and where its amount lies in a pool record.
struct Pool {
  const char* title;
  const char* type;
  const char* section;  // "" for a field of the record itself
  const char* field;
};
// The position is the pool number less 1. The same number picks the help text in `kPoolHelp` and
// the controls add_bt, help_bt and jiashu_txt with that ending, so the order must not change
// alone.
constexpr Pool kPoolRows[RenWuXinXi::kPools] = {
    {"出游体力", "leftCleanCDTimes", "", "leftCleanCDTimes"},
    {"外出体力", "map", "map", "power"},
    {"挂机体力", "hang", "hang", "power"},
    {"历练体力", "story", "story", "vim"},
};

const char* const kPoolHelp[RenWuXinXi::kPools] = {
    "出游体力-玩家出行游历必备的体力,每日零点重置,可通过月卡、外出探索获得次数",
    "外出体力-玩家可进入院子->外出,玩转大富翁,每日零点重置,娃升级后可增加该体力",
    "挂机体力-可用于梦入江湖挂机获得装备宝石,也可用于后山梦入幻境捕抓灵宠,每小时可恢复一点体力",
    "历练体力-玩家可点进历练->成长之路,挑战各种副本BOSS,每天零点重置",
};

// `pool` counts from 1. An empty section means the record itself: pool 1 reads `leftCleanCDTimes`
// at the top, pool 2 reads `power` inside `map`.
long long poolAmount(const rt::Json& record, int pool) {
  const Pool& p = kPoolRows[pool - 1];
  const rt::Json& from = *p.section ? rt::jget(record, p.section) : record;
  return rt::jint(from, p.field);
}

const rt::Json& store() { return SignedIn::record(); }
const rt::Json& info() { return rt::jget(store(), "info"); }
const rt::Json& player() { return rt::jget(store(), "playerInfo"); }
std::string curKey() { return rt::jstr(info(), "curBaby"); }
const rt::Json& curBaby() { return rt::jget(rt::jget(info(), "babysInfo"), curKey()); }

// A per-child look of the store (`dressID`, `emojiID`), at index child - 1.
long long look(const char* list, long long fallback) {
  const rt::Json& v = rt::jat(rt::jget(store(), list), rt::jint(rt::Json(curKey())) - 1);
  return v.is_null() ? fallback : rt::jint(v);
}

// A fraction of the server as whole percent (0.15 -> 15).
std::string percent(const rt::Json& fraction) {
  const double v = rt::jnum(fraction) * 100;
  // Floating point can land just under a whole number: 0.29 * 100 is 28.999999999999996, which
  // would floor to 28. The small addition brings it to 29.
  return std::to_string(static_cast<long long>(std::floor(v + 1e-9)));
}

const char* const kMasteryTitles[] = {"剑修", "刀师", "武夫", "奇门", "练气士"};  // mastery ids 6..10

}  // namespace


RenWuXinXi& RenWuXinXi::getInstance() { return rt::instanceOf<RenWuXinXi>(); }

RenWuXinXi::RenWuXinXi() { name = "RenWuXinXi"; }

rt::TextField* RenWuXinXi::cardText(const std::string& n) const { return rt::child<rt::TextField>(mcc_, n); }

// Runs on the first `show`, so the child pointers stay null until then and methods that can run
// earlier must test for it, as `setState` does.
void RenWuXinXi::build() {
  if (mc_) return;
  mc_ = LoadSwf::Instance().getSwfElement("RWXX_MC");
  addChild(mc_);
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(mc_.get(), "bg"));
  mcc_ = rt::child<rt::Sprite>(mc_.get(), "mcc");
  head_mc_ = rt::child<rt::MovieClip>(mcc_, "head_mc");
  wuXing_mc_ = rt::child<rt::Sprite>(mc_.get(), "wuXing_mc");
  soul_mc_ = rt::child<rt::Sprite>(mc_.get(), "soul_mc");
  sect_no1_mc_ = rt::child<rt::Sprite>(mc_.get(), "sect_no1_mc");
  exchangeMc_ = rt::child<rt::Sprite>(mc_.get(), "exchangeMc");
  info_mc_ = rt::child<rt::Sprite>(mc_.get(), "info_mc");
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(info_mc_, "sheet_bg"));
  detailMc_ = rt::child<rt::Sprite>(info_mc_, "detailMc");
  detailMc2_ = rt::child<rt::Sprite>(info_mc_, "detailMc2");
  show_mc_ = rt::child<rt::Sprite>(detailMc2_, "show_mc");
  labelMc_ = rt::child<rt::Sprite>(info_mc_, "labelMc");
  infoShowMc_ = rt::child<rt::Sprite>(info_mc_, "infoShowMc");
  teJi_bt_ = rt::child<rt::MovieClip>(info_mc_, "teJi_bt");
  hint_txt_ = rt::child<rt::TextField>(detailMc2_, "hint/txt");
  label_txt_ = rt::child<rt::TextField>(labelMc_, "label_txt");
  // Resting places, read before a slide has changed them. The slides go back to these values and
  // not to the current position, so an interrupted one causes no drift.
  cardY_ = mcc_->y;
  wuXingY_ = wuXing_mc_->y;
  soulY_ = soul_mc_->y;
  medalY_ = sect_no1_mc_->y;
  exchangeY_ = exchangeMc_->y;
  sheetY_ = info_mc_->y;
  weaponsY_ = detailMc2_->y;
  classY_ = show_mc_->y;
  hintY_ = hint_txt_->parent()->y;
  popupY_ = detailMc_->y;
  if (!stateText_.empty()) cardText("state_txt")->setText(stateText_);
}

// With y growing downward, a positive rise starts the popup below its place and moves it up. The
// tween belongs to `open_`, so closing the card ends it.
void RenWuXinXi::slidePopup(rt::DisplayObject& popup, double restY, double rise) {
  popup.visible = true;
  popup.y = restY + rise;
  rt::tween(popup.ptr()).y(restY).ease(rt::Ease::StrongOut).in(open_).over(0.3);
}

// ===================== opening =====================

void RenWuXinXi::show(rt::DisplayObjectContainer& parent) {
  build();
  // Without this a second `show` would leave two handlers on a button, and one tap would act
  // twice.
  open_.clear();
  naming_.clear();
  stopHints();
  parent.addChild(ptr());
  // `clickBack` does not hide the popups, so ones left open last time are put away here.
  for (rt::DisplayObject* p : {static_cast<rt::DisplayObject*>(wuXing_mc_), static_cast<rt::DisplayObject*>(soul_mc_),
                               static_cast<rt::DisplayObject*>(sect_no1_mc_), static_cast<rt::DisplayObject*>(exchangeMc_),
                               static_cast<rt::DisplayObject*>(info_mc_), static_cast<rt::DisplayObject*>(detailMc2_)})
    p->visible = false;
  mcc_->alpha = 0;
  mcc_->y = cardY_ - kPopupRise;
  rt::tween(mcc_->ptr()).y(cardY_).alpha(1).ease(rt::Ease::StrongOut).in(open_).over(0.3);

  auto on = [this](const char* n, std::function<void()> fn, bool sound = false) {
    auto* b = rt::child<rt::DisplayObject>(mcc_, n);
    if (sound) ScreenKit::wireClick(open_, *b, std::move(fn));
    else ScreenKit::wireSilent(open_, *b, std::move(fn));
  };
  // `GameGlobals::top` must be set by now. The handlers keep a reference to this container, so it
  // has to outlive the wiring.
  rt::DisplayObjectContainer& top = *GameGlobals::top;
  on("close_mc", [this] { clickBack(); });
  on("modify_bt", [this] { clickRename(); });
  on("show_bt", [this] { clickDetail(); }, true);
  on("two_mc", [&top] { ZhuangBei::getInstance().show(top); }, true);
  on("wx_bt", [&top] { WuGongMc::getInstance().show(top, WuGongMc::kView); }, true);
  on("ng_bt", [&top] { NeiGong::getInstance().show(top); }, true);
  on("jm_bt", [&top] { JingMai::getInstance().show(top); }, true);
  on("zj_bt", [&top] { ZhuanJing::getInstance().show(top); });
  on("lz_bt", [&top] { LianZhao::getInstance().show(top); });
  on("baishi_mc", [&top] { BaiShi::getInstance().show(top); }, true);
  on("zhuangBan_mc", [&top] { ZhuangBan::getInstance().show(top); });
  on("title_mc", [this] { clickTitle(); });
  on("guild_mc", [this] { clickSect(); });
  on("chongwu_mc", [this] { clickPet(); });
  on("wuXing_bt", [this] { openWuXing(); });
  on("soul_bt", [this] { openSoul(); });
  on("sect_no1_bt", [this] { openMedal(false); });
  on("hua_bt", [this] { openMedal(true); });
  on("tianFu_mc", [] { TiShi::getInstance().show("天赋功能暂未开通", true, false); });
  on("zhuanSheng_mc", [] { TiShi::getInstance().show("家园功能暂未开通", true, false); });
  // `k` is captured by value, so a button keeps its own pool number after the loop has moved on.
  for (int k = 1; k <= kPools; ++k) {
    on(("add_bt" + std::to_string(k)).c_str(), [this, k] { openExchange(k); }, true);
    on(("help_bt" + std::to_string(k)).c_str(), [k] { TiShi::getInstance().show(kPoolHelp[k - 1], true, false); });
  }
  ScreenKit::wireSilent(open_, *rt::child<rt::DisplayObject>(wuXing_mc_, "close_mc"), [this] { wuXing_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *rt::child<rt::DisplayObject>(wuXing_mc_, "help_bt"),
                        [] { DianJiBangZhu::getInstance().show(*GameGlobals::top, 12); });
  ScreenKit::wireSilent(open_, *soul_mc_, [this] { soul_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *sect_no1_mc_, [this] { sect_no1_mc_->visible = false; });
  // Three rows for four pools: the pool being filled cannot pay for itself. The handlers know the
  // row; `openExchange` decides which pool a row stands for.
  for (int r = 0; r < 3; ++r) {
    auto* row = rt::child<rt::Sprite>(exchangeMc_, "mc" + std::to_string(r + 1));
    ScreenKit::wireSilent(open_, *rt::child<rt::DisplayObject>(row, "add_bt"), [this, r] { stepExchange(r, 1); });
    ScreenKit::wireSilent(open_, *rt::child<rt::DisplayObject>(row, "dec_bt"), [this, r] { stepExchange(r, -1); });
  }
  ScreenKit::wireSilent(open_, *rt::child<rt::DisplayObject>(exchangeMc_, "yes_bt"), [this] { clickExchangeYes(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::DisplayObject>(exchangeMc_, "no_bt"), [this] { closeExchange(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::DisplayObject>(exchangeMc_, "close_mc"), [this] { closeExchange(); });
  wireSheet();

  fillCard();
  HttpQQ::toRequest(HttpQQ::UserFiveAttr, open_.guard([this](const rt::Json& data) { UserFiveAttr(data); }));
}

void RenWuXinXi::fillCard() {
  const rt::Json& p = player();
  cardText("lv_txt")->setText(std::to_string(rt::jint(p, "lv")));
  cardText("name_txt")->setText(rt::jstr(p, "nickname"));
  cardText("exp_txt")->setText(rt::jstr(p, "exp") + "/" + rt::jstr(p, "mExp"));
  const rt::Json& combos = rt::jget(info(), "double_skill");
  cardText("zs_txt")->setText((combos.is_object() ? std::to_string(rt::jint(combos, "lv")) : std::string("0")) + "转");
  const rt::Json& avt = rt::jget(info(), "achieve_avt_id");
  rt::child<rt::TextField>(mcc_, "title_mc/txt")
      ->setText(rt::jint(avt) == 0 ? std::string("暂无") : rt::jstr(GameGlobals::getAvt(avt), "name"));
  const rt::Json& baby = curBaby();
  rt::child<rt::TextField>(mcc_, "guild_mc/txt")->setText(SectMembership::sectName(baby));
  cardText("camp_txt")->setText(SectMembership::campName(baby));
  fillWeapons();
  cardText("ss_txt")->setText(masteryLine(rt::jget(store(), "playerInnerMastery")));

  head_mc_->gotoAndStop(rt::jint(p, "sex") == 1 ? 1 : 2);
  // Fetched after the frame change, so the lookup sees the children of the frame now shown.
  auto* man = rt::child<rt::MovieClip>(head_mc_, "man");
  // Kept within the frames that exist: with 6 frames, 9 becomes 6 and 0 becomes 1. The outer max
  // is applied last, so the result is at least 1 even for a clip reporting no frames.
  man->gotoAndStop(static_cast<int>(std::max(1LL, std::min<long long>(look("dressID", 1), man->totalFrames()))));
  // Faces are numbered 1 to 8, so the fallback 0 hides them all.
  const long long face = look("emojiID", 0);
  for (int k = 1; k <= kFaces; ++k) rt::child<rt::DisplayObject>(man, "face_" + std::to_string(k))->visible = k == face;

  // These buttons appear when their data is an object, which is what the popups behind them read.
  rt::child<rt::DisplayObject>(mcc_, "soul_bt")->visible = rt::jget(info(), "soul_buff").is_object();
  rt::child<rt::DisplayObject>(mcc_, "sect_no1_bt")->visible = rt::jget(info(), "medal_sect").is_object();
  rt::child<rt::DisplayObject>(mcc_, "hua_bt")->visible = rt::jget(info(), "medal_server").is_object();
  setState();
}

// Picks the highest level. {"6": 2, "8": 5} gives 5境武夫, since id 8 is entry 2 of the titles. The
// strict comparison keeps the first of equal levels, and an id outside 6-10 gives the level
// without a title.
std::string RenWuXinXi::masteryLine(const rt::Json& mastery) {
  if (!mastery.is_object()) return "";
  long long best = 0;
  long long bestId = 0;
  for (auto it = mastery.begin(); it != mastery.end(); ++it) {
    const long long lv = rt::jint(it.value());
    if (lv > best) {
      best = lv;
      bestId = rt::jint(rt::Json(it.key()));
    }
  }
  // Nothing learnt past level 0 has no line of its own.
  if (best <= 0) return "";
  const std::string title = bestId >= 6 && bestId <= 10 ? kMasteryTitles[bestId - 6] : "";
  return std::to_string(best) + "境" + title;
}

// ===================== the state line =====================

std::string RenWuXinXi::stateWord(long long state, long long left, const std::string& before) {
  if (state == 1 || state == 4) {
    // The limits are strict: 3601 is still 还不想回家, 3600 already 很久才回家, and 600 falls through to
    // 马上回家.
    if (left > 3600) return "还不想回家";
    if (left > 1800) return "很久才回家";
    if (left > 600) return "快回家了";
    return "马上回家";
  }
  if (state == 2 || state == 3) return "家中休息";
  // An unlisted state keeps the word passed in, which `setState` fills with the previous one.
  return before;
}

void RenWuXinXi::setState() {
  stateText_ = stateWord(rt::jint(store(), "state"), rt::jint(player(), "test_out_left_time"), stateText_);
  // Before `build` there is no card; the word waits in `stateText_`.
  if (mcc_) cardText("state_txt")->setText(stateText_);
}

// ===================== the five elements and the pools =====================

void RenWuXinXi::UserFiveAttr(const rt::Json& data) {
  const std::string element = GameGlobals::word(GameGlobals::typeTxts, rt::jget(data, "main_attr"));
  cardText("five_attr_txt")->setText(element);
  rt::child<rt::TextField>(wuXing_mc_, "now_attr_txt")->setText(element);
  const rt::Json& attrs = rt::jget(data, "attrs");
  if (attrs.is_object())
    for (auto it = attrs.begin(); it != attrs.end(); ++it) {
      const long long n = rt::jint(rt::Json(it.key()));
      // Keys outside 1-5 are passed over, so no field name such as attr_txt6 is looked up.
      if (n >= 1 && n <= 5) rt::child<rt::TextField>(wuXing_mc_, "attr_txt" + std::to_string(n))->setText(rt::jstr(it.value()));
    }
  const rt::Json& day = rt::jget(data, "dayAct");
  // An answer without pools empties the record rather than leaving the amounts of an earlier
  // reply.
  dayAct_ = day.is_object() ? day : rt::Json::object();
  drawPools();
  LocalData& s = SignedIn::store("RenWuXinXi::UserFiveAttr");
  if (!s.data["info"].is_object()) s.data["info"] = rt::Json::object();
  s.data["info"]["attrExps"] = data;
  s.saveData();
}

void RenWuXinXi::drawPools() {
  for (int k = 1; k <= kPools; ++k) cardText("jiashu_txt" + std::to_string(k))->setText(std::to_string(poolAmount(dayAct_, k)));
}

void RenWuXinXi::openWuXing() { slidePopup(*wuXing_mc_, wuXingY_, kPopupRise); }

void RenWuXinXi::openExchange(int pool) {
  exchangeMc_->visible = true;
  exchangeMc_->y = exchangeY_ - kPopupRise;
  rt::tween(exchangeMc_->ptr()).y(exchangeY_).ease(rt::Ease::StrongOut).in(open_).over(0.3);
  rt::child<rt::TextField>(exchangeMc_, "all_num_txt")->setText("");
  rt::child<rt::TextField>(exchangeMc_, "title_txt")->setText(std::string("兑换") + kPoolRows[pool - 1].title);
  exchangeTo_ = kPoolRows[pool - 1].type;
  int r = 0;
  for (int k = 1; k <= kPools; ++k) {
    // The target is left out and the rest close ranks: for pool 2 the rows hold pools 1, 3 and 4.
    if (k == pool) continue;
    auto* row = rt::child<rt::Sprite>(exchangeMc_, "mc" + std::to_string(r + 1));
    exchangeFrom_[static_cast<size_t>(r)] = kPoolRows[k - 1].type;
    steps_[static_cast<size_t>(r)] = 0;
    // A working copy: stepping changes it while `dayAct_` waits for the server's answer.
    shown_[static_cast<size_t>(r)] = poolAmount(dayAct_, k);
    rt::child<rt::TextField>(row, "num_txt")->setText("0");
    rt::child<rt::TextField>(row, "txt1")->setText(kPoolRows[k - 1].title);
    rt::child<rt::TextField>(row, "num1")->setText(std::to_string(shown_[static_cast<size_t>(r)]));
    ++r;
  }
}

// One step spends 2 points of the source and gives 1 to the target. From 5 points, + leads to 1
// step and 3 left, then 2 steps and 1 left; a third is refused because 1 < 2. `by` must be 1 or
// -1, as the checks cover a single step.
void RenWuXinXi::stepExchange(int r, int by) {
  const size_t i = static_cast<size_t>(r);
  if (by > 0 && shown_[i] < 2) return;
  if (by < 0 && steps_[i] <= 0) return;
  steps_[i] += by;
  shown_[i] -= 2 * by;
  auto* row = rt::child<rt::Sprite>(exchangeMc_, "mc" + std::to_string(r + 1));
  rt::child<rt::TextField>(row, "num_txt")->setText(std::to_string(steps_[i]));
  rt::child<rt::TextField>(row, "num1")->setText(std::to_string(shown_[i]));
  rt::child<rt::TextField>(exchangeMc_, "all_num_txt")
      ->setText("兑换点数:" + std::to_string(steps_[0] + steps_[1] + steps_[2]));
}

void RenWuXinXi::clickExchangeYes() {
  const std::string from = exchangeFrom_[0] + "," + exchangeFrom_[1] + "," + exchangeFrom_[2];
  // Sends what is spent, not what is gained: steps 2, 0, 1 go out as "4,0,2" for 3 points in the
  // pool. The order matches the types in `from`.
  const std::string nums =
      std::to_string(steps_[0] * 2) + "," + std::to_string(steps_[1] * 2) + "," + std::to_string(steps_[2] * 2);
  HttpQQ::toRequest(HttpQQ::DayActExchange, open_.guard([this](const rt::Json& data) { DayActExchange(data); }),
                    {{"to", exchangeTo_}, {"from_type", from}, {"from_num", nums}});
}

void RenWuXinXi::DayActExchange(const rt::Json& data) {
  dayAct_ = data.is_object() ? data : rt::Json::object();
  LocalData& s = SignedIn::store("RenWuXinXi::DayActExchange");
  if (!s.data["info"].is_object()) s.data["info"] = rt::Json::object();
  // A reply without the travel stamina keeps the stored count, and the card shows that.
  if (replies::carriesNumber(dayAct_, "leftCleanCDTimes"))
    s.data["info"]["leftCleanCDTimes"] = rt::jint(dayAct_, "leftCleanCDTimes");
  else
    dayAct_["leftCleanCDTimes"] = rt::jint(s.data["info"], "leftCleanCDTimes");
  s.saveData();
  drawPools();
  TiShi::getInstance().show("体力兑换成功", true, false);
  closeExchange();
}

void RenWuXinXi::closeExchange() { exchangeMc_->visible = false; }

// ===================== soul buff and medals =====================

void RenWuXinXi::openSoul() {
  const rt::Json& buff = rt::jget(info(), "soul_buff");
  const rt::Json& attr = rt::jget(buff, "addAttr");
  const rt::Json& effect = rt::jget(buff, "addEffect");
  rt::child<rt::TextField>(soul_mc_, "name_txt")
      ->setText(rt::jstr(GameGlobals::getObjByConf("soul_boss", "npc_id", rt::jget(buff, "id")), "name"));
  rt::child<rt::TextField>(soul_mc_, "attr_txt")
      ->setText(GameGlobals::getAttrTxt(rt::jstr(attr, "k")) + "+" + rt::jstr(attr, "v"));
  // The effect number counts from 1 and the word table from 0, hence the k - 1 below.
  const long long k = rt::jint(effect, "k");
  rt::child<rt::TextField>(soul_mc_, "effect_txt")
      ->setText(GameGlobals::word(GameGlobals::typeSkills, k - 1) + "+" + percent(rt::jget(effect, "v")) + "%");
  // Milliseconds to seconds, the unit in which `etime` is compared.
  const double now = SignedIn::shell("RenWuXinXi::openSoul").serverNow() / 1000.0;
  // Rounds a started hour up: 3601 seconds left read as 2小时.
  const double hours = std::ceil((rt::jnum(buff, "etime") - now) / 3600.0);
  // A buff already over shows no time left rather than a negative one.
  rt::child<rt::TextField>(soul_mc_, "time_txt")
      ->setText(std::to_string(static_cast<long long>(std::max(0.0, hours))) + "小时");
  slidePopup(*soul_mc_, soulY_, kPopupRise);
}

void RenWuXinXi::openMedal(bool server) {
  const rt::Json& medal = rt::jget(info(), server ? "medal_server" : "medal_sect");
  const rt::Json& d = rt::jget(medal, "data");
  const long long rank = rt::jint(d, "rank");
  const long long lvId = rt::jint(d, "lvId");
  std::string title;
  if (server) {
    std::string level;
    // The table text is a comma list of id_name pairs; "3_x" supplies the name x for level id 3.
    // The empty-piece test keeps a blank entry from standing for level 0.
    for (const std::string& entry : rt::splitText(GameGlobals::getKeyByConf("server_arena_conf", "lv_name"), ",")) {
      if (rt::fieldInt(entry, "_", 0) == lvId && !entry.empty()) {
        level = rt::fieldText(entry, "_", 1);
        break;
      }
    }
    title = GameGlobals::word(GameGlobals::serverArenaTitles, rank) + "-" + level;
  } else {
    // Both numbers come from the server; a product past the table reads "".
    const bool small = rank >= 0 && rank <= 100 && lvId >= 0 && lvId <= 100;
    title = GameGlobals::word(GameGlobals::sectArenaTitles, small ? rank * lvId : -1);
  }
  rt::child<rt::TextField>(sect_no1_mc_, "title_txt")->setText(title);
  std::string lines;
  const rt::Json& effect = rt::jget(medal, "effect");
  if (effect.is_object())
    for (auto it = effect.begin(); it != effect.end(); ++it)
      lines += GameGlobals::word(GameGlobals::skills, rt::jint(rt::Json(it.key()))) + "+" + percent(it.value()) + "%\n";
  rt::child<rt::TextField>(sect_no1_mc_, "attr_txt")->setText(lines);
  slidePopup(*sect_no1_mc_, medalY_, kPopupRise);
}

// ===================== the buttons that leave the card =====================

void RenWuXinXi::clickTitle() {
  ChengJiu::getInstance().show(*GameGlobals::top);
  clickBack();
}

void RenWuXinXi::clickSect() {
  // Level 5 gets the notice and stays on the card; level 6 opens the sect screen and leaves.
  if (rt::jint(player(), "lv") < 6) {
    TiShi::getInstance().show("6级后才能开启门派功能哦", true, false);
    return;
  }
  SignedIn::screens("RenWuXinXi::clickSect").open(ScreenId::Sect);
  clickBack();
}

void RenWuXinXi::clickPet() {
  const rt::Json& pets = rt::jget(info(), "pet_list");
  // `take` maps a child's key to the id of its pet; an empty id or "0" means none is out.
  const std::string id = rt::jstr(rt::jget(pets, "take"), curKey());
  if (id.empty() || id == "0") {
    TiShi::getInstance().show("没有上阵的宠物", true, false);
    return;
  }
  const rt::Json& pet = rt::jget(rt::jget(pets, "data"), id);
  // An id without a pet record does nothing. After a successful opening this card stays, unlike
  // with the title and sect buttons.
  if (!pet.is_object()) return;
  SignedIn::screens("RenWuXinXi::clickPet").open(ScreenId::PetDetail, ScreenArgs::of(pet));
}

void RenWuXinXi::clickRename() {
  // Drops the handlers of an earlier use of the dialog, so a new name is not sent twice.
  naming_.clear();
  XiuGaiMingZi& dialog = XiuGaiMingZi::getInstance();
  if (!dialog.show(*GameGlobals::top, 1, false)) return;
  naming_.on<GameEvent>(dialog, GameEvent::MODIFY_NAME, [this](GameEvent& e) {
    // The reply is tied to `naming_`: once the dialog reports CLOSE, a late answer is no longer
    // applied here.
    HttpQQ::toRequest(HttpQQ::BabyName, naming_.guard([this](const rt::Json& data) { BabyName(data); }),
                      {{"name", rt::jstr(e.data)}, {"baby", curKey()}});
  });
  naming_.on<GameEvent>(dialog, GameEvent::CLOSE, [this](GameEvent&) { naming_.clear(); });
}

void RenWuXinXi::BabyName(const rt::Json& data) {
  // Cleared before the dialog is closed, so a CLOSE event from it finds no handler of this card.
  naming_.clear();
  XiuGaiMingZi::getInstance().clickClose();
  TiShi::getInstance().show("恭喜,名字修改成功！", true, false);
  const std::string name = rt::jstr(data, "name");
  LocalData& s = SignedIn::store("RenWuXinXi::BabyName");
  const std::string key = curKey();
  // Writing by key would create a missing child as a bare nickname, so the child is checked first.
  if (rt::jget(rt::jget(info(), "babysInfo"), key).is_object()) s.data["info"]["babysInfo"][key]["nickname"] = name;
  if (!s.data["playerInfo"].is_object()) s.data["playerInfo"] = rt::Json::object();
  s.data["playerInfo"]["nickname"] = name;
  SignedIn::purse("RenWuXinXi::BabyName").book(Purse::Currency::Coin, 0, rt::jget(data, "coin"));
  s.saveData();
  SignedIn::shell("RenWuXinXi::BabyName").setRenWu();
  cardText("name_txt")->setText(name);
}

// Ends the wires, slides and awaited replies of both scopes before the card leaves its parent. The
// built display is kept, so the next `show` reuses it.
void RenWuXinXi::clickBack() {
  open_.clear();
  naming_.clear();
  stopHints();
  removeFromParent();
}
