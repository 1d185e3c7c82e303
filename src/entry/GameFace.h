#pragma once
// The HUD over the home scenes, made once the first time the game is entered and kept
// for the run; `addFace()` puts it on the middle layer each time the game is entered.
// It holds the coin and premium counters, the portrait, the bottom menu, the settings,
// mall and first-purchase buttons, the weekly and monthly activity badges, the treasure-
// dig button with its countdown, the luck widget, the newcomer task tab and the reward
// panel. Every screen it opens goes onto the top layer.
#include <memory>

#include "platform/Display.h"
#include "platform/Scope.h"
#include "platform/Timer.h"
#include "utils/GameGlobals.h"

class RenWuTouXiang;
class DiBuCaiDan;
class JiangLi;

class GameFace {
 public:
  static std::shared_ptr<GameFace> create();

  // Puts the HUD on the middle layer and recomputes the dig button and both badges.
  void addFace();
  // Takes the first-purchase button away once a first-purchase pack is bought.
  void removeFirstBt();
  // Shows the coin and the premium currency from the store.
  void setMoney();

  std::shared_ptr<RenWuTouXiang> renWu;
  std::shared_ptr<rt::MovieClip> luckSpeed;  // YQ_AN: name_txt, txt
  std::shared_ptr<rt::MovieClip> goldMc;     // GoldMc: num_txt (coin), yb_txt (premium)
  JiangLi* jiangLiMc = nullptr;

  // The treasure-dig window, epoch ms (NaN when the configuration gives no valid date).
  double dig_start_time = 0;
  double dig_end_time = 0;
  int end_time_int = 0;  // seconds left in the window
  std::shared_ptr<rt::Timer> dig_timer;
  // Badge days: weekdays (0 = Sunday) and days of the month.
  int soulDate = 0, campDate = 0, sectDate = 0, serverDate = 0;

  DiBuCaiDan& menu() const { return *diBuCaiDan_; }
  rt::MovieClip* setBt() const { return setBt_.get(); }
  rt::MovieClip* buyBt() const { return buyBt_.get(); }
  rt::MovieClip* firstBt() const { return firstBt_.get(); }
  rt::MovieClip* weekMc() const { return weekMc_.get(); }
  rt::MovieClip* monthMc() const { return monthMc_.get(); }
  rt::MovieClip* digBt() const { return digBt_.get(); }
  rt::MovieClip* testBt() const { return testBt_.get(); }

  // The dig label for `seconds` left: whole days above one day, else hh:mm:ss.
  static std::string digLabel(long long seconds);
  // Epoch ms of 00:00:00 device time on "year/month/day", plus `dayMs`; NaN when malformed.
  static double localDayStart(const std::string& date, double dayMs = 0) {
    return GameGlobals::localDayStart(date, dayMs);
  }

 private:
  GameFace() = default;
  void place(const std::shared_ptr<rt::MovieClip>& mc, double x, double y, void (GameFace::*handler)());
  void clickGold();
  void clickSet();
  void clickBuy();
  void clickFirst();
  void clickWeek();
  void clickMonth();
  void clickDig();
  void clickTest();
  void clickActivity(int page);
  void onDigTick();
  void setDigLabel();

  std::shared_ptr<DiBuCaiDan> diBuCaiDan_;
  std::shared_ptr<rt::MovieClip> setBt_;
  std::shared_ptr<rt::MovieClip> buyBt_;
  std::shared_ptr<rt::MovieClip> firstBt_;
  std::shared_ptr<rt::MovieClip> weekMc_;
  std::shared_ptr<rt::MovieClip> monthMc_;
  std::shared_ptr<rt::MovieClip> digBt_;
  std::shared_ptr<rt::MovieClip> testBt_;
  rt::TextField* dig_txt_ = nullptr;
  rt::Scope wires_;  // the HUD's taps and the dig timer, for the whole run
};
