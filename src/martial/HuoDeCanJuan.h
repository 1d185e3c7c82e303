#pragma once
// The card that shows a found or won fragment scroll: "获得", the grade in Chinese
// numerals and "阶残卷". It opens from frame 1 with "sound_dd"; its close control takes
// taps from 1.5 s after opening; closing plays from frame 31 and removes the card 0.6 s later.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class HuoDeCanJuan : public rt::Sprite {
 public:
  static HuoDeCanJuan& getInstance();
  void show(rt::DisplayObjectContainer& parent, long long grade);
  std::string text() const;

 private:
  HuoDeCanJuan();
  template <class T>
  friend T& rt::instanceOf();
  void clickClose();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* txt_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  rt::Scope open_;
};
