#pragma once
// The chat screen. This class holds opening it; the channels, messages and red packets
// come with the screen itself.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class LiaoTian : public rt::Sprite {
 public:
  static LiaoTian& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }
 private:
  LiaoTian();
  template <class T>
  friend T& rt::instanceOf();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Scope open_;
};
