#pragma once
// The weapon masteries of the current child: five tabs (palm, sword, blade, polearm and
// the odd weapons), each from level 0 to 30, the card with the fixed extra damage now and
// at the next level, and the step priced in that kind's inner-skill books of the grade of
// the current decade plus copies of 无字天书. The event poll is paused while the screen
// is open; closing polls once, which also brings the spent 无字天书 up to date.
#include <memory>
#include <string>

#include "martial/SideTabs.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ZhuanJing : public rt::Sprite {
 public:
  static constexpr int kTabs = 5;
  static constexpr int kDots = SideTabs::kDots;
  static constexpr long long kTopLevel = 30;

  static ZhuanJing& getInstance();

  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  // The mastery id of tab 1-5 (10, 6, 7, 8, 9).
  static int masteryOf(int tab);
  // The frame of level dot i (1-10) at level `lv`.
  static int dotFrame(long long lv, int i);
  // The step from level `lv`: the book (kind, "00", grade of the decade), its copies and
  // the copies of 无字天书 the level's row asks.
  struct Price {
    long long book = 0;
    long long count = 0;
    std::string tianShu;
  };
  static Price priceOf(int masteryId, long long lv);

  int type = 1;  // the tab on the card
  long long lv = 0;

 private:
  ZhuanJing();
  template <class T>
  friend T& rt::instanceOf();

  void clickTab(int tab);
  void fill();
  void clickUp();
  // The kind sent and the books its price took, as they were at the confirm.
  struct Asked {
    int id;
    long long book, count;
  };
  void InnerMastery(const rt::Json& d, const Asked& at);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* up_mc_ = nullptr;
  SideTabs tabs_;
  rt::Sprite* show_mc_ = nullptr;
  rt::Scope open_;
  rt::Scope replies_;  // the training replies, which book whether it is open or not
};
