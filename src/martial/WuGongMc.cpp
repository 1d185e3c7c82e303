#include "martial/WuGongMc.h"

WuGongMc& WuGongMc::getInstance() { return rt::instanceOf<WuGongMc>(); }

void WuGongMc::setData() {}

void WuGongMc::show(rt::DisplayObjectContainer& parent, int m) {
  mode = m;
  parent.addChild(ptr());
}
