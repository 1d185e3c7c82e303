#pragma once
// The tavern, work and mining. This class holds opening it on a layer; its pages,
// lists and countdown come with the tavern itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class JiuGuan : public rt::Sprite {
 public:
  static JiuGuan& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  bool isOpen() const { return parent() != nullptr; }

 private:
  JiuGuan() { name = "JiuGuan"; }
  template <class T>
  friend T& rt::instanceOf();
};
