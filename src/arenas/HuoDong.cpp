#include "arenas/HuoDong.h"

#include "core/LoadSwf.h"

namespace {
const char* const kTabs[] = {"日", "周", "月"};
}  // namespace

HuoDong& HuoDong::getInstance() { return rt::instanceOf<HuoDong>(); }

HuoDong::HuoDong() {
  name = "HuoDong";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("活动");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

void HuoDong::show(rt::DisplayObjectContainer& parent, int page) {
  open_.clear();
  parent.addChild(ptr());
  if (page >= 1 && page <= 3) page_ = page;
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText(std::string(kTabs[page_ - 1]) + "活动");
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void HuoDong::close() {
  open_.clear();
  removeFromParent();
}
