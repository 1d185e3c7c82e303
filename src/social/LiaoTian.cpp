#include "social/LiaoTian.h"


LiaoTian& LiaoTian::getInstance() { return rt::instanceOf<LiaoTian>(); }

LiaoTian::LiaoTian() : PlaceholderPanel("LiaoTian", "聊天") {}

void LiaoTian::show(rt::DisplayObjectContainer& parent) {
  open(parent);
}
