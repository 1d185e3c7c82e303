#pragma once
// The mall. This class holds what the snapshot load and the month-card check need:
// the month-card state and opening the mall (at its month-card page when asked),
// which pauses the poll until its close control closes it. The pack lists and
// purchases come with the mall itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ShangCheng : public rt::Sprite {
 public:
  static ShangCheng& getInstance();
  // Records the month card from GameGlobals::month_card.
  void setData();
  void show(rt::DisplayObjectContainer& parent, bool isShowVip = false, bool isShowAd = false, bool isFourth = false);
  void close();

  bool hasMonthCard = false;
  bool monthAwardTaken = false;
  bool isShowVip = false;
  bool isShowAd = false;   // the page of the packs of type 3
  bool isFourth = false;   // the page of the packs of type 4

 private:
  ShangCheng();
  template <class T>
  friend T& rt::instanceOf();
  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* close_bt_ = nullptr;
  rt::Scope open_;
};
