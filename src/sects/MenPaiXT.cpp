#include "sects/MenPaiXT.h"

#include "core/LoadSwf.h"

MenPaiXT& MenPaiXT::getInstance() { return rt::instanceOf<MenPaiXT>(); }

MenPaiXT::MenPaiXT() {
  name = "MenPaiXT";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("门派大殿");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

void MenPaiXT::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void MenPaiXT::close() {
  open_.clear();
  removeFromParent();
}
