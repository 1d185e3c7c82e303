#pragma once
// The family mine "世家矿山": opening it and raising it through the levels of the mine
// table, its fixed daily output, the hiring tasks posted at a wage the owner picks within
// the level's range, the hired workers under the task's countdown and the punishment of
// a worker caught escaping. The server decides output, pay and punishments.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class ClickBox;

class ShiJiaKuangShan : public rt::Sprite {
 public:
  static ShiJiaKuangShan& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  rt::MovieClip* view() const { return mc_.get(); }
  ClickBox& workers() const { return *list_; }
  long long wage() const { return wage_; }
  long long countdown() const { return countdown_; }
  bool counting() const { return timer_->running(); }

 private:
  ShiJiaKuangShan();
  template <class T>
  friend T& rt::instanceOf();

  void loadMineInit(bool thenPoll = false);
  void MineInit(const rt::Json& d);
  void MineCreate();
  void MineUp(const rt::Json& d);
  void MineTaskCreate(const rt::Json& d);
  void MineTaskPunish(const rt::Json& d);
  void MineBossAward(const rt::Json& d);

  void clickUp();
  void clickWage(long long step);
  void clickPost();
  void clickCollect();
  void openPunish(const rt::Json& worker);
  void closePunish();
  void onTick();

  void drawLevel(long long lv);
  void fillLevelTable();
  void payPending();
  void showCountdown();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* up_bt_ = nullptr;
  rt::Sprite* task_mc_ = nullptr;
  rt::Sprite* pople_list_ = nullptr;
  rt::Sprite* award_mc_ = nullptr;
  rt::Sprite* action_mc_ = nullptr;
  rt::TextField* no_txt_ = nullptr;
  double awardY_ = 0;
  std::shared_ptr<ClickBox> list_;
  std::shared_ptr<rt::Timer> timer_;

  rt::Json level_ = rt::Json::object();  // the current level's row
  long long minWage_ = 0, maxWage_ = 0, wage_ = 0;
  long long pendingCost_ = 0;  // the coin of the open or upgrade waiting for its reply
  long long countdown_ = 0;
  rt::Json worker_;  // the worker picked for punishment
  rt::Scope open_;
  rt::Scope punish_;  // the five choices while the punishment panel is open
};
