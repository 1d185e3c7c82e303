/*
 * Runs a timed hang from choosing its duration, through a view with a countdown, to a panel with
 * the loot. The latest reply's self is kept in state_, and drawHang() draws a running or an idle
 * view from it. Between replies a one-second timer counts down locally, and a periodic heartbeat
 * replaces state_ and corrects the count. HangStop() puts everything back to idle and shows what
 * was gained. Handlers and guarded replies live in open_, which wireHang() fills and endHang()
 * clears, while the timer belongs to life_.
 */
#include "pets/HangScreen.h"

#include "Item/ClickBox.h"
#include "Item/FBEnemyItem.h"
#include "Item/PlayerBox.h"
#include "Item/WuPingRongQi.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/ZhangDouJiLu.h"
#include "gevent/GameEvent.h"
#include "pets/WenZiZhanDou.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {
std::string n(long long v) { return std::to_string(v); }
const rt::Json& playerInfo() { return rt::jget(SignedIn::record(), "playerInfo"); }
}  // namespace

// Defined where WenZiZhanDou is a complete type, because a std::unique_ptr cannot destroy a type
// that is only forward declared.
HangScreen::~HangScreen() = default;

// Looks up the children and builds the boxes once. Buttons get their handlers in wireHang(), so
// they can be dropped and wired again without rebuilding the screen.
HangScreen::HangScreen(const std::string& screenName, const std::string& symbol, int mode) {
  name = screenName;
  mc_ = LoadSwf::Instance().getSwfElement(symbol);
  addChild(mc_);
  rt::MovieClip* mc = mc_.get();
  start_mc_ = rt::child<rt::Sprite>(mc, "start_mc");
  select_mc_ = rt::child<rt::Sprite>(mc, "select_mc");
  gua_ = rt::child<rt::Sprite>(mc, "gua");
  head_mc_ = rt::child<rt::MovieClip>(gua_, "head_mc");
  player_name_txt_ = rt::child<rt::TextField>(gua_, "player_name_txt");
  up_id_txt_ = rt::child<rt::TextField>(gua_, "up_id_txt");
  room_id_txt_ = rt::child<rt::TextField>(gua_, "room_id_txt");
  time_txt_ = rt::child<rt::TextField>(gua_, "time_txt");
  pk_time_ = rt::child<rt::TextField>(gua_, "pk_time");
  txt_ = rt::child<rt::TextField>(gua_, "txt");
  item_txt_ = rt::child<rt::TextField>(gua_, "item_txt");
  gua_bt_ = rt::child<rt::MovieClip>(gua_, "gua_bt");
  random_bt_ = rt::child<rt::Sprite>(gua_, "random_bt");
  rob_bt_ = rt::child<rt::Sprite>(gua_, "rob_bt");
  // The artwork counts the options from 1 and the arrays from 0; clickOption() takes the artwork's
  // number.
  for (int i = 0; i < 3; ++i) {
    time_bt_[i] = rt::child<rt::Sprite>(select_mc_, "time_bt" + n(i + 1));
    time_txt_opt_[i] = rt::child<rt::TextField>(select_mc_, "time_txt" + n(i + 1));
    power_txt_opt_[i] = rt::child<rt::TextField>(select_mc_, "power_txt" + n(i + 1));
    chen_[i] = rt::child<rt::DisplayObject>(select_mc_, "chen_" + n(i + 1));
  }
  yes_bt_ = rt::child<rt::Sprite>(select_mc_, "yes_bt");
  no_bt_ = rt::child<rt::Sprite>(select_mc_, "no_bt");
  award_mc_ = rt::child<rt::Sprite>(mc, "award_mc");
  light_mc_ = rt::child<rt::DisplayObject>(award_mc_, "light_mc");
  logo_ = rt::child<rt::MovieClip>(award_mc_, "logo");
  show_txt_ = rt::child<rt::TextField>(award_mc_, "show_txt");
  coin_mc_ = rt::child<rt::DisplayObject>(award_mc_, "coin_mc");
  coin_txt_ = rt::child<rt::TextField>(award_mc_, "coin_txt");
  power_txt_ = rt::child<rt::TextField>(mc, "power_txt");
  hatred_txt_ = rt::child<rt::TextField>(mc, "hatred_txt");

  narration_ = std::make_unique<WenZiZhanDou>(txt_, item_txt_, mode);
  players_ = std::make_shared<PlayerBox>(290, 150);
  rt::child<rt::Sprite>(gua_, "mcc")->addChild(players_);
  enemies_ = std::make_shared<ClickBox>("FBEnemyItem", 290, 76);
  rt::child<rt::Sprite>(gua_, "enemy_mc")->addChild(enemies_);
  grid_ = std::make_shared<WuPingRongQi>();
  rt::child<rt::Sprite>(award_mc_, "mcc")->addChild(grid_);

  // Read before any slide moves the picker, so openPicker() can bring it to its place in the
  // artwork each time.
  pickerY_ = select_mc_->y;
  select_mc_->visible = false;
  gua_->visible = false;
  award_mc_->visible = false;
  start_mc_->visible = false;

  timer_ = rt::Timer::create(1000);
  life_.own(timer_);
  life_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
}

