#pragma once
// The masters screen. This class holds the refresh after a snapshot that carries
// the learning state; the masters list comes with the screen itself.
#include <memory>
#include <vector>

#include "platform/Runtime.h"

class BaiShi {
 public:
  static BaiShi& getInstance();
  void setData();
  // Hides the master's art list and closes the masters screen (after a master's art was learnt).
  void clickAll();
  // The masters' arts the child holds (as the martial arts last regrouped them).
  void setTech(const std::vector<rt::Json>& arts) { tech = arts; }
  std::vector<rt::Json> tech;
  int closes = 0;  // how often clickAll ran (the screen comes with the masters themselves)

 private:
  BaiShi() = default;
  template <class T>
  friend T& rt::instanceOf();
};
