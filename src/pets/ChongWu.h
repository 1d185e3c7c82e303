#pragma once
// The pets screen. This class holds the redraw after a snapshot; its five lists
// come with the screen itself.
#include <memory>

#include "platform/Runtime.h"

class ChongWu {
 public:
  static ChongWu& getInstance();
  void setData();

 private:
  ChongWu() = default;
  template <class T>
  friend T& rt::instanceOf();
};
