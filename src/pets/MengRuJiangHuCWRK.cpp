#include "pets/MengRuJiangHuCWRK.h"

MengRuJiangHuCWRK& MengRuJiangHuCWRK::getInstance() { return rt::instanceOf<MengRuJiangHuCWRK>(); }

void MengRuJiangHuCWRK::show(rt::DisplayObjectContainer& parent, int map) {
  map_ = map;
  parent.addChild(ptr());
}
