#include "pets/ChongWu.h"

#include "core/LoadSwf.h"

ChongWu& ChongWu::getInstance() { return rt::instanceOf<ChongWu>(); }

ChongWu::ChongWu() { name = "ChongWu"; }

void ChongWu::setData() {}

void ChongWu::show(rt::DisplayObjectContainer& parent, int select) {
  if (!mc_) {
    // Made on the first opening, so that the refresh after a snapshot needs no UI library.
    mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
    rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("宠物");
    rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
    rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
    rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
    addChild(mc_);
  }
  open_.clear();
  select_ = select;
  parent.addChild(ptr());
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "close_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  open_.listen(*rt::child<rt::Sprite>(mc_.get(), "yes_bt"), rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void ChongWu::close() {
  open_.clear();
  removeFromParent();
}
