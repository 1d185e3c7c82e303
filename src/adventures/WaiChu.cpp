#include "adventures/WaiChu.h"

#include "utils/GameGlobals.h"

WaiChu& WaiChu::getInstance() { return rt::instanceOf<WaiChu>(); }

void WaiChu::show(rt::DisplayObjectContainer& parent) {
  GameGlobals::isString = false;
  parent.addChild(ptr());
}
