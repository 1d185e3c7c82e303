#include "social/MeiRiRenWu.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"

MeiRiRenWu& MeiRiRenWu::getInstance() { return rt::instanceOf<MeiRiRenWu>(); }

MeiRiRenWu::MeiRiRenWu() {
  name = "MeiRiRenWu";
  mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
  rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("每日任务");
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
  rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
  rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
  addChild(mc_);
}

void MeiRiRenWu::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  HttpQQ::toRequest(HttpQQ::DayAct, open_.guard([](const rt::Json&) {}));
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void MeiRiRenWu::close() {
  open_.clear();
  removeFromParent();
}
