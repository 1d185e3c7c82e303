#pragma once
// The story of the family's running bounty task in a manor city: a countdown of the
// task's seconds, an encounter told one step every five seconds, and the hero tokens
// (英雄令) and coin gathered so far. The gains are a paced picture of what the server
// pays at the end; when the countdown runs out the narrator says GAME_OVER and asks for
// the polls that bring the award card. It is kept with the manor screen and keeps
// counting when that screen is left.
#include <deque>
#include <limits>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Json.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class ShiJiaLingDiGuaJi : public rt::EventDispatcher {
 public:
  // A pending gain: one hero token or none, and some coin.
  struct Gain {
    long long item = 0;
    long long coin = 0;
  };

  ShiJiaLingDiGuaJi(rt::TextField& story, rt::TextField& gains, rt::TextField& countdown);
  ~ShiJiaLingDiGuaJi() override;

  // `reply` is a whole FamilyManorHang reply; `city` the task's city name, "" for none.
  void startGuaJi(const rt::Json& reply, const std::string& city);
  void stopGuaJi();

  bool running() const { return timer_->running(); }
  int state() const { return state_; }
  double spacing() const { return spacing_; }
  long long coinPerEntry() const { return coinPerEntry_; }
  long long counter() const { return counter_; }
  const std::deque<Gain>& queue() const { return queue_; }
  long long shownTokens() const { return shownTokens_; }
  long long shownCoin() const { return shownCoin_; }

 private:
  void onTick();
  void storyStep();
  void pace();
  void drawGains();
  void append(const std::string& piece);

  rt::TextField& story_;
  rt::TextField& gains_;
  rt::TextField& countdown_;
  std::shared_ptr<rt::Timer> timer_;
  rt::Scope ticks_;  // the timer's one listener and the poll a second after the end

  long long secondsLeft_ = 0;
  int stepClock_ = 0;
  int state_ = 0;
  std::deque<Gain> queue_;
  Gain current_;
  long long shownTokens_ = 0, shownCoin_ = 0, totalTokens_ = 0, totalCoin_ = 0;
  double spacing_ = std::numeric_limits<double>::infinity();
  long long coinPerEntry_ = 0;
  long long counter_ = 0;
  std::string hero_, foe_;
  long long cycleTokens_ = 0, cycleCoin_ = 0;
};
