#include "entry/LianDan.h"

LianDan& LianDan::getInstance() { return rt::instanceOf<LianDan>(); }

void LianDan::show(rt::DisplayObjectContainer& parent) { parent.addChild(ptr()); }
