#include "adventures/SSFEL.h"

#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

SSFEL& SSFEL::getInstance() { return rt::instanceOf<SSFEL>(); }

SSFEL::SSFEL() {
  name = "SSFEL";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("悬赏");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

void SSFEL::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  GameGlobals::isString = false;
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void SSFEL::close() {
  open_.clear();
  removeFromParent();
  GameGlobals::isString = true;
}
