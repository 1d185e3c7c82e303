#include "events/YuanZiQiYu.h"

YuanZiQiYu& YuanZiQiYu::getInstance() { return rt::instanceOf<YuanZiQiYu>(); }

void YuanZiQiYu::show(rt::DisplayObjectContainer& parent) { parent.addChild(ptr()); }
