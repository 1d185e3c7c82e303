#pragma once
// The entrance panel of a pet hang map (maps 1 to 5). This class holds opening it on
// a map; its enter and back buttons and `HangInit` come with the panel itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

class MengRuJiangHuCWRK : public rt::Sprite {
 public:
  static MengRuJiangHuCWRK& getInstance();
  void show(rt::DisplayObjectContainer& parent, int map);
  int map() const { return map_; }

 private:
  MengRuJiangHuCWRK() { name = "MengRuJiangHuCWRK"; }
  template <class T>
  friend T& rt::instanceOf();
  int map_ = 0;
};
