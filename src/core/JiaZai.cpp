#include "core/JiaZai.h"

JiaZai& JiaZai::getInstance() { return rt::instanceOf<JiaZai>(); }
JiaZai::JiaZai() {}
void JiaZai::show(const std::shared_ptr<rt::DisplayObjectContainer>& mc) { shown_ = true; rq_ = mc; }
void JiaZai::show(rt::DisplayObjectContainer& mc) { shown_ = true; }
void JiaZai::closeLoading() { shown_ = false; rq_.reset(); }
std::string JiaZai::tip() const { return ""; }
const std::vector<std::string>& JiaZai::tips() {
  static const std::vector<std::string> t;
  return t;
}
void JiaZai::setRandomTip() {}
