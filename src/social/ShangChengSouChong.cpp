#include "social/ShangChengSouChong.h"

#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

ShangChengSouChong& ShangChengSouChong::getInstance() { return rt::instanceOf<ShangChengSouChong>(); }

ShangChengSouChong::ShangChengSouChong() {
  name = "ShangChengSouChong";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("首充礼包");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

void ShangChengSouChong::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  GameGlobals::isString = false;
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void ShangChengSouChong::close() {
  open_.clear();
  removeFromParent();
  GameGlobals::isString = true;
}
