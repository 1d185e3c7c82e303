#include "social/ShiJi.h"

#include "utils/GameGlobals.h"

ShiJi& ShiJi::getInstance() { return rt::instanceOf<ShiJi>(); }

ShiJi::ShiJi() : PlaceholderPanel("ShiJi", "集市") {}

void ShiJi::show(rt::DisplayObjectContainer& parent, int page) {
  open(parent);
  page_ = page;
  GameGlobals::isString = false;
}

void ShiJi::close() {
  PlaceholderPanel::close();
  GameGlobals::isString = true;
}
