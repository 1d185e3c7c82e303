#include "adventures/JiuGuan.h"

JiuGuan& JiuGuan::getInstance() { return rt::instanceOf<JiuGuan>(); }

void JiuGuan::show(rt::DisplayObjectContainer& parent) { parent.addChild(ptr()); }
