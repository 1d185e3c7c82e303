#include "adventures/LiLian.h"

#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

LiLian& LiLian::getInstance() { return rt::instanceOf<LiLian>(); }

LiLian::LiLian() {
  name = "LiLian";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("历练");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

void LiLian::show(rt::DisplayObjectContainer& parent, int nowPage) {
  open_.clear();
  parent.addChild(ptr());
  if (nowPage >= 1 && nowPage <= 5) nowPage_ = nowPage;
  GameGlobals::isString = false;
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void LiLian::close() {
  open_.clear();
  removeFromParent();
  GameGlobals::isString = true;
}
