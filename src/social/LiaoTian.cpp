#include "social/LiaoTian.h"

#include "core/LoadSwf.h"

LiaoTian& LiaoTian::getInstance() { return rt::instanceOf<LiaoTian>(); }

LiaoTian::LiaoTian() {
  name = "LiaoTian";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("聊天");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

void LiaoTian::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void LiaoTian::close() {
  open_.clear();
  removeFromParent();
}
