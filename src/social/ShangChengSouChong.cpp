#include "social/ShangChengSouChong.h"

#include "utils/GameGlobals.h"

ShangChengSouChong& ShangChengSouChong::getInstance() { return rt::instanceOf<ShangChengSouChong>(); }

ShangChengSouChong::ShangChengSouChong() : PlaceholderPanel("ShangChengSouChong", "首充礼包") {}

void ShangChengSouChong::show(rt::DisplayObjectContainer& parent) {
  open(parent);
  GameGlobals::isString = false;
}

void ShangChengSouChong::close() {
  PlaceholderPanel::close();
  GameGlobals::isString = true;
}
