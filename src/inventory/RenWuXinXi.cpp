#include "inventory/RenWuXinXi.h"

#include "core/LoadSwf.h"

RenWuXinXi& RenWuXinXi::getInstance() { return rt::instanceOf<RenWuXinXi>(); }

RenWuXinXi::RenWuXinXi() {
  name = "RenWuXinXi";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("人物信息");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

void RenWuXinXi::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void RenWuXinXi::close() {
  open_.clear();
  removeFromParent();
}
