/*
 * Runs the mall's four offer panels: month card, newcomer pack, point exchange and cumulative
 * awards. `build` reads prices and event texts from the configuration, `wire` connects the buttons
 * to the mall's scope, and the open and click methods draw a panel before showing it through the
 * mall. The clips `month_bt_` and `new_bt_` hold their state in the current frame, which decides
 * what a tap does. Purchases go through `askPay` of the mall; claims and exchanges send their own
 * requests, and their replies update the stored account record or have it reloaded.
 */
#include "social/ShangChengOffers.h"

#include <cmath>
#include <vector>

#include "Item/CFAwardItem.h"
#include "Item/ClickBox.h"
#include "core/HttpQQ.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "platform/Timer.h"
#include "social/ShangCheng.h"
#include "utils/GameGlobals.h"
#include "platform/Fields.h"

namespace {

constexpr double kAwardPitch = 53;
constexpr long long kDaySeconds = 86400;
// 23:59:59 as milliseconds after midnight, 86399 * 1000, so that the event runs through its last
// day.
constexpr double kLastSecondOfDayMs = 86399000;
constexpr long long kHiddenTotal = 10000;
constexpr int kNewDays = 7;
constexpr const char* kClosed = "活动暂未开启或已结束";

const rt::Json& info() { return rt::jget(SignedIn::record(), "info"); }

// Hands out the stored `info` for writing, where `info()` above only reads. A missing or
// non-object `info` is replaced by an empty object, so callers can assign keys straight away.
rt::Json& storedInfo(const char* who) {
  rt::Json& data = SignedIn::store(who).data;
  if (!data["info"].is_object()) data["info"] = rt::Json::object();
  return data["info"];
}

// "year/month/day hh:mm:ss": only the day counts.
double eventDay(const char* key, double dayMs) {
  const std::string text = GameGlobals::getKeyByConf("base", key);
  return GameGlobals::localDayStart(text.substr(0, text.find(' ')), dayMs);
}

void hide(rt::DisplayObject* panel) { panel->visible = false; }

}  // namespace

ShangChengOffers::ShangChengOffers(ShangCheng& mall, rt::MovieClip& mc) : mall_(mall) {
  month_mc_ = rt::child<rt::MovieClip>(&mc, "month_mc");
  month_bt_ = rt::child<rt::MovieClip>(month_mc_, "buy_vip2");
  month_money_ = rt::child<rt::TextField>(month_bt_, "money_txt");
  day_txt_ = rt::child<rt::TextField>(month_mc_, "day_txt");
  month_back_ = rt::child<rt::Sprite>(month_mc_, "back");
  new_mc_ = rt::child<rt::MovieClip>(&mc, "new_mc");
  new_bt_ = rt::child<rt::MovieClip>(new_mc_, "buy_vip2");
  new_money_ = rt::child<rt::TextField>(new_bt_, "money_txt");
  for (int d = 0; d < kNewDays; ++d) chen_[d] = rt::child<rt::DisplayObject>(new_mc_, "chen_" + std::to_string(d + 1));
  new_back_ = rt::child<rt::Sprite>(new_mc_, "back");
  activity_bt_ = rt::child<rt::Sprite>(&mc, "activity_bt");
  avt_bt_ = rt::child<rt::Sprite>(&mc, "avt_bt");
  activity_mc_ = rt::child<rt::MovieClip>(&mc, "activity_mc");
  item_name_txt_ = rt::child<rt::TextField>(activity_mc_, "item_name_txt");
  need_point_txt_ = rt::child<rt::TextField>(activity_mc_, "need_point_txt");
  item_desc_txt_ = rt::child<rt::TextField>(activity_mc_, "item_desc_txt");
  time_txt_ = rt::child<rt::TextField>(activity_mc_, "time_txt");
  act_point_txt_ = rt::child<rt::TextField>(activity_mc_, "now_point_txt");
  dh_bt_ = rt::child<rt::Sprite>(activity_mc_, "dh_bt");
  act_back_ = rt::child<rt::Sprite>(activity_mc_, "back");
  avt_mc_ = rt::child<rt::MovieClip>(&mc, "avt_mc");
  mcc_ = rt::child<rt::Sprite>(avt_mc_, "mcc");
  avt_point_txt_ = rt::child<rt::TextField>(avt_mc_, "now_point_txt");
  avt_back_ = rt::child<rt::Sprite>(avt_mc_, "back");
  avtList_ = std::make_shared<ClickBox>("CFAwardItem", 580, 530);
  mcc_->addChild(avtList_);
  monthY_ = month_mc_->y;
  newY_ = new_mc_->y;
  activityY_ = activity_mc_->y;
  avtY_ = avt_mc_->y;
  // `build` writes a price only while the button is on frame 1, the buying state, so both start
  // there.
  month_bt_->gotoAndStop(1);
  new_bt_->gotoAndStop(1);
  for (rt::DisplayObject* p : {static_cast<rt::DisplayObject*>(month_mc_), static_cast<rt::DisplayObject*>(new_mc_),
                               static_cast<rt::DisplayObject*>(activity_mc_), static_cast<rt::DisplayObject*>(avt_mc_)})
    hide(p);
}

