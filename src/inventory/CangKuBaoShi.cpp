#include "inventory/CangKuBaoShi.h"

#include "gevent/GameEvent.h"

CangKuBaoShi& CangKuBaoShi::getInstance() { return rt::instanceOf<CangKuBaoShi>(); }

void CangKuBaoShi::setData() {}

void CangKuBaoShi::show(rt::DisplayObjectContainer& parent) { parent.addChild(ptr()); }

void CangKuBaoShi::close() {
  removeFromParent();
  dispatchEvent(GameEvent(GameEvent::CLOSE));
}
