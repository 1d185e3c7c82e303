#include "entry/YinDao2.h"

#include <iostream>
#include <memory>

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"

YinDao2& YinDao2::getInstance() { return rt::instanceOf<YinDao2>(); }

YinDao2::YinDao2() {
  root_ = LoadSwf::Instance().getSwfElement("YDDJ_MC");
  close_mc_ = rt::child<rt::Sprite>(root_.get(), "close_mc");
  root_->gotoAndStop(3);
}

bool YinDao2::show(rt::DisplayObjectContainer& mc, int n) {
  if (!isStep(n)) {
    std::cerr << "YinDao2: no guide step " << n << "\n";
    return false;
  }
  if (root_->parent() != &mc) {
    if (root_->parent()) root_->removeFromParent();
    mc.addChild(root_);
  }
  root_->gotoAndStop(n);
  if (ringsScene(n)) {
    // The ring was drawn over the spot as the design shows it: moved to where the
    // stretched scene shows it.
    if (auto* ring = root_->getChildByName("ring_" + std::to_string(n))) {
      const rt::Rect r = ring->getBounds(root_.get());
      const double centre = r.y + r.height / 2;
      auto scene = std::make_shared<rt::Sprite>();  // a background, stretched as the scenes stretch theirs
      ScreenKit::stretchTall(*scene);
      root_->y = scene->y + centre * scene->scaleY - centre;
    }
  }
  if (!open_.handleCount())
    ScreenKit::wireClick(open_, *close_mc_, [this] { clickClose(); });
  return true;
}

void YinDao2::clickClose() {
  open_.clear();
  root_->removeFromParent();
  GameEvent e(GameEvent::CLOSE);
  dispatchEvent(e);
}