ShangChengOffers::~ShangChengOffers() = default;

void ShangChengOffers::setData() {
  const rt::Json& card = GameGlobals::month_card;
  // An account without a card sends an empty list; anything but a record is no card.
  mall_.isVIP = card.is_object() && !card.empty();
  if (mall_.isVIP) mall_.isGetVIP = rt::jint(card, "status") != 0;
}

std::string ShangChengOffers::price(const char* id) const {
  return rt::jstr(GameGlobals::getPayList(rt::Json(id)), "money");
}

void ShangChengOffers::build() {
  if (new_bt_->currentFrame() == 1) new_money_->setText(price("player001"));
  if (month_bt_->currentFrame() == 1) month_money_->setText(price("ybmonth"));

  start_ = eventDay("recharge_time_start", 0);
  end_ = eventDay("recharge_time_end", kLastSecondOfDayMs);
  const std::vector<std::string> award = rt::splitText(GameGlobals::getKeyByConf("base", "recharge_time_award"), "&");
  // The text must split into exactly two parts, points and award: "500&X" gives `needPoint_` 500
  // and `eventAward_` "X". Anything else leaves 0 and an empty award, which blanks the fields
  // below and makes `clickActivity` answer that the event is closed.
  needPoint_ = award.size() == 2 ? rt::jint(rt::Json(award[0])) : 0;
  eventAward_ = award.size() == 2 ? award[1] : "";
  const AwardRecord shown = GameGlobals::getAwardObj(eventAward_);
  item_name_txt_->setText(eventAward_.empty() ? "" : GameGlobals::getAwardStr(shown));
  need_point_txt_->setText(eventAward_.empty() ? "" : "积分：" + award[0]);
  item_desc_txt_->setText(eventAward_.empty() ? "" : rt::jstr(GameGlobals::getThingInfo(rt::Json(shown.id)), "desc"));

  rt::Json rows = rt::Json::array();
  const std::string avt = GameGlobals::getKeyByConf("base", "recharge_avt");
  if (!avt.empty()) {
    for (const std::string& entry : rt::splitText(avt, ",")) {
      const std::vector<std::string> parts = rt::splitText(entry, "&");
      if (parts.size() != 2) continue;
      // "100&A,bad,200&B" makes two rows, with ids 1 and 2: the id comes from the rows kept so
      // far, so a skipped entry leaves no gap.
      rows.push_back({{"award", parts[1]}, {"condition", parts[0]}, {"id", static_cast<long long>(rows.size()) + 1}});
    }
  }
  avtList_->ceartBox(rows, kAwardPitch);
  for (rt::DisplayObject* p : {static_cast<rt::DisplayObject*>(month_mc_), static_cast<rt::DisplayObject*>(new_mc_),
                               static_cast<rt::DisplayObject*>(activity_mc_), static_cast<rt::DisplayObject*>(avt_mc_)})
    hide(p);
}

void ShangChengOffers::wire(rt::Scope& open) {
  ScreenKit::wireSilent(open, *month_back_, [this] { hide(month_mc_); });
  ScreenKit::wireSilent(open, *month_bt_, [this] {
    // Frame 1 buys and frame 2 claims; on frame 3, already claimed, a tap does nothing.
    // `drawMonth` sets the frame each time the panel opens.
    switch (month_bt_->currentFrame()) {
      case 1: clickMonthBuy(); break;
      case 2:
        HttpQQ::toRequest(HttpQQ::MonthCard, mall_.openScope().guard([this](const rt::Json& d) { MonthCard(d); }));
        break;
      default: break;
    }
  });
  ScreenKit::wireSilent(open, *new_back_, [this] { hide(new_mc_); });
  ScreenKit::wireSilent(open, *new_bt_, [this] {
    switch (new_bt_->currentFrame()) {
      case 1: clickNewBuy(); break;
      case 2:
        HttpQQ::toRequest(HttpQQ::PlayerPayAward,
                          mall_.openScope().guard([this](const rt::Json& d) { PlayerPayAward(d); }));
        break;
      default: break;
    }
  });
  ScreenKit::wireSilent(open, *activity_bt_, [this] { clickActivity(); });
  ScreenKit::wireSilent(open, *avt_bt_, [this] { clickAvt(); });
  ScreenKit::wireSilent(open, *dh_bt_, [this] { clickExchange(); });
  ScreenKit::wireSilent(open, *act_back_, [this] { closeActivity(); });
  ScreenKit::wireSilent(open, *avt_back_, [this] { hide(avt_mc_); });
  open.on<GameEvent>(*avtList_, GameEvent::CLICK_THIS, [this](GameEvent& e) {
    clickAward(e.data);
  });
}

