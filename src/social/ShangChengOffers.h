#pragma once
// The mall's four offer panels, part of the one mall: the month card ("ybmonth",
// claimed daily with `MonthCard`), the newcomer pack ("player001", seven daily claims
// with `PlayerPayAward`), the recharge-point exchange event between two dates of the
// "base" table and the cumulative recharge awards (both `RechargeExchange`). Buying
// the month card or the newcomer pack goes through the mall's own purchase.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"

class ClickBox;
class ShangCheng;

class ShangChengOffers {
 public:
  ShangChengOffers(ShangCheng& mall, rt::MovieClip& mc);
  ~ShangChengOffers();

  // Month card from GameGlobals::month_card: a record is a card, anything else none.
  void setData();
  // The build steps the mall's build runs: prices, the event's dates and award, the
  // cumulative list; the panels are hidden.
  void build();
  // Wires the panels' controls into the mall's open.
  void wire(rt::Scope& open);
  // Puts the panels back in place (a slide cut short by the mall's close).
  void settle();
  // Hides the four panels (a shelf of the bar is chosen).
  void hidePanels();

  void openMonth();
  void openNew();
  void clickActivity();
  void clickAvt();
  // Draws the newcomer pack's button and day marks from the stored record.
  void drawNew();

  // The event's instants (epoch ms; NaN when its dates are missing or unreadable), its
  // seconds left and whether its countdown runs.
  double startTime() const { return start_; }
  double endTime() const { return end_; }
  long long secondsLeft() const { return left_; }
  bool countdownRuns() const;
  ClickBox& awardList() const { return *avtList_; }

 private:
  void drawMonth();
  void clickMonthBuy();
  void clickNewBuy();
  void MonthCard(const rt::Json& data);
  void PlayerPayAward(const rt::Json& data);
  void drawTime();
  void tick();
  void closeActivity();
  void clickExchange();
  void exchanged();
  void drawAwards();
  void clickAward(const rt::Json& row);
  void awardTaken(const rt::Json& data);
  std::string price(const char* id) const;

  ShangCheng& mall_;
  rt::MovieClip* month_mc_ = nullptr;
  rt::MovieClip* month_bt_ = nullptr;
  rt::TextField* month_money_ = nullptr;
  rt::TextField* day_txt_ = nullptr;
  rt::Sprite* month_back_ = nullptr;
  rt::MovieClip* new_mc_ = nullptr;
  rt::MovieClip* new_bt_ = nullptr;
  rt::TextField* new_money_ = nullptr;
  rt::DisplayObject* chen_[7] = {};
  rt::Sprite* new_back_ = nullptr;
  rt::Sprite* activity_bt_ = nullptr;
  rt::Sprite* avt_bt_ = nullptr;
  rt::MovieClip* activity_mc_ = nullptr;
  rt::TextField* item_name_txt_ = nullptr;
  rt::TextField* need_point_txt_ = nullptr;
  rt::TextField* item_desc_txt_ = nullptr;
  rt::TextField* time_txt_ = nullptr;
  rt::TextField* act_point_txt_ = nullptr;
  rt::Sprite* dh_bt_ = nullptr;
  rt::Sprite* act_back_ = nullptr;
  rt::MovieClip* avt_mc_ = nullptr;
  rt::Sprite* mcc_ = nullptr;
  rt::TextField* avt_point_txt_ = nullptr;
  rt::Sprite* avt_back_ = nullptr;
  std::shared_ptr<ClickBox> avtList_;
  double monthY_ = 0, newY_ = 0, activityY_ = 0, avtY_ = 0;

  double start_ = 0, end_ = 0;
  long long left_ = 0;
  long long needPoint_ = 0;
  std::string eventAward_;
  std::string tappedAward_;
  // The countdown outlives the mall's close: only the panel's back or its end stop it.
  rt::Scope countdown_;
  bool counting_ = false;
};
