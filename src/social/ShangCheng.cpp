#include "social/ShangCheng.h"

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "utils/GameGlobals.h"

ShangCheng& ShangCheng::getInstance() { return rt::instanceOf<ShangCheng>(); }

ShangCheng::ShangCheng() {
  name = "ShangCheng";
  mc_ = LoadSwf::Instance().getSwfElement("SC_MC");
  close_bt_ = rt::child<rt::Sprite>(mc_.get(), "close_bt");
  addChild(mc_);
}

void ShangCheng::setData() {
  const rt::Json& card = GameGlobals::month_card;
  hasMonthCard = card.is_object() && !card.empty();
  monthAwardTaken = hasMonthCard && rt::jint(card, "status") != 0;
}

void ShangCheng::show(rt::DisplayObjectContainer& parent, bool vip, bool ad, bool fourth) {
  isShowVip = vip;
  isShowAd = ad;
  isFourth = fourth;
  parent.addChild(ptr());
  GameGlobals::isString = false;
  open_.clear();
  ScreenKit::wireClick(open_, *close_bt_, [this] { close(); });
}

void ShangCheng::close() {
  open_.clear();
  removeFromParent();
  GameGlobals::isString = true;
}
