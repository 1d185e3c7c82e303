#include "core/HengFuTiShi.h"

#include "core/LoadSwf.h"

HengFuTiShi& HengFuTiShi::getInstance() { return rt::instanceOf<HengFuTiShi>(); }

HengFuTiShi::HengFuTiShi() {
  root_ = LoadSwf::Instance().getSwfElement("HFTS_MC");
  txt_ = rt::child<rt::TextField>(root_.get(), "txt");
  // A notice never takes a touch meant for what lies beneath it.
  root_->mouseEnabled = false;
  root_->mouseChildren = false;
}

void HengFuTiShi::show(rt::DisplayObjectContainer& mc, const std::string& txt) {
  rq_ = std::static_pointer_cast<rt::DisplayObjectContainer>(mc.ptr());
  showAry_.push_back(txt);
  if (!isRuning_) showNext();
}

std::string HengFuTiShi::text() const { return txt_->text(); }

void HengFuTiShi::showNext() {
  std::string t = std::move(showAry_.front());
  showAry_.pop_front();
  auto c = rq_.lock();
  if (!c) {
    // The container is gone: nothing can be shown, so the queue is dropped with it.
    showAry_.clear();
    isRuning_ = false;
    return;
  }
  root_->alpha = 0;
  if (root_->parent()) root_->removeFromParent();
  c->addChild(root_);
  txt_->setText(t);
  isRuning_ = true;
  rt::tween(root_).alpha(1).in(run_).over(0.5);
  run_.delay(500, [this] { fadeOut(); });
}

void HengFuTiShi::fadeOut() {
  rt::tween(root_).alpha(0).then([this] { fadeOutDone(); }).in(run_).over(1);
}

void HengFuTiShi::fadeOutDone() {
  isRuning_ = false;
  run_.clear();
  if (!showAry_.empty()) {
    showNext();
    return;
  }
  root_->removeFromParent();
  rq_.reset();
}
