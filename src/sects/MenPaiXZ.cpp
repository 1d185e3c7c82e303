#include "sects/MenPaiXZ.h"

#include "core/LoadSwf.h"

MenPaiXZ& MenPaiXZ::getInstance() { return rt::instanceOf<MenPaiXZ>(); }

MenPaiXZ::MenPaiXZ() {
  name = "MenPaiXZ";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("选择门派");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

void MenPaiXZ::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void MenPaiXZ::close() {
  open_.clear();
  removeFromParent();
}