// Joins the ids as uid-curBaby_sid, for example 12-3_1. It goes to players_ with each list of
// uids, so its format has to match theirs.
std::string HangScreen::ownKey() {
  return HttpQQ::uid + "-" + rt::jstr(rt::jget(SignedIn::record(), "info"), "curBaby") + "_" + HttpQQ::sid;
}

// A tally is a map, but an empty one may also arrive as null or as an empty array. An array with
// entries is refused.
bool HangScreen::isTally(const rt::Json& v) { return v.is_null() || v.is_object() || (v.is_array() && v.empty()); }

// Must be tested before data["self"] is used: HangHeart() and HangStart() index that key directly
// and overwrite state_ with it.
bool HangScreen::isScene(const rt::Json& data) {
  return rt::jget(data, "self").is_object() && isTally(rt::jget(rt::jget(data, "self"), "getItem"));
}

// ===================== wiring =====================

void HangScreen::wireHang() {
  // wireHang() puts every handler into open_. Call it once per opening, with endHang() in between,
  // or a press would run its handler twice.
  ScreenKit::wireSilent(open_, *gua_bt_, [this] { clickGua(); });
  ScreenKit::wireSilent(open_, *random_bt_, [this] { clickRandom(); });
  ScreenKit::wireClick(open_, *rob_bt_, [this] { clickRobLog(); });
  for (int i = 0; i < 3; ++i) ScreenKit::wireSilent(open_, *time_bt_[i], [this, i] { clickOption(i + 1); });
  ScreenKit::wireSilent(open_, *yes_bt_, [this] { clickYes(); });
  ScreenKit::wireSilent(open_, *no_bt_, [this] { closePicker(); });
  ScreenKit::wireSilent(open_, *award_mc_, [this] { clickAward(); });
  open_.on<GameEvent>(*enemies_, GameEvent::CLICK_USE, [this](GameEvent& e) { clickEnemyDel(e.data); });
  open_.on<GameEvent>(*players_, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickPlayer(e.data); });
}

void HangScreen::endHang() {
  // The timer's listener lives in life_ and outlasts open_, so without this stop the countdown
  // would go on after the screen has closed.
  timer_->stop();
  narration_->stopGuaJi();
  fight_.clear();
  open_.clear();
}

void HangScreen::drawLabels() {
  // drawLabels() has to be called after POWER or HATRED changes, as HangHeart() does; assigning
  // them does not redraw the labels.
  power_txt_->setText(n(POWER));
  hatred_txt_->setText(n(HATRED));
}

void HangScreen::clearHangLists() {
  item_txt_->setHtmlText("");
  players_->clear();
}

void HangScreen::sendSceneInfo(std::function<void(const rt::Json&)> then) {
  HttpQQ::toRequest(HttpQQ::HangSceneInfo, open_.guard(std::move(then)));
}

// ===================== the hang view =====================

void HangScreen::drawHang(const rt::Json& row, const rt::Json& users) {
  // drawHang() reads state_, so that must be set first. A downTime above 0 means a hang is running
  // and restarts the countdown from it; otherwise the button goes to frame 2 and the clock shows
  // zero.
  start_mc_->visible = false;
  gua_->visible = true;
  player_name_txt_->setText(rt::jstr(playerInfo(), "nickname"));
  sendEnemyList();
  narration_->initData(rt::jget(state_, "getItem"), rt::jget(state_, "getCoin"));
  players_->ceartPlayerBox(rt::jget(users, "uids"), ownKey());
  if (rt::jnum(state_, "downTime") > 0) {
    gua_bt_->gotoAndStop(1);
    // room_list is one text split at the full-width comma, and ROOMID counts from 1: room 3 is the
    // entry at index 2.
    room_id_txt_->setText(rt::fieldText(rt::jstr(row, "room_list"), "，", ROOMID - 1));
    narration_->startGuaJi();
    // Kept apart from state_: onTick() lowers countdown_ alone, while downTime in state_ stays as
    // the last reply gave it.
    countdown_ = rt::jint(state_, "downTime");
    timer_->start();
    drawTime();
  } else {
    gua_bt_->gotoAndStop(2);
    room_id_txt_->setText("");
    narration_->stopGuaJi();
    timer_->stop();
    countdown_ = 0;
    time_txt_->setText("00:00:00");
  }
  up_id_txt_->setText(rt::jstr(row, "name"));
}

void HangScreen::stopCountdown() { timer_->stop(); }

