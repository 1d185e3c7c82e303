#pragma once
// The bounty-hunt board. This class holds opening it, which pauses the poll; the join
// panel, the board and its commands come with the bounty hunt itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class SSFEL : public rt::Sprite {
 public:
  static SSFEL& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  bool isOpen() const { return parent() != nullptr; }

 private:
  SSFEL() { name = "SSFEL"; }
  template <class T>
  friend T& rt::instanceOf();
};
