/*
 * Lists the child's martial arts by tab, either for viewing or for training, and works out their
 * damage, effect, upgrade cost and refining return. build makes the artwork once and hangs the
 * timer and the store listener on life_, so those outlast a closing; show rewires the taps in
 * open_, which close clears. A tap on an art sets art_, which the popup texts and its buttons then
 * read. Upgrade and refining replies write the experience to the store first and then redraw the
 * counter from it.
 */
#include "martial/WuGongMc.h"

#include <algorithm>
#include <cmath>

#include "Item/WuGongBox.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/ShiJianCraftCards.h"
#include "gdata/LocalData.h"
#include "gdata/MartialArts.h"
#include "gevent/GameEvent.h"
#include "martial/NeiGong.h"
#include "platform/Timer.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"
#include "utils/ReplyFields.h"

namespace {

using rt::Json;

constexpr long long kLayersPerRealm = 9;
constexpr long long kRealmLimit = 1000;

// Tier coefficient by tier 1-9; a tier outside the table weighs nothing.
double tierCoefficient(long long tier) {
  static constexpr double kXs[] = {1, 1.5, 2.1, 2.8, 3.6, 4.5, 5.5, 6.6, 7.8};
  return tier >= 1 && tier <= 9 ? kXs[tier - 1] : 0;
}

// Halves go up: 2.5 becomes 3.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

// The value after the underscore of entry (tier - 1) of a comma-separated per-tier list of
// realm `state`'s `skill_up` row; "" when the row or the entry is missing.
std::string tierEntry(const std::string& field, long long state, long long tier) {
  std::string list = rt::jstr(GameGlobals::getObjByConf("skill_up", "id", Json(state)), field);
  if (tier < 1) return "";
  size_t start = 0;
  // Skips tier - 1 commas. For tier 2 of "1_10,2_25" the scan stops after the first comma, the
  // entry is "2_25" and the result "25".
  for (long long i = 1; i < tier; ++i) {
    start = list.find(',', start);
    if (start == std::string::npos) return "";
    ++start;
  }
  // For the last entry find returns npos; the resulting oversized length is cut by substr at the
  // end of the string.
  std::string entry = list.substr(start, list.find(',', start) - start);
  size_t cut = entry.find('_');
  return cut == std::string::npos ? "" : entry.substr(cut + 1);
}

// Realm-1 cost of the step from `layer` (1-8).
double firstRealmStep(long long tier, long long layer) {
  // Tier 2 at layer 3 costs 3 * 200 * 1.5 * 1.1 = 990.
  return roundHalfUp(static_cast<double>(layer) * 200 * tierCoefficient(tier) * (1 + 0.1 * static_cast<double>(tier - 1)));
}

std::string intText(double v) { return std::to_string(static_cast<long long>(v)); }

}  // namespace

WuGongMc& WuGongMc::getInstance() { return rt::instanceOf<WuGongMc>(); }

// Damage in percent, starting at 50 for tier 1, level 1. A tier adds 40, a level 30 plus 7 for
// every tier above the first. Tier 1 at real level 11 gives 0.5 + 0.3 * 10 = 3.5, shown as 350.
long long WuGongMc::getShangHai(long long tier, long long realLv) {
  double t = static_cast<double>(tier - 1), r = static_cast<double>(realLv - 1);
  double sum = 0.5 + t * 0.4;
  sum += 0.3 * r;
  sum += (0.07 * r) * t;
  return static_cast<long long>(std::trunc(sum * 100));
}

std::string WuGongMc::getEffect(long long type, long long tier, long long state) {
  static const char* const kEffects[] = {"眩晕", "暴击", "吸血", "中毒", "魅惑"};
  std::string name = type >= 1 && type <= 5 ? kEffects[type - 1] : "";
  // Realm 1 has a fixed 0% and skips the table; from realm 2 on the figure comes from the realm's
  // own row.
  if (state <= 1) return name + "0%";
  return name + rt::jstr(Json(rt::jnum(Json(tierEntry("effect", state, tier))))) + "%";
}

long long WuGongMc::getJingNum(long long tier, long long state) {
  // The cost for an art in one realm stands in the row of the next: realm 2 reads row 3.
  return rt::jint(Json(tierEntry("up_exp", state + 1, tier)));
}

