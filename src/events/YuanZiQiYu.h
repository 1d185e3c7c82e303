#pragma once
// The courtyard's adventure NPC screen. This class holds opening it; the encounter
// itself comes with the screen.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class YuanZiQiYu : public rt::Sprite {
 public:
  static YuanZiQiYu& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  bool isOpen() const { return parent() != nullptr; }

 private:
  YuanZiQiYu() { name = "YuanZiQiYu"; }
  template <class T>
  friend T& rt::instanceOf();
};