void ShangChengOffers::settle() {
  month_mc_->y = monthY_;
  new_mc_->y = newY_;
  activity_mc_->y = activityY_;
  avt_mc_->y = avtY_;
}

void ShangChengOffers::hidePanels() {
  for (rt::MovieClip* panel : {month_mc_, new_mc_, activity_mc_, avt_mc_}) hide(panel);
}

// ----- month card -----

void ShangChengOffers::drawMonth() {
  if (!mall_.isVIP) {
    month_bt_->gotoAndStop(1);
    day_txt_->setText("剩余天数：0");
    return;
  }
  month_bt_->gotoAndStop(mall_.isGetVIP ? 3 : 2);
  day_txt_->setText("剩余天数:" + rt::jstr(GameGlobals::month_card, "surplus_day"));
}

void ShangChengOffers::openMonth() {
  drawMonth();
  mall_.openPanel(*month_mc_, monthY_);
}

void ShangChengOffers::clickMonthBuy() {
  mall_.askPay("ybmonth", "您确定花费" + price("ybmonth") + "元宝购买月卡礼包吗？");
}

void ShangChengOffers::MonthCard(const rt::Json&) {
  month_bt_->gotoAndStop(3);
  TiShi::getInstance().show("奖励已一次性发放，请注意查收哦！", true, false);
  SignedIn::shell("ShangChengOffers::MonthCard").loadUserInfo();
  hide(month_mc_);
  mall_.close();
}

// ----- newcomer pack -----

void ShangChengOffers::drawNew() {
  const rt::Json& pay = rt::jget(info(), "newPlayerPay");
  const long long dayNum = rt::jint(pay, "dayNum");
  // Seven days taken wins over the rest and gives frame 3. Otherwise an unbought pack stays on 1,
  // and a bought one shows 2 when `status` is 1, else 4. With `dayNum` 3 the marks chen_1 to
  // chen_3 are visible.
  int frame = 1;
  if (dayNum == kNewDays) frame = 3;
  else if (rt::jint(pay, "buy") == 1) frame = rt::jint(pay, "status") == 1 ? 2 : 4;
  new_bt_->gotoAndStop(frame);
  for (int d = 0; d < kNewDays; ++d) chen_[d]->visible = d < dayNum;
}

void ShangChengOffers::openNew() {
  drawNew();
  mall_.openPanel(*new_mc_, newY_);
}

void ShangChengOffers::clickNewBuy() {
  mall_.askPay("player001", "您确定花费" + price("player001") + "元宝购买新手礼包吗？");
}

void ShangChengOffers::PlayerPayAward(const rt::Json& data) {
  const std::string pills = std::to_string(rt::jint(rt::jget(rt::jget(data, "item"), "5004")));
  TiShi::getInstance().show("领取成功，获得:\n铜钱+" + std::to_string(rt::jint(data, "coin")) + "\n修为丹+" + pills, true,
                            false, [this] { drawNew(); });
  // Frame 4 blocks another claim until the message's callback redraws from the store, which is
  // brought up to date below. With the seventh claim `dayNum` goes from 6 to 7, and that redraw
  // moves the button on to frame 3.
  new_bt_->gotoAndStop(4);
  rt::Json& stored = storedInfo("ShangChengOffers::PlayerPayAward");
  if (!stored["newPlayerPay"].is_object()) stored["newPlayerPay"] = rt::Json::object();
  rt::Json& pay = stored["newPlayerPay"];
  pay["dayNum"] = rt::jint(pay, "dayNum") + 1;
  pay["status"] = 0;
  SignedIn::shell("ShangChengOffers::PlayerPayAward").loadUserEvent();
}

// ----- exchange event -----

bool ShangChengOffers::countdownRuns() const { return counting_; }

void ShangChengOffers::drawTime() {
  // Above one day the rest is shown in days, with the part day counted in: 90000 seconds give 1 +
  // 90000 / 86400 = 2. At 86400 or less `returnTime` formats the seconds.
  if (left_ > kDaySeconds) {
    time_txt_->setText("本轮活动剩余时间：" + std::to_string(1 + left_ / kDaySeconds) + "天");
  } else {
    time_txt_->setText("本轮活动剩余时间：" + GameGlobals::returnTime(left_));
  }
}

