#include "entry/YongHuDengLu.h"

#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

YongHuDengLu& YongHuDengLu::getInstance() { return rt::instanceOf<YongHuDengLu>(); }

YongHuDengLu::YongHuDengLu() {
  name = "YongHuDengLu";
  mc_ = LoadSwf::Instance().getSwfElement("YHDL_MC");
  addChild(mc_);
}

void YongHuDengLu::show(rt::DisplayObjectContainer& parent) {
  parent.addChild(ptr());
  GameGlobals::isString = false;
}

void YongHuDengLu::close() { removeFromParent(); }
