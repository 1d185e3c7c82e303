#include "social/ShiJi.h"

#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

ShiJi& ShiJi::getInstance() { return rt::instanceOf<ShiJi>(); }

ShiJi::ShiJi() {
  name = "ShiJi";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("集市");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

void ShiJi::show(rt::DisplayObjectContainer& parent, int page) {
  open_.clear();
  parent.addChild(ptr());
  page_ = page;
  GameGlobals::isString = false;
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void ShiJi::close() {
  open_.clear();
  removeFromParent();
  GameGlobals::isString = true;
}
