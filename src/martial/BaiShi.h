#pragma once
// The masters screen. This class holds the refresh after a snapshot that carries
// the learning state; the masters list comes with the screen itself.
#include <memory>

#include "platform/Runtime.h"

class BaiShi {
 public:
  static BaiShi& getInstance();
  void setData();

 private:
  BaiShi() = default;
  template <class T>
  friend T& rt::instanceOf();
};
