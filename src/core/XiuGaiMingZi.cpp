/*
 * Drives the naming dialog from one clip that the constructor looks up and every opening reuses.
 * show() picks the labels, the price line and the suggested name from the type and the
 * first-naming flag, and ties its listeners to open_. Clicks then read or refill the text field,
 * and results leave as dispatched events, so the caller has to listen on this object. clickClose()
 * drops the listeners and detaches the clip.
 */
#include "core/XiuGaiMingZi.h"

#include <iostream>

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/TiShi.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"
#include "utils/NameRandom.h"

XiuGaiMingZi& XiuGaiMingZi::getInstance() { return rt::instanceOf<XiuGaiMingZi>(); }

XiuGaiMingZi::XiuGaiMingZi() {
  root_ = LoadSwf::Instance().getSwfElement("XGMZ_MC");
  tip_txt_ = rt::child<rt::TextField>(root_.get(), "tip_txt");
  show_txt_ = rt::child<rt::TextField>(root_.get(), "show_txt");
  xh_txt_ = rt::child<rt::TextField>(root_.get(), "xh_txt");
  txt_ = rt::child<rt::TextField>(root_.get(), "txt");
  qd_ = rt::child<rt::Sprite>(root_.get(), "qd");
  rn_bt_ = rt::child<rt::Sprite>(root_.get(), "rn_bt");
  close_mc_ = rt::child<rt::Sprite>(root_.get(), "close_mc");
}

// The config value holds both prices joined by '_': "500_800" is cut into "500" for index 0 and
// "800" for index 1. Without a '_', index 0 takes the whole value and index 1 an empty string.
long long XiuGaiMingZi::price(size_t index) {
  std::string v = GameGlobals::getKeyByConf("base", "reset_name_coin");
  size_t cut = v.find('_');
  std::string part = index == 0 ? v.substr(0, cut) : (cut == std::string::npos ? "" : v.substr(cut + 1));
  return rt::jint(rt::Json(part));
}

bool XiuGaiMingZi::show(rt::DisplayObjectContainer& mc, int type, bool isFrist, int sex) {
  if (type < 1 || type > 3) {
    std::cerr << "XiuGaiMingZi: no naming of type " << type << "\n";
    return false;
  }
  // Drops the listeners of an earlier opening first, so a reopened dialog does not answer one
  // click twice.
  open_.clear();
  type_ = type;
  isFrist_ = isFrist;
  sex_ = sex;
  if (root_->parent()) root_->removeFromParent();
  mc.addChild(root_);
  ScreenKit::slideIn(open_, *root_, 0);

  ScreenKit::wireClick(open_, *qd_, [this] { clickQd(); });
  ScreenKit::wireClick(open_, *rn_bt_, [this] { clickRandom(); });
  rn_bt_->visible = type != 3;

  std::string name;
  if (type == 1 && isFrist) {
    tip_txt_->setText("娃的名称:");
    show_txt_->setText("给这个娃取个响亮的名号吧！");
    xh_txt_->setText("");
    name = NameRandom::getName(sex);
  } else if (type == 1) {
    tip_txt_->setText("修改娃的名称:");
    show_txt_->setText("给您的娃换个响亮的名号吧！");
    xh_txt_->setText("消耗" + std::to_string(price(0)) + "铜钱");
  } else if (type == 2 && isFrist) {
    tip_txt_->setText("世家名称:");
    show_txt_->setText("先给您的世家取个响亮的名号吧！");
    xh_txt_->setText("");
    name = NameRandom::getXing();
  } else if (type == 2) {
    tip_txt_->setText("修改世家名称:");
    show_txt_->setText("给您的世家换个响亮的名号吧！");
    xh_txt_->setText("消耗" + std::to_string(price(1)) + "铜钱");
  } else {
    tip_txt_->setText("宠物名称:");
    show_txt_->setText("先给您的宠物取个响亮的名号吧！");
    xh_txt_->setText("");
  }
  // For a rename or a pet `name` is still empty here, so the text of the last opening does not
  // linger.
  txt_->setText(name);
  if (!isFrist) ScreenKit::wireClick(open_, *close_mc_, [this] { clickCloseButton(); });
  return true;
}

std::string XiuGaiMingZi::name() const { return txt_->text(); }

void XiuGaiMingZi::clickQd() {
  std::string n = txt_->text();
  if (n.empty()) {
    TiShi::getInstance().show("名称不能少于1个汉字", true, false);
    return;
  }
  GameEvent e(GameEvent::MODIFY_NAME, n);
  dispatchEvent(e);
}

void XiuGaiMingZi::clickRandom() {
  if (type_ == 1) txt_->setText(NameRandom::getName(sex_));
  else if (type_ == 2) txt_->setText(NameRandom::getXing());
}

void XiuGaiMingZi::clickCloseButton() {
  // The event goes out before the dialog closes, so a listener still finds isOpen() true.
  GameEvent e(GameEvent::CLOSE);
  dispatchEvent(e);
  clickClose();
}

void XiuGaiMingZi::clickClose() {
  open_.clear();
  root_->removeFromParent();
}
