#pragma once
// The inner-skill screen. This class holds the regrouping after a snapshot; the
// lists come with the screen itself.
#include <memory>

#include "platform/Runtime.h"

class NeiGong {
 public:
  static NeiGong& getInstance();
  // False when the store holds no inner skills.
  bool setData();

 private:
  NeiGong() = default;
  template <class T>
  friend T& rt::instanceOf();
};
