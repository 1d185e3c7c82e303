#include "core/HengFuTiShi.h"

HengFuTiShi& HengFuTiShi::getInstance() { return rt::instanceOf<HengFuTiShi>(); }
HengFuTiShi::HengFuTiShi() {}
void HengFuTiShi::show(const std::shared_ptr<rt::DisplayObjectContainer>& mc, const std::string& txt) {
  rq_ = mc;
  showAry_.push_back(txt);
}
void HengFuTiShi::show(rt::DisplayObjectContainer& mc, const std::string& txt) { showAry_.push_back(txt); }
std::string HengFuTiShi::text() const { return ""; }
void HengFuTiShi::showNext() {}
void HengFuTiShi::fadeOut() {}
void HengFuTiShi::fadeOutDone() {}