void HangScreen::drawTime() { time_txt_->setText(GameGlobals::returnTime(countdown_)); }

void HangScreen::onTick() {
  // With 2 seconds left, the next ticks show 1 and 0. The tick after that finds 0, sends a
  // heartbeat, puts the button on frame 3 and stops the timer.
  if (countdown_ > 0) {
    --countdown_;
  } else {
    sendHeart();
    gua_bt_->gotoAndStop(3);
    timer_->stop();
  }
  drawTime();
  // The counter has to exceed kHeartTicks, so from one reset to the next a heartbeat takes
  // kHeartTicks + 1 ticks.
  if (++ticks_ > kHeartTicks) {
    ticks_ = 0;
    sendHeart();
  }
}

void HangScreen::sendHeart() {
  HttpQQ::toRequest(HttpQQ::HangHeart, open_.guard([this](const rt::Json& data) { HangHeart(data); }));
}

// A reply that is no scene is ignored, and the last good state and countdown go on. A good one
// replaces state_ as a whole and overrides the local count, so drift between the two does not
// build up.
void HangScreen::HangHeart(const rt::Json& data) {
  if (!isScene(data)) return;
  const rt::Json& self = data["self"];
  state_ = self;
  countdown_ = rt::jint(self, "downTime");
  drawTime();
  narration_->pushData(rt::jget(self, "getItem"), rt::jget(self, "getCoin"));
  if (rt::jget(data, "users").is_object()) players_->ceartPlayerBox(rt::jget(data["users"], "uids"), ownKey());
  // A key missing from the reply keeps its old value instead of falling to 0, and
  // heartWritesStatics() can rule out the update altogether.
  if (heartWritesStatics()) {
    if (self.contains("hatred")) HATRED = rt::jint(self, "hatred");
    if (self.contains("power")) POWER = rt::jint(self, "power");
    drawLabels();
  }
}

// ===================== stop and collect =====================

void HangScreen::clickGua() {
  // In clickGua() the button's frame decides: frame 1 is a running hang, where stopping early
  // halves the yield and is confirmed first. On any other frame the stop is sent at once.
  GameSound::playOnceSound("sound_dj2", 0.5);
  auto stop = [this] {
    HttpQQ::toRequest(HttpQQ::HangStop, open_.guard([this](const rt::Json& data) { HangStop(data); }));
  };
  if (gua_bt_->currentFrame() == 1) {
    TiShi::getInstance().show("强制停止挂机，收益将会减半哦！", true, true, open_.guard(stop));
  } else {
    stop();
  }
}

// Ends the hang on screen. A malformed tally returns before anything changes, so the running view
// stays as it is.
void HangScreen::HangStop(const rt::Json& data) {
  const rt::Json& tally = rt::jget(data, "getItem");
  if (!isTally(tally)) return;
  showCollect(tally, rt::jget(data, "getCoin"));
  gua_->visible = false;
  GameSound::playOnceSound("sound_ddwp", 0.5);
  narration_->initData(tally, rt::jget(data, "getCoin"));
  UPID = 0;
  // These zeros matter beyond this method: drawHang() and clickRandom() decide from downTime
  // whether a hang is running.
  state_["downTime"] = 0;
  state_["upID"] = 0;
  state_["roomID"] = 0;
  countdown_ = 0;
  gua_bt_->gotoAndStop(2);
  timer_->stop();
  time_txt_->setText("00:00:00");
  // Runs last, when state_, UPID and the timer have already been reset.
  afterCollect();
}

void HangScreen::showCollect(const rt::Json& tally, const rt::Json& coin) {
  // showRobResult() fills the same panel. This flag records whose content it holds, so that
  // clickAward() calls closeCollectPanel() for a collection and merely hides a rob result.
  panelIsCollect_ = true;
  award_mc_->visible = true;
  logo_->gotoAndStop(1);
  light_mc_->visible = true;
  coin_mc_->visible = true;
  coin_txt_->setText(rt::jstr(coin));
  show_txt_->setText("");
  grid_->creatItem(HangLoot::gridEntries(tally, collectGrid()), 5);
}

void HangScreen::showRobResult(const rt::Json& tally, bool won) {
  panelIsCollect_ = false;
  award_mc_->visible = true;
  light_mc_->visible = won;
  // Frame 1 is the collection's logo, 2 a win and 3 a loss.
  logo_->gotoAndStop(won ? 2 : 3);
  show_txt_->setText(won ? "获得以上物品" : "失去以上物品");
  coin_mc_->visible = false;
  // Emptied because an earlier collection may have left its amount in this shared field.
  coin_txt_->setText("");
  grid_->creatItem(HangLoot::gridEntries(tally, HangLoot::Grid::Rob), 5);
}

void HangScreen::clickAward() {
  award_mc_->visible = false;
  if (panelIsCollect_) closeCollectPanel();
}

