#pragma once
// The combos screen. This class holds the rebuild after a snapshot; the combo
// groups come with the screen itself.
#include <memory>

#include "platform/Runtime.h"

class LianZhao {
 public:
  static LianZhao& getInstance();
  void setData();

 private:
  LianZhao() = default;
  template <class T>
  friend T& rt::instanceOf();
};
