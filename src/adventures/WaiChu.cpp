#include "adventures/WaiChu.h"

#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

WaiChu& WaiChu::getInstance() { return rt::instanceOf<WaiChu>(); }

WaiChu::WaiChu() {
  name = "WaiChu";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("外出");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

void WaiChu::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  GameGlobals::isString = false;
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void WaiChu::close() {
  open_.clear();
  removeFromParent();
  GameGlobals::isString = true;
}
