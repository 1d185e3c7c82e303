/*
 * Plays the card in timed steps kept in open_: show() starts it and later wires the close control,
 * and clickClose() plays the ending before removal.
 */
#include "martial/HuoDeCanJuan.h"

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

HuoDeCanJuan& HuoDeCanJuan::getInstance() { return rt::instanceOf<HuoDeCanJuan>(); }

HuoDeCanJuan::HuoDeCanJuan() {
  name = "HuoDeCanJuan";
  mc_ = LoadSwf::Instance().getSwfElement("HDCJ_MC");
  txt_ = rt::child<rt::TextField>(mc_.get(), "mcc/txt");
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  addChild(mc_);
}

void HuoDeCanJuan::show(rt::DisplayObjectContainer& parent, long long grade) {
  // Cancels a running ending, whose delayed removal would otherwise take the reopened card away.
  open_.clear();
  parent.addChild(ptr());
  mc_->gotoAndPlay(1);
  txt_->setText("获得" + GameGlobals::returnDX(static_cast<double>(grade)) + "阶残卷");
  GameSound::playOnceSound("sound_dd", 0.5);
  open_.delay(1500, [this] {
    ScreenKit::wireSilent(open_, *close_mc_, [this] { clickClose(); });
  });
}

void HuoDeCanJuan::clickClose() {
  // Unwires the close control, so a second tap cannot restart the ending.
  open_.clear();
  mc_->gotoAndPlay(31);
  open_.delay(600, [this] {
    open_.clear();
    removeFromParent();
  });
}

std::string HuoDeCanJuan::text() const { return txt_->text(); }