std::string WuGongMc::getUpNum(long long tier, long long layer, long long state) {
  // The formula covers layers 1 to 8 of realm 1 alone; layer 9 and all later realms take a flat
  // cost from the table. Tier 1, layer 4, realm 1 costs 4 * 200 = 800.
  if (layer == kLayersPerRealm || state > 1) return std::to_string(getJingNum(tier, state));
  return intText(firstRealmStep(tier, layer));
}

// Returns 80% of the experience counted for the art. Tier 1, layer 3, realm 1 with the base is 100
// + 200 + 400 = 700, so 560 comes back; without the base it is 600 and 480.
std::string WuGongMc::getHuaNum(long long tier, long long layer, long long state, bool withBase) {
  double total = withBase ? 100 * tierCoefficient(tier) * (1 + 0.1 * static_cast<double>(tier - 1)) : 0;
  if (state <= 1) {
    // The bound keeps a layer above 9 from adding steps that realm 1 does not have.
    for (long long c = 1; c < std::min(layer, kLayersPerRealm); ++c) total += firstRealmStep(tier, c);
  } else {
    // An art past realm 1 has been through all eight steps of it; at tier 1 they come to 200 * 36
    // = 7200.
    for (long long c = 1; c <= 8; ++c) total += firstRealmStep(tier, c);
    // A realm count from a bad record must not spin: no art stands anywhere near this realm.
    for (long long i = 2; i < std::min(state, kRealmLimit); ++i) total += 9 * static_cast<double>(getJingNum(tier, i));
    // The current realm counts by its layer, held within 0 to 9. Realm 3 at layer 4 adds four
    // times that realm's cost to the nine of realm 2.
    total += static_cast<double>(std::clamp(layer, 0LL, kLayersPerRealm)) * static_cast<double>(getJingNum(tier, state));
  }
  return intText(roundHalfUp(total * 0.8));
}

// ===================== the screen =====================

namespace {

constexpr double kTabPitch = 53;
constexpr double kListW = 385, kListH = 635;
constexpr double kPanelBelowBottom = 25;
constexpr long long kArtKeptOnRefining = 1022;
constexpr int kHelpView = 32, kHelpTraining = 10;
constexpr const char* kBreakthroughPill = "5003";

// Used for both the base return in clickArt and the warning in clickNo, so the two agree on which
// arts drop to layer 1 instead of vanishing.
bool keptOnRefining(const Json& art) {
  long long isOut = rt::jint(art, "is_out");
  return rt::jint(art, "id") == kArtKeptOnRefining || isOut == 0 || isOut == 2;
}

std::string tabLabel(int group) {
  // The two special groups are tested first because their numbers are not grades.
  if (group == MartialArts::kMasterGroup) return "师 友";
  if (group == MartialArts::kSectGroup) return "门 派";
  return GameGlobals::returnDX(static_cast<double>(group)) + " 阶";
}

const Json& study() { return rt::jget(SignedIn::record(), "Study"); }

}  // namespace

// The lists ask for the chosen type through the lambda, so clickType just changes attr_type and
// calls showList.
WuGongMc::WuGongMc() : lists_(kTabPitch, kListW, kListH, false, [this] { return attr_type; }) { name = "WuGongMc"; }

