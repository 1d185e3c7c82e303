#include "entry/GongGaoPai.h"

#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

GongGaoPai& GongGaoPai::getInstance() { return rt::instanceOf<GongGaoPai>(); }

GongGaoPai::GongGaoPai() {
  name = "GongGaoPai";
  mc_ = LoadSwf::Instance().getSwfElement("GGP_MC");
  title_txt_ = rt::child<rt::TextField>(mc_.get(), "title_txt");
  show_txt_ = rt::child<rt::TextField>(mc_.get(), "show_txt");
  close_ = rt::child<rt::Sprite>(mc_.get(), "close");
  addChild(mc_);
}

void GongGaoPai::show(rt::DisplayObjectContainer& parent, int type) {
  open_.clear();
  parent.addChild(ptr());
  const rt::Json& row = rt::jat(GameGlobals::noticeInfo, type == 1 ? 1 : 2);
  title_txt_->setText(rt::jstr(row, "title"));
  show_txt_->setText(rt::jstr(row, "desc"));
  open_.listen(*close_, rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void GongGaoPai::close() {
  open_.clear();
  removeFromParent();
}
