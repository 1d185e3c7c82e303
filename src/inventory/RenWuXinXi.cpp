#include "inventory/RenWuXinXi.h"

#include "core/LoadSwf.h"
#include "core/QingLuo.h"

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

void RenWuXinXi::setState() {
  if (!QingLuo::data) return;
  const rt::Json& store = QingLuo::data->data;
  long long state = rt::jint(store, "state");
  long long left = rt::jint(rt::jget(store, "playerInfo"), "test_out_left_time");
  if (state == 1 || state == 4) {
    stateText_ = left > 3600 ? "还不想回家" : left > 1800 ? "很久才回家" : left > 600 ? "快回家了" : "马上回家";
  } else {
    stateText_ = "家中休息";
  }
}

void RenWuXinXi::close() {
  open_.clear();
  removeFromParent();
}
