/*
 * Wraps a library clip as a tab button whose selected state is the clip's current frame, with no
 * separate flag to keep in step.
 */
#include "Item/QH_bt1.h"

#include "core/LoadSwf.h"

QH_bt1::QH_bt1() {
  name = "QH_bt1";
  mc_ = LoadSwf::Instance().getSwfElement("QH_bt1");
  txt_ = rt::child<rt::TextField>(mc_.get(), "txt");
  // The label cannot become a mouse target of its own.
  mc_->mouseChildren = false;
  mc_->gotoAndStop(1);
  buttonMode = true;
  addChild(mc_);
}

void QH_bt1::setLabel(const std::string& label) { txt_->setText(label); }
std::string QH_bt1::label() const { return txt_->text(); }
void QH_bt1::select(bool on) { mc_->gotoAndStop(on ? 2 : 1); }
bool QH_bt1::selected() const { return mc_->currentFrame() == 2; }
