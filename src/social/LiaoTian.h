#pragma once
// The chat screen. This class holds opening it; the channels, messages and red packets
// come with the screen itself.
#include <memory>
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class LiaoTian : public PlaceholderPanel {
 public:
  static LiaoTian& getInstance();
  void show(rt::DisplayObjectContainer& parent);
 private:
  LiaoTian();
  template <class T>
  friend T& rt::instanceOf();
};
