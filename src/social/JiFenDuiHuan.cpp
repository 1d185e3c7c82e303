#include "social/JiFenDuiHuan.h"

#include "core/HttpQQ.h"
#include "core/ScreenKit.h"

JiFenDuiHuan& JiFenDuiHuan::getInstance() { return rt::instanceOf<JiFenDuiHuan>(); }

JiFenDuiHuan::JiFenDuiHuan() : PlaceholderPanel("JiFenDuiHuan", "积分兑换") {}

void JiFenDuiHuan::show(rt::DisplayObjectContainer& parent) {
  open(parent);
  ScreenKit::slideIn(open_, *this, 0);
  HttpQQ::toRequest(HttpQQ::PointInit, open_.guard([](const rt::Json&) {}));
}

void JiFenDuiHuan::clickBack(int) { PlaceholderPanel::close(); }
