#pragma once
// The feedback form. This class holds opening it; the form and its sending come with
// the form itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class MessageBoard : public rt::Sprite {
 public:
  static MessageBoard& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  bool isOpen() const { return parent() != nullptr; }

 private:
  MessageBoard() { name = "MessageBoard"; }
  template <class T>
  friend T& rt::instanceOf();
};
