#pragma once
// The alchemy furnace. This class holds opening it; the recipes and the brewing
// come with the furnace itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class LianDan : public rt::Sprite {
 public:
  static LianDan& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  bool isOpen() const { return parent() != nullptr; }

 private:
  LianDan() { name = "LianDan"; }
  template <class T>
  friend T& rt::instanceOf();
};
