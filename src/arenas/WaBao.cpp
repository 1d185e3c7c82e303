#include "arenas/WaBao.h"

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "utils/GameGlobals.h"

WaBao& WaBao::getInstance() { return rt::instanceOf<WaBao>(); }

WaBao::WaBao() : PlaceholderPanel("WaBao", "挖宝") {}

void WaBao::show(rt::DisplayObjectContainer& parent) {
  open(parent);
  GameGlobals::isString = false;
  HttpQQ::toRequest(HttpQQ::DigInit, open_.guard([](const rt::Json&) {}));
  DianJiBangZhu::getInstance().show(*GameGlobals::top, 39);
}

void WaBao::close() {
  PlaceholderPanel::close();
  GameGlobals::isString = true;
}
