#include "martial/TianJi.h"

TianJi& TianJi::getInstance() { return rt::instanceOf<TianJi>(); }

void TianJi::show(rt::DisplayObjectContainer& parent) { parent.addChild(ptr()); }