void ShangChengOffers::clickActivity() {
  const double now = SignedIn::shell("ShangChengOffers::clickActivity").serverNow();
  // An event without a usable award, with a date that gave no number or outside its time counts as
  // closed. Both limits are exclusive, and the clock is the server's, in milliseconds like
  // `start_` and `end_`.
  if (eventAward_.empty() || std::isnan(start_) || std::isnan(end_) || !(start_ < now && now < end_)) {
    TiShi::getInstance().show(kClosed, true, false);
    return;
  }
  left_ = static_cast<long long>(std::floor((end_ - now) / 1000));
  drawTime();
  // A tap while a countdown runs must not leave two timers, which would lower `left_` twice a
  // second, so the old one goes first.
  countdown_.clear();
  auto timer = rt::Timer::create(1000);
  countdown_.own(timer);
  countdown_.listen(*timer, rt::Event::TIMER, [this](rt::Event&) { tick(); });
  timer->start();
  counting_ = true;
  act_point_txt_->setText("现有积分：" + rt::jstr(info(), "rPoint"));
  mall_.openPanel(*activity_mc_, activityY_);
}

// Counts ticks from the value `clickActivity` took and does not read the clock again. From 1 it
// reaches 0, shows that and closes the panel.
void ShangChengOffers::tick() {
  --left_;
  drawTime();
  if (left_ > 0) return;
  closeActivity();
}

void ShangChengOffers::closeActivity() {
  countdown_.clear();
  counting_ = false;
  hide(activity_mc_);
}

// Type 1 with the points needed as key asks for the event award; `clickAward` sends the same
// request with type 0 and the row's threshold.
void ShangChengOffers::clickExchange() {
  HttpQQ::toRequest(HttpQQ::RechargeExchange, mall_.openScope().guard([this](const rt::Json&) { exchanged(); }),
                    rt::Json{{"type", 1}, {"key", needPoint_}});
}

void ShangChengOffers::exchanged() {
  HuoDeWuPing::getInstance().show(*GameGlobals::top, "领取奖励成功", GameGlobals::getAwardObj(eventAward_));
  rt::Json& stored = storedInfo("ShangChengOffers::exchanged");
  // The reply's data is not used: the points are lowered in the store, 800 less 500 leaving 300,
  // and the text is read back from there.
  stored["rPoint"] = rt::jint(stored, "rPoint") - needPoint_;
  act_point_txt_->setText("现有积分：" + rt::jstr(stored, "rPoint"));
}

// ----- cumulative awards -----

void ShangChengOffers::clickAvt() {
  const long long total = rt::jint(info(), "money");
  // The total is left blank from 10000 on: 9999 is shown, 10000 is not. The award rows are still
  // drawn from the real total.
  avt_point_txt_->setText(total >= kHiddenTotal ? "" : "总积分：" + rt::jstr(info(), "money"));
  drawAwards();
  mall_.openPanel(*avt_mc_, avtY_);
}

void ShangChengOffers::drawAwards() {
  const long long total = rt::jint(info(), "money");
  const size_t n = avtList_->shownCount();
  auto row = [this](size_t i) { return static_cast<CFAwardItem*>(avtList_->row(i)); };
  // This pass gives state 2 to a threshold reached and 1 to the others; the next one raises
  // claimed rows to 3, so the order matters. With a total of 300, thresholds 100 and 500, and 100
  // claimed, the rows end as 3 and 1.
  for (size_t i = 0; i < n; ++i) row(i)->setState(total >= rt::jint(rt::Json(rt::jstr(row(i)->obj, "condition"))) ? 2 : 1);
  for (const rt::Json& claimed : rt::jarr(info(), "rAvtList")) {
    const std::string threshold = rt::jstr(claimed);
    for (size_t i = 0; i < n; ++i) {
      // Both sides are compared as text, and the `break` marks one row per claimed threshold, the
      // first, should two rows share it.
      if (rt::jstr(row(i)->obj, "condition") != threshold) continue;
      row(i)->setState(3);
      break;
    }
  }
}

void ShangChengOffers::clickAward(const rt::Json& row) {
  tappedAward_ = rt::jstr(row, "award");
  HttpQQ::toRequest(HttpQQ::RechargeExchange,
                    mall_.openScope().guard([this](const rt::Json& d) { awardTaken(d); }),
                    rt::Json{{"type", 0}, {"key", rt::jstr(row, "condition")}});
}

void ShangChengOffers::awardTaken(const rt::Json& data) {
  HuoDeWuPing::getInstance().show(*GameGlobals::top, "领取奖励成功", GameGlobals::getAwardObj(tappedAward_));
  const rt::Json& claimed = rt::jget(data, "rAvtList");
  // The server sends an empty list as an empty object; anything else keeps what is stored.
  if (claimed.is_array() || (claimed.is_object() && claimed.empty()))
    storedInfo("ShangChengOffers::awardTaken")["rAvtList"] = rt::jarr(claimed);
  // Drawn after the store is written, since the claimed list is read from the account record; with
  // the former list the tapped row would not turn to state 3.
  drawAwards();
}
