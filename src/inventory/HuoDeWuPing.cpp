#include "inventory/HuoDeWuPing.h"

#include "core/LoadSwf.h"
#include "utils/GameSound.h"

HuoDeWuPing& HuoDeWuPing::getInstance() { return rt::instanceOf<HuoDeWuPing>(); }

HuoDeWuPing::HuoDeWuPing() {
  name = "HuoDeWuPing";
  mc_ = LoadSwf::Instance().getSwfElement("HDWP_MC");
  txt_ = rt::child<rt::TextField>(mc_.get(), "mcc/txt");
  award_txt_ = rt::child<rt::TextField>(mc_.get(), "mcc/award_txt");
  close_bt_ = rt::child<rt::Sprite>(mc_.get(), "mcc/close_bt");
  addChild(mc_);
}

void HuoDeWuPing::show(rt::DisplayObjectContainer& parent, const std::string& text, const AwardRecord& award,
                       std::function<void()> fun) {
  open_.clear();
  award_ = award;
  fun_ = std::move(fun);
  parent.addChild(ptr());
  txt_->setText(text);
  award_txt_->setText(GameGlobals::getAwardStr(award));
  GameSound::playOnceSound("sound_ddwp", 0.5);
  open_.listen(*close_bt_, rt::MouseEvent::CLICK, [this](rt::Event&) { clickClose(); });
}

void HuoDeWuPing::clickClose() {
  open_.clear();
  auto fun = std::move(fun_);
  fun_ = nullptr;
  if (fun) fun();
  removeFromParent();
}

std::string HuoDeWuPing::text() const { return txt_->text(); }
