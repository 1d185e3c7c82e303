#include "adventures/WaiChu.h"

#include "utils/GameGlobals.h"

WaiChu& WaiChu::getInstance() { return rt::instanceOf<WaiChu>(); }

WaiChu::WaiChu() : PlaceholderPanel("WaiChu", "外出") {}

void WaiChu::show(rt::DisplayObjectContainer& parent) {
  open(parent);
  GameGlobals::isString = false;
}

void WaiChu::close() {
  PlaceholderPanel::close();
  GameGlobals::isString = true;
}
