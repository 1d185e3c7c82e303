#include "martial/CangJingGe.h"

CangJingGe& CangJingGe::getInstance() { return rt::instanceOf<CangJingGe>(); }

void CangJingGe::setData() {}

void CangJingGe::show(rt::DisplayObjectContainer& parent, bool) { parent.addChild(ptr()); }