void WuGongMc::build() {
  // Later calls return here, which keeps the life_ listeners from being added twice.
  if (mc_) return;
  mc_ = LoadSwf::Instance().getSwfElement("WXJM_MC");
  addChild(mc_);
  rt::MovieClip* root = mc_.get();
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  logo_ = rt::child<rt::MovieClip>(root, "logo");
  back_ = rt::child<rt::Sprite>(root, "back");
  xiuWei_ = rt::child<rt::DisplayObject>(root, "xiuWei");
  xiuWei_txt_ = rt::child<rt::TextField>(root, "xiuWei/num_txt");
  time_mc_ = rt::child<rt::DisplayObject>(root, "time_mc");
  time_txt_ = rt::child<rt::TextField>(root, "time_mc/time_txt");
  help_bt_ = rt::child<rt::Sprite>(root, "help_bt");
  wugong_tip_ = rt::child<rt::DisplayObject>(root, "wugong_tip");
  wx_10_ = rt::child<rt::MovieClip>(root, "wx_10");
  wx_10_->gotoAndStop(1);
  wuXing_mc_ = rt::child<rt::Sprite>(root, "wuXing_mc");
  now_attr_txt_ = rt::child<rt::TextField>(root, "wuXing_mc/now_attr_txt");
  for (int k = 1; k <= 5; ++k) {
    attr_txt_[static_cast<size_t>(k - 1)] = rt::child<rt::TextField>(wuXing_mc_, "attr_txt" + std::to_string(k));
    rt::MovieClip* bt = rt::child<rt::MovieClip>(root, "type_bt" + std::to_string(k));
    // Taps on the label or picture inside then count as taps on the button itself.
    bt->mouseChildren = false;
    bt->gotoAndStop(1);
    type_bt_[static_cast<size_t>(k - 1)] = bt;
  }
  attr_type = 0;
  // The five elements stand on the screen's bottom edge, whatever its height.
  wuXing_mc_->y = GameGlobals::bottomY + kPanelBelowBottom - wuXing_mc_->height();
  lists_.attach(*rt::child<rt::Sprite>(root, "mcc/tabs"), *rt::child<rt::Sprite>(root, "mcc/box"));
  show_mc_ = rt::child<rt::Sprite>(root, "show_mc");
  show_mc2_ = rt::child<rt::Sprite>(root, "show_mc2");
  show_mc_->visible = false;
  show_mc2_->visible = false;
  auto* viewCard = rt::child<rt::DisplayObject>(show_mc_, "mcc");
  auto* trainCard = rt::child<rt::DisplayObject>(show_mc2_, "mcc");
  // The resting places are noted before any popup moves its card. openPopup starts from them, so
  // an animation cut short cannot shift the next one.
  viewCard_ = {viewCard->x, viewCard->y};
  trainCard_ = {trainCard->x, trainCard->y};
  timer_ = rt::Timer::create(1000);
  life_.own(timer_);
  life_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
  life_.listen(SignedIn::martialArts("WuGongMc::build"), MartialArts::CHANGE, [this](rt::Event&) { rebuild(); });
  // The listener reports later changes only, so the first fill has to be made here.
  rebuild();
}

void WuGongMc::rebuild() {
  // The store may change before the first opening; there is nothing to fill until build has run.
  if (!mc_) return;
  std::vector<TabLists::Tab> tabs;
  const MartialArts& arts = SignedIn::martialArts("WuGongMc::rebuild");
  // The tabs carry pointers into the store's groups, not copies, so a regroup there has to be
  // followed by this rebuild.
  for (int g : arts.tabs()) tabs.push_back({tabLabel(g), &arts.groups()[static_cast<size_t>(g)]});
  lists_.rebuild(tabs);
  // A tab that the regroup took away (its last art refined) gives way to the last one left.
  lists_.keepSelection();
  lists_.showList();
}

