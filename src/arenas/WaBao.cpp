#include "arenas/WaBao.h"

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

WaBao& WaBao::getInstance() { return rt::instanceOf<WaBao>(); }

WaBao::WaBao() {
  name = "WaBao";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("挖宝");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

void WaBao::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  GameGlobals::isString = false;
  HttpQQ::toRequest(HttpQQ::DigInit, open_.guard([](const rt::Json&) {}));
  DianJiBangZhu::getInstance().show(GameGlobals::top, 39);
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void WaBao::close() {
  open_.clear();
  removeFromParent();
  GameGlobals::isString = true;
}
