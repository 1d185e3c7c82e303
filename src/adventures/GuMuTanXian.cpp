#include "adventures/GuMuTanXian.h"

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"

std::shared_ptr<GuMuTanXian> GuMuTanXian::create() {
  auto s = std::shared_ptr<GuMuTanXian>(new GuMuTanXian());
  s->name = "GuMuTanXian";
  s->mc_ = LoadSwf::Instance().getSwfElement("GMTX_MC");
  s->back_bt_ = rt::child<rt::Sprite>(s->mc_.get(), "back_bt");
  s->addChild(s->mc_);
  return s;
}

void GuMuTanXian::show() {
  shown_ = true;
  GameGlobals::isString = false;
  ScreenKit::wireClick(open_, *back_bt_, [this] { clickBack(); });
}

void GuMuTanXian::close() {
  open_.clear();
  shown_ = false;
  GameGlobals::isString = true;
}

void GuMuTanXian::clickBack() {
  GameEvent e(GameEvent::GO_TO_Mountain);
  dispatchEvent(e);
}
