#pragma once
// The dice-board outing. This class holds opening it, which pauses the poll; the
// board, the dice and their commands come with the outing itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class WaiChu : public rt::Sprite {
 public:
  static WaiChu& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  bool isOpen() const { return parent() != nullptr; }

 private:
  WaiChu() { name = "WaiChu"; }
  template <class T>
  friend T& rt::instanceOf();
};
