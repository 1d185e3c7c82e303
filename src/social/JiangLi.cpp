/*
 * Slides the reward panel between its closed x and openWidth_ and opens the reward dialogs from
 * its buttons. setData() reads the stored info and picks how far the panel comes out, without
 * moving it. clickSwitch() and openJiangLiMc() do the moving, and both keep isOpen, the handle's
 * frame and the wiring in buttons_ in step.
 */
#include "social/JiangLi.h"

#include "core/AdInterface.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "platform/Json.h"
#include "platform/Tween.h"
#include "social/JiangLiDengLu.h"
#include "social/JiangLiSeven.h"
#include "social/JiangLiZhuChe.h"
#include "utils/GameGlobals.h"

namespace {
// These are x positions, not widths: a smaller one lies further left and uncovers more. From 605,
// 404 moves the panel out by 201 and 226 by 379.
constexpr double kOpenSignIn = 404;     // sign-in and video
constexpr double kOpenSeven = 315;      // and the seven-day awards
constexpr double kOpenRegister = 226;   // and the registration award

const rt::Json& storedInfo() { return rt::jget(SignedIn::record(), "info"); }
}  // namespace

JiangLi& JiangLi::getInstance() { return rt::instanceOf<JiangLi>(); }

JiangLi::JiangLi() {
  name = "JiangLi";
  mc_ = LoadSwf::Instance().getSwfElement("JLJM_MC");
  switch_bt_ = rt::child<rt::MovieClip>(mc_.get(), "switch_bt");
  dh_mc_ = rt::child<rt::MovieClip>(mc_.get(), "dh_mc");
  jiangLiLoginBt_ = rt::child<rt::Sprite>(mc_.get(), "jiangLiLoginBt");
  dian_ = rt::child<rt::DisplayObject>(mc_.get(), "jiangLiLoginBt/dian");
  jiangLiSevenBt_ = rt::child<rt::Sprite>(mc_.get(), "jiangLiSevenBt");
  jiangLiRegistBt_ = rt::child<rt::Sprite>(mc_.get(), "jiangLiRegistBt");
  jiangLiAdBt_ = rt::child<rt::Sprite>(mc_.get(), "jiangLiAdBt");
  addChild(mc_);
  x = kClosedX;
  switch_bt_->gotoAndStop(2);
  dh_mc_->visible = false;
  dian_->visible = false;
  ScreenKit::wireSilent(handle_, *switch_bt_, [this] { clickSwitch(); });
}

void JiangLi::setData() {
  const rt::Json& info = storedInfo();
  openWidth_ = kOpenSignIn;
  const rt::Json& seven = rt::jget(info, "playerSeven");
  // Later tests override earlier ones, so the registration award wins: three seven_dates entries
  // give 315, and a playerReg of type 1 then makes it 226.
  if (!rt::isEmptyValue(seven) && rt::jarr(seven, "seven_dates").size() < 7) openWidth_ = kOpenSeven;
  const rt::Json& reg = rt::jget(info, "playerReg");
  if (!rt::isEmptyValue(reg) && rt::jint(reg, "type") == 1) openWidth_ = kOpenRegister;
  const bool signedToday = rt::jnum(rt::jget(info, "playerSign"), "received_day_num") > 0;
  dh_mc_->visible = !signedToday;
  dian_->visible = !signedToday;
}

void JiangLi::openJiangLiMc() {
  // Ends a slide still running, which would otherwise pull x away again.
  slide_.clear();
  x = openWidth_;
  switch_bt_->gotoAndStop(1);
  isOpen = true;
  enableButtons();
}

void JiangLi::clickSwitch() {
  // A tap during a slide drops the old tween, and the new one starts from where the panel is.
  // isOpen flips at the tap, not at the end of the slide.
  slide_.clear();
  if (isOpen) {
    switch_bt_->gotoAndStop(2);
    rt::tween(ptr()).x(kClosedX).ease(rt::Ease::StrongOut).in(slide_).over(kSlideSeconds);
    buttons_.clear();
  } else {
    switch_bt_->gotoAndStop(1);
    rt::tween(ptr()).x(openWidth_).ease(rt::Ease::StrongOut).in(slide_).over(kSlideSeconds);
    enableButtons();
  }
  isOpen = !isOpen;
}

void JiangLi::enableButtons() {
  // Called again while the panel is out, this must not wire a button twice.
  buttons_.clear();
  ScreenKit::wireSilent(buttons_, *jiangLiLoginBt_, [this] { clickLogin(); });
  ScreenKit::wireSilent(buttons_, *jiangLiSevenBt_, [this] { clickSeven(); });
  ScreenKit::wireSilent(buttons_, *jiangLiRegistBt_, [this] { clickRegist(); });
  ScreenKit::wireSilent(buttons_, *jiangLiAdBt_, [this] { clickAd(); });
}

void JiangLi::clickLogin() { JiangLiDengLu::getInstance().show(*GameGlobals::top); }

void JiangLi::clickSeven() { JiangLiSeven::getInstance().show(*GameGlobals::top); }

void JiangLi::clickRegist() {
  JiangLiZhuChe::getInstance().show(*GameGlobals::top, rt::jstr(rt::jget(storedInfo(), "playerReg"), "dkey"));
}

void JiangLi::clickAd() {
  const std::string incentive = GameGlobals::getKeyByConf("base", "incentive");
  // The limit is the text before '#': "5#x" gives "5", and without a '#' find() returns npos, so
  // the whole text is taken.
  const std::string limit = incentive.substr(0, incentive.find('#'));
  // An equality, as the server counts: a count past the limit still asks.
  if (rt::jnum(storedInfo(), "incentive_ad_num") == rt::jnum(rt::Json(limit))) {
    TiShi::getInstance().show("您已获得" + limit + "次奖励，请明日再来哦", true, false);
    return;
  }
  // The video and the award after it are not wired: OK only reaches the empty hook.
  TiShi::getInstance().show("观看视频广告可获得奖励，每天限" + limit + "次，确定观看吗？", true, true,
                            [] { AdInterface::showRewardedVideoAd(); });
}
