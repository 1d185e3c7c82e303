#pragma once
// The treasure dig. This class holds opening it: the poll pauses until it closes, the dig
// state is asked for and its help page comes up over it. The digging comes with the screen itself.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class WaBao : public rt::Sprite {
 public:
  static WaBao& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }
 private:
  WaBao();
  template <class T>
  friend T& rt::instanceOf();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Scope open_;
};
