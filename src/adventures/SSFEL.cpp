#include "adventures/SSFEL.h"

#include "utils/GameGlobals.h"

SSFEL& SSFEL::getInstance() { return rt::instanceOf<SSFEL>(); }

void SSFEL::show(rt::DisplayObjectContainer& parent) {
  GameGlobals::isString = false;
  parent.addChild(ptr());
}
