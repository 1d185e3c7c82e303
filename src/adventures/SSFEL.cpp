#include "adventures/SSFEL.h"

#include "utils/GameGlobals.h"

SSFEL& SSFEL::getInstance() { return rt::instanceOf<SSFEL>(); }

SSFEL::SSFEL() : PlaceholderPanel("SSFEL", "悬赏") {}

void SSFEL::show(rt::DisplayObjectContainer& parent) {
  open(parent);
  GameGlobals::isString = false;
}

void SSFEL::close() {
  PlaceholderPanel::close();
  GameGlobals::isString = true;
}
