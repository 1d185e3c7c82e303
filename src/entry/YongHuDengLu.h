#pragma once
// The account login form, opened when a `UserLogin` is refused. This class holds
// opening and closing it (the poll pauses while it is open); the login and password
// reset panels come with the form itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class YongHuDengLu : public rt::Sprite {
 public:
  static YongHuDengLu& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();

 private:
  YongHuDengLu();
  template <class T>
  friend T& rt::instanceOf();
  std::shared_ptr<rt::MovieClip> mc_;
};
