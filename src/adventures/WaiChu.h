#pragma once
// The dice-board outing. This class holds opening it, which pauses the poll while it is
// open, and closing it; the board, the dice and their commands come with the outing itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class WaiChu : public rt::Sprite {
 public:
  static WaiChu& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

 private:
  WaiChu();
  template <class T>
  friend T& rt::instanceOf();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Scope open_;
};
