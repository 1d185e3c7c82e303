#pragma once
// The bounty-hunt board. This class holds opening it, which pauses the poll while it is
// open, and closing it; the join panel, the board and its commands come with the bounty
// hunt itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class SSFEL : public rt::Sprite {
 public:
  static SSFEL& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

 private:
  SSFEL();
  template <class T>
  friend T& rt::instanceOf();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Scope open_;
};
