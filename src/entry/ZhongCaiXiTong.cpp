#include "entry/ZhongCaiXiTong.h"

ZhongCaiXiTong& ZhongCaiXiTong::getInstance() { return rt::instanceOf<ZhongCaiXiTong>(); }

void ZhongCaiXiTong::show(rt::DisplayObjectContainer& parent, const std::string&, const std::string&) {
  helpShown_ = false;
  parent.addChild(ptr());
}

void ZhongCaiXiTong::clickHelp() { helpShown_ = true; }