void WuGongMc::show(rt::DisplayObjectContainer& parent, int type) {
  build();
  // Without this, showing the screen again would add a second set of listeners.
  open_.clear();
  parent.addChild(ptr());
  lists_.wire(open_, [this](GameEvent& e) { clickArt(e); });
  // With no study record the screen falls back to viewing, whatever the caller asked for.
  showType = study().is_object() ? type : kView;
  const bool training = showType == kTraining;
  lists_.select(0);
  lists_.showList();
  logo_->gotoAndStop(training ? 2 : 1);
  xiuWei_->visible = true;
  help_bt_->visible = true;
  wx_10_->visible = !training;
  wugong_tip_->visible = !training;
  time_mc_->visible = training;
  wuXing_mc_->visible = training;
  showExp(rt::jget(study(), "w_exp"));

  ScreenKit::wireSilent(open_, *back_, [this] { close(); });
  ScreenKit::wireClick(open_, *help_bt_, [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *wx_10_, [this] { clickSwitch(); });
  for (int k = 1; k <= 5; ++k)
    ScreenKit::wireSilent(open_, *type_bt_[static_cast<size_t>(k - 1)], [this, k] { clickType(k); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(show_mc_, "close_mc"), [this] { show_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(show_mc2_, "close_mc"), [this] { show_mc2_->visible = false; });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(show_mc2_, "mcc/yes_bt"), [this] { clickYes(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(show_mc2_, "mcc/no_bt"), [this] { clickNo(); });

  if (training) {
    // The stored values fill the panel at once; the request then brings the cooldown and the
    // current experience.
    setFiveAttr(rt::jget(rt::jget(SignedIn::record(), "info"), "attrExps"));
    HttpQQ::toRequest(HttpQQ::StudySkill, open_.guard([this](const Json& d) { StudySkill(d); }));
  }
}

void WuGongMc::close() {
  // close may come before any build, when there is no timer yet.
  if (timer_) timer_->stop();
  lists_.close(true);
  open_.clear();
  removeFromParent();
}

void WuGongMc::clickType(int t) {
  // Tapping the chosen type again lifts the filter (0). Choosing another first puts the old button
  // back on frame 1, so at most one stands out.
  if (attr_type == t) {
    type_bt_[static_cast<size_t>(t - 1)]->gotoAndStop(1);
    attr_type = 0;
  } else {
    if (attr_type >= 1 && attr_type <= 5) type_bt_[static_cast<size_t>(attr_type - 1)]->gotoAndStop(1);
    type_bt_[static_cast<size_t>(t - 1)]->gotoAndStop(2);
    attr_type = t;
  }
  lists_.showList();
}

// Compares the art now with the same art one real level higher. The effect moves to the next
// realm's value at layer 9 only: from layer 9 of realm 2 the second line shows realm 3, from layer
// 8 still realm 2.
std::string WuGongMc::stepLine() const {
  long long tier = rt::jint(art_, "lv"), realLv = rt::jint(art_, "real_lv"), type = rt::jint(art_, "type");
  long long layer = rt::jint(art_, "ceng"), realm = rt::jint(art_, "state");
  return "当前: 伤害" + std::to_string(getShangHai(tier, realLv)) + "% " + getEffect(type, tier, realm) + "\n提升: 伤害" +
         std::to_string(getShangHai(tier, realLv + 1)) + "% " +
         getEffect(type, tier, layer == kLayersPerRealm ? realm + 1 : realm);
}

void WuGongMc::clickArt(const GameEvent& e) {
  // stepLine, clickYes and clickNo all work on this art until another is tapped, so it has to be
  // set before the texts are built.
  art_ = e.data;
  long long tier = rt::jint(art_, "lv"), layer = rt::jint(art_, "ceng"), realm = rt::jint(art_, "state");
  rt::Sprite* popup = show_mc_;
  if (showType == kTraining) {
    popup = show_mc2_;
    auto text = [this](const char* name) { return rt::child<rt::TextField>(show_mc2_, std::string("mcc/") + name); };
    // An art with is_out 2 keeps the plain upgrade label at layer 9, in line with clickYes, which
    // asks experience alone for it.
    bool breakthrough = layer == kLayersPerRealm && rt::jint(art_, "is_out") != 2;
    text("yes_bt/txt")->setText(breakthrough ? "境界突破" : "提升武功");
    text("ceng_txt")->setText(GameGlobals::returnDX(static_cast<double>(layer)) + "层");
    text("type_txt")->setText(GameGlobals::word(GameGlobals::typeTxts, rt::jint(art_, "type")));
    // The arts that refining keeps at layer 1 pay no base return; neither does an art
    // whose row carries its own experience.
    bool base = !(rt::jint(art_, "exp") != 0 || keptOnRefining(art_));
    text("hua_num")->setText(getHuaNum(tier, layer, realm, base));
    text("up_num")->setText(getUpNum(tier, layer, realm));
    text("intr_txt2")->setText(stepLine());
    text("state_txt")->setText(GameGlobals::returnDX(static_cast<double>(realm)) + "境");
    text("name_txt")->setText(rt::jstr(art_, "name"));
  } else {
    rt::child<rt::TextField>(show_mc_, "mcc/intr_txt")->setText(rt::jstr(art_, "desc"));
    rt::child<rt::TextField>(show_mc_, "mcc/intr_txt2")->setText(stepLine());
    rt::child<rt::TextField>(show_mc_, "mcc/name_txt")->setText(rt::jstr(art_, "name"));
  }
  openPopup(*popup);
}

void WuGongMc::openPopup(rt::DisplayObject& popup) {
  popup.visible = true;
  auto* card = rt::child<rt::DisplayObject>(&popup, "mcc");
  rt::Point home = &popup == show_mc_ ? viewCard_ : trainCard_;
  rt::Rect size = card->localBounds();
  // Grows from half size about its centre.
  card->scaleX = card->scaleY = 0.5;
  card->alpha = 0;
  // With home at 50 and bounds from 0 to 200, the half-size card starts at 50 + 100 * 0.5 = 100
  // and covers 100 to 200. Its centre, 150, is that of the full card, so it grows in place.
  card->x = home.x + (size.x + size.width / 2) * 0.5;
  card->y = home.y + (size.y + size.height / 2) * 0.5;
  rt::tween(card->ptr()).x(home.x).y(home.y).scaleX(1).scaleY(1).alpha(1).ease(rt::Ease::BackOut).in(open_).over(0.3);
}

// Picks one of four cases by layer and is_out: a refusal, a layer 9 upgrade for experience alone,
// a breakthrough that also names scrolls and pills, or an ordinary step. The last three set
// nowNeedExp and ask for confirmation before sending.
void WuGongMc::clickYes() {
  long long tier = rt::jint(art_, "lv"), layer = rt::jint(art_, "ceng"), realm = rt::jint(art_, "state");
  long long isOut = rt::jint(art_, "is_out");
  std::string text;
  // Cleared first, since an earlier breakthrough would otherwise mark this upgrade as one too.
  is_TuPoWuGong = false;
  if (layer == kLayersPerRealm && isOut == 0) {
    TiShi::getInstance().show("师门武学暂时不能提升境界!", true, false);
    return;
  }
  if (layer == kLayersPerRealm && isOut == 2) {
    nowNeedExp = getJingNum(tier, realm);
    text = "提升武功需要修为：" + std::to_string(nowNeedExp);
  } else if (layer == kLayersPerRealm) {
    is_TuPoWuGong = true;
    nowNeedExp = getJingNum(tier, realm);
    // Scrolls start at 30 and rise by 10 a realm, pills are 10 a realm: leaving realm 2 names 40
    // scrolls and 20 pills.
    text = "突破境界需要以下物品\n" + GameGlobals::returnDX(static_cast<double>(tier)) + "阶残卷" +
           std::to_string(30 + 10 * (realm - 1)) + "张\n" +
           rt::jstr(GameGlobals::getThingInfo(Json(kBreakthroughPill)), "name") + std::to_string(10 * realm) + "颗\n" +
           std::to_string(nowNeedExp) + "点修为\n确定吗？";
  } else {
    // Parses the text that the popup shows, so the price asked is the price displayed.
    nowNeedExp = rt::jint(Json(getUpNum(tier, layer, realm)));
    text = "升级武功需要消耗" + std::to_string(nowNeedExp) + "点修为，确定吗？";
  }
  // The flag and the id are copied because art_ and the member flag may belong to another art by
  // the time the player confirms or the reply arrives.
  bool breakthrough = is_TuPoWuGong;
  Json id = rt::jget(art_, "id");
  TiShi::getInstance().show(text, true, true, open_.guard([this, breakthrough, id] {
    // Having exactly the needed amount is enough. The experience is read at confirmation, not when
    // the question was put; scrolls and pills are not compared here.
    if (nowNeedExp > rt::jint(study(), "w_exp")) {
      TiShi::getInstance().show("修为值不足\n化去不需要的武功或者出游都可以获得修为值哦！", true, false, {}, {}, "立刻出游",
                                open_.guard([this] {
                                  show_mc2_->visible = false;
                                  close();
                                  SignedIn::shell("WuGongMc::clickYes").goOut();
                                }));
      return;
    }
    HttpQQ::toRequest(HttpQQ::StudyUpSkill,
                      open_.guard([this, breakthrough](const Json& d) { StudyUpSkill(d, breakthrough); }),
                      {{"skill_id", id}});
  }));
}

void WuGongMc::clickNo() {
  // The warning differs because a kept art falls back to layer 1 while any other is lost.
  std::string text = keptOnRefining(art_) ? "炼化后武功将降为一层，确定吗？" : "炼化后武功将不复存在，确定吗？";
  Json id = rt::jget(art_, "id");
  TiShi::getInstance().show(text, true, true, open_.guard([this, id] {
    HttpQQ::toRequest(HttpQQ::StudyDownSkill, open_.guard([this](const Json& d) { StudyDownSkill(d); }),
                      {{"skill_id", id}});
  }));
}

void WuGongMc::clickHelp() {
  if (GameGlobals::top)
    DianJiBangZhu::getInstance().show(*GameGlobals::top, showType == kTraining ? kHelpTraining : kHelpView);
}

void WuGongMc::clickSwitch() {
  close();
  if (GameGlobals::top) NeiGong::getInstance().show(*GameGlobals::top);
}

void WuGongMc::showExp(const Json& w_exp) { xiuWei_txt_->setText(std::to_string(rt::jint(w_exp))); }

void WuGongMc::showCd() { time_txt_->setText(GameGlobals::returnTime(lian_cd)); }

// Shows the value before lowering it: from 2, successive ticks show 2, 1 and 0, and the one that
// shows 0 stops the timer.
void WuGongMc::onTick() {
  showCd();
  if (lian_cd <= 0) {
    lian_cd = 0;
    timer_->stop();
    return;
  }
  --lian_cd;
}

void WuGongMc::setFiveAttr(const Json& attrs) {
  now_attr_txt_->setText(GameGlobals::word(GameGlobals::typeTxts, rt::jint(attrs, "main_attr")));
  const Json& values = rt::jget(attrs, "attrs");
  if (values.is_object()) {
    for (auto& [k, v] : values.items()) {
      // The keys arrive as text. Those outside 1 to 5 have no field and are passed over, and a
      // field whose key is absent keeps its earlier text.
      long long key = rt::jint(Json(k));
      if (key >= 1 && key <= 5) attr_txt_[static_cast<size_t>(key - 1)]->setText(rt::jstr(v));
    }
  }
}

void WuGongMc::sendUserFiveAttr() {
  HttpQQ::toRequest(HttpQQ::UserFiveAttr, open_.guard([this](const Json& d) { UserFiveAttr(d); }));
}

void WuGongMc::UserFiveAttr(const Json& d) {
  setFiveAttr(d);
  Json& info = SignedIn::store("WuGongMc::UserFiveAttr").data["info"];
  if (!info.is_object()) info = Json::object();
  // Stored under the same key that show reads, so the next training screen opens with these
  // values.
  info["attrExps"] = d;
}

void WuGongMc::StudySkill(const Json& d) {
  const Json& s = rt::jget(d, "Study");
  // A negative cooldown counts as none, and the timer is started only when there is time left to
  // count.
  lian_cd = std::max<long long>(rt::jint(s, "cd"), 0);
  if (lian_cd > 0) timer_->start();
  showCd();
  showExp(rt::jget(s, "w_exp"));
}

// The cultivation the reply leaves, into the store and the counter.
static void storeExp(const Json& d, const char* who, const char* cdKey = nullptr) {
  Json& s = SignedIn::store(who).data["Study"];
  if (!s.is_object()) s = Json::object();
  // A reply without the number leaves the stored experience as it was instead of setting it to 0.
  if (replies::carriesNumber(d, "w_exp")) s["w_exp"] = rt::jint(d, "w_exp");
  // Upgrades pass no key and so leave the stored cooldown alone; refining passes its own.
  if (cdKey) s["cd"] = rt::jint(d, cdKey);
}

void WuGongMc::StudyUpSkill(const Json& d, bool breakthrough) {
  show_mc2_->visible = false;
  // Works on a copy because the card needs a type added: 2 here, 1 for refining. A reply that is
  // not an object becomes an empty one.
  Json result = d.is_object() ? d : Json::object();
  result["type"] = 2;
  if (GameGlobals::top) ShiJianCraftCards::showLianHua(*GameGlobals::top, result);
  storeExp(d, "WuGongMc::StudyUpSkill");
  showExp(rt::jget(study(), "w_exp"));
  sendUserFiveAttr();
  // Uses the flag sent along with the request, not the member, which a later tap may have changed.
  if (breakthrough) SignedIn::shell("WuGongMc::StudyUpSkill").loadUserEvent();
}

// Refining also starts a cooldown: it is stored, shown at once and then counted down by onTick.
// The five values are asked for again, as after an upgrade.
void WuGongMc::StudyDownSkill(const Json& d) {
  show_mc2_->visible = false;
  if (GameGlobals::top) ShiJianCraftCards::showLianHua(*GameGlobals::top, {{"type", 1}, {"skill_id", rt::jget(d, "skill_id")}});
  storeExp(d, "WuGongMc::StudyDownSkill", "down_skill_cd");
  showExp(rt::jget(study(), "w_exp"));
  lian_cd = std::max<long long>(rt::jint(d, "down_skill_cd"), 0);
  showCd();
  if (lian_cd > 0) timer_->start();
  sendUserFiveAttr();
}
