#include "social/ChongZhi.h"

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "utils/GameGlobals.h"

ChongZhi& ChongZhi::getInstance() { return rt::instanceOf<ChongZhi>(); }

ChongZhi::ChongZhi() {
  name = "ChongZhi";
  mc_ = LoadSwf::Instance().getSwfElement("CZZX_MC");
  yb_txt_ = rt::child<rt::TextField>(mc_.get(), "yb_txt");
  close_bt_ = rt::child<rt::Sprite>(mc_.get(), "close_bt");
  addChild(mc_);
}

void ChongZhi::show(rt::DisplayObjectContainer& parent) {
  // Called while open, it comes to the front again.
  parent.addChild(ptr());
  GameGlobals::isString = false;
  const rt::Json& info = rt::jget(SignedIn::record(), "info");
  yb_txt_->setText(rt::jstr(info, "yb_num"));
  open_.clear();
  ScreenKit::wireClick(open_, *close_bt_, [this] { close(); });
}

void ChongZhi::close() {
  open_.clear();
  removeFromParent();
  GameGlobals::isString = true;
}

std::string ChongZhi::balanceText() const { return yb_txt_->text(); }
