#include "entry/JHGL.h"

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/TiShi.h"
#include "entry/BangZhu.h"
#include "platform/Platform.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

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

void JHGL::show(const std::shared_ptr<rt::DisplayObjectContainer>& mc) {
  if (!mc) return;
  open_.clear();
  if (root_->parent()) root_->removeFromParent();
  mc->addChild(root_);
  ScreenKit::slideIn(open_, *root_, 0);
  open_.on<rt::MouseEvent>(*copy_qq_bt_, rt::MouseEvent::CLICK, [this](rt::MouseEvent&) { clickCopy(); });
  open_.on<rt::MouseEvent>(*look_help_bt_, rt::MouseEvent::CLICK, [this](rt::MouseEvent&) { clickHelp(); });
  open_.on<rt::MouseEvent>(*back_, rt::MouseEvent::CLICK, [this](rt::MouseEvent&) { clickClose(); });
  open_.on<rt::MouseEvent>(*close_, rt::MouseEvent::CLICK, [this](rt::MouseEvent&) { clickClose(); });
}

void JHGL::clickCopy() {
  GameSound::playOnceSound("sound_dj1", 0.5);
  rt::setClipboard(qqGroup_);
  TiShi::getInstance().show("QQ群号已复制到剪贴板，请您打开QQ加入群聊天哦", true, false);
}

void JHGL::clickHelp() {
  GameSound::playOnceSound("sound_dj1", 0.5);
  std::shared_ptr<rt::DisplayObjectContainer> layer = GameGlobals::top;
  if (!layer) layer = rt::Runtime::get().stagePtr();
  BangZhu::getInstance().show(layer);
}

void JHGL::clickClose() {
  GameSound::playOnceSound("sound_dj1", 0.5);
  open_.clear();
  root_->removeFromParent();
}
