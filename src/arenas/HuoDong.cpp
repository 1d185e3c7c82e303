#include "arenas/HuoDong.h"


namespace {
const char* const kTabs[] = {"日", "周", "月"};
}  // namespace

HuoDong& HuoDong::getInstance() { return rt::instanceOf<HuoDong>(); }

HuoDong::HuoDong() : PlaceholderPanel("HuoDong", "活动") {}

void HuoDong::show(rt::DisplayObjectContainer& parent, int page) {
  open(parent);
  if (page >= 1 && page <= 3) page_ = page;
  setText(std::string(kTabs[page_ - 1]) + "活动");
}
