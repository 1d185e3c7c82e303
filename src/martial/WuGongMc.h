#pragma once
// The martial-arts screen. This class holds the regrouping after a snapshot; the
// screen and its training modes come with it.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class WuGongMc : public rt::Sprite {
 public:
  static WuGongMc& getInstance();
  void setData();
  // Opens the screen on `parent` in a mode: 1 the view, 2 training.
  void show(rt::DisplayObjectContainer& parent, int mode);
  int mode = 1;

 private:
  WuGongMc() { name = "WuGongMc"; }
  template <class T>
  friend T& rt::instanceOf();
};
