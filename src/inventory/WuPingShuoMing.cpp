#include "inventory/WuPingShuoMing.h"

WuPingShuoMing& WuPingShuoMing::getInstance() { return rt::instanceOf<WuPingShuoMing>(); }

void WuPingShuoMing::show(rt::DisplayObjectContainer& parent, const rt::Json& itemRef) {
  ref_ = itemRef;
  parent.addChild(ptr());
}