// ===================== rooms, enemies, rob log =====================

void HangScreen::clickRandom() {
  GameSound::playOnceSound("sound_dj2", 0.5);
  if (rt::jnum(state_, "downTime") <= 0) {
    TiShi::getInstance().show("挂机已结束！", true, false);
    return;
  }
  TiShi::getInstance().show("切换方位需要花费500铜钱，确定使用吗?", true, true, open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::HangRandRoom, open_.guard([this](const rt::Json& data) { HangRandRoom(data); }));
  }));
}

void HangScreen::HangRandRoom(const rt::Json& data) { redraw(data); }

void HangScreen::clickRobLog() {
  HttpQQ::toRequest(HttpQQ::HangRobLog, open_.guard([](const rt::Json& data) {
    if (GameGlobals::top) ZhangDouJiLu::getInstance().show(*GameGlobals::top, data, "FBQD");
  }));
}

void HangScreen::sendEnemyList() {
  HttpQQ::toRequest(HttpQQ::HangEnemyList, open_.guard([this](const rt::Json& data) { HangEnemyList(data); }));
}

void HangScreen::HangEnemyList(const rt::Json& data) { enemies_->ceartBox(rt::jarr(data), kEnemyRowSpace); }

void HangScreen::clickEnemyDel(const rt::Json& enemy) {
  // Read now, so the confirmation deletes the enemy that was tapped even if the list has been
  // redrawn since.
  const std::string uid = rt::jstr(enemy, "uid");
  TiShi::getInstance().show("确定要删除这位仇敌吗？", true, true, open_.guard([this, uid] {
    // The reply's content is not used; the list is requested again, and HangEnemyList() redraws
    // it.
    HttpQQ::toRequest(HttpQQ::HangEnemyDel, open_.guard([this](const rt::Json&) { sendEnemyList(); }), {{"fuid", uid}});
  }));
}

// ===================== the duration picker =====================

void HangScreen::openPicker(const rt::Json& row) {
  // openPicker() reads up to three durations in seconds from one underscore-separated text:
  // 3600_7200 offers one and two hours and hides the third button.
  pickRow_ = row;
  select_mc_->visible = true;
  ScreenKit::slideIn(open_, *select_mc_, pickerY_);
  // 0 means that nothing is marked, which clickYes() answers with a request to choose.
  marked_ = 0;
  const std::string times = rt::jstr(row, "time");
  for (int i = 0; i < 3; ++i) {
    chen_[i]->alpha = 0;
    options_[i] = rt::fieldInt(times, "_", i);
    // A duration the table does not give is no option.
    const bool has = options_[i] > 0;
    time_bt_[i]->visible = has;
    const double hours = static_cast<double>(options_[i]) / 3600;
    time_txt_opt_[i]->setText(has ? HangLoot::hoursText(options_[i]) + "个小时" : "");
    // The cost is hours times staminaRate(): 7200 seconds at a rate of 5 shows -10.
    power_txt_opt_[i]->setText(has ? "-" + rt::numText(hours * staminaRate()) + "点挂机体力" : "");
  }
}

void HangScreen::closePicker() {
  select_mc_->visible = false;
}

void HangScreen::clickOption(int i) {
  // Options without a duration are refused here as well, so chosenTime_ is only ever set to a
  // positive number of seconds.
  if (i < 1 || i > 3 || options_[i - 1] <= 0) return;
  // Without this test, marked_ - 1 would be -1 on the first choice and index outside chen_.
  if (marked_ != 0) chen_[marked_ - 1]->alpha = 0;
  marked_ = i;
  chen_[i - 1]->alpha = 1;
  chosenTime_ = options_[i - 1];
}

void HangScreen::clickYes() {
  const double hours = static_cast<double>(chosenTime_) / 3600;
  // Uses the same formula as the label in openPicker(), so the cost tested is the cost shown.
  if (static_cast<double>(POWER) < hours * staminaRate()) {
    TiShi::getInstance().show("挂机体力不够", true, false);
    return;
  }
  if (marked_ == 0) {
    TiShi::getInstance().show("请选择挂机的时间", true, false);
    return;
  }
  HttpQQ::toRequest(HttpQQ::HangStart, open_.guard([this](const rt::Json& data) { HangStart(data); }),
                    startFields(chosenTime_));
}

// A reply that is no scene leaves the picker open and state_ untouched, so the player can try
// again. state_ and POWER are set before redraw() so that it finds the new values.
void HangScreen::HangStart(const rt::Json& data) {
  if (!isScene(data)) return;
  GameSound::playOnceSound("sound_ks", 0.8);
  closePicker();
  state_ = data["self"];
  if (state_.contains("power")) POWER = rt::jint(state_, "power");
  redraw(data);
  // Called last, after the picker has closed and the new scene has been passed to redraw().
  afterStart();
}
