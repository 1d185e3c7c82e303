/*
 * Shows a panel with a configured group number that can be copied, and opens the manual from it.
 * The art and the number are fetched once in the constructor; show() wires the buttons into open_
 * on each opening, and both close controls end in clickClose(), which drops them and detaches the
 * view.
 */
#include "entry/JHGL.h"

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/TiShi.h"
#include "entry/BangZhu.h"
#include "platform/Platform.h"
#include "utils/GameGlobals.h"

JHGL& JHGL::getInstance() { return rt::instanceOf<JHGL>(); }

JHGL::JHGL() {
  root_ = LoadSwf::Instance().getSwfElement("JHGL_MC");
  qq_txt_ = rt::child<rt::TextField>(root_.get(), "qq_txt");
  copy_qq_bt_ = rt::child<rt::Sprite>(root_.get(), "copy_qq_bt");
  look_help_bt_ = rt::child<rt::Sprite>(root_.get(), "look_help_bt");
  back_ = rt::child<rt::Sprite>(root_.get(), "back");
  close_ = rt::child<rt::Sprite>(root_.get(), "close");
  qqGroup_ = GameGlobals::getKeyByConf("base", "QQ_group");
  qq_txt_->setText(qqGroup_);
}

void JHGL::show(rt::DisplayObjectContainer& mc) {
  // A panel that is already open is unwired and detached first, so it is added again without
  // doubled clicks.
  open_.clear();
  if (root_->parent()) root_->removeFromParent();
  mc.addChild(root_);
  ScreenKit::slideIn(open_, *root_, 0);
  ScreenKit::wireClick(open_, *copy_qq_bt_, [this] { clickCopy(); });
  ScreenKit::wireClick(open_, *look_help_bt_, [this] { clickHelp(); });
  ScreenKit::wireClick(open_, *back_, [this] { clickClose(); });
  ScreenKit::wireClick(open_, *close_, [this] { clickClose(); });
}

void JHGL::clickCopy() {
  rt::setClipboard(qqGroup_);
  TiShi::getInstance().show("QQ群号已复制到剪贴板，请您打开QQ加入群聊天哦", true, false);
}

void JHGL::clickHelp() {
  // Falls back to the stage when GameGlobals::top is not set.
  BangZhu::getInstance().show(GameGlobals::top ? static_cast<rt::DisplayObjectContainer&>(*GameGlobals::top) : rt::Runtime::get().stage());
}

void JHGL::clickClose() {
  open_.clear();
  root_->removeFromParent();
}
