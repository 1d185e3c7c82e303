/*
 * Fills and shows one reusable message box, fading it in while it slides down. Each show replaces
 * the text, the topic and the button wiring of the one before, so a second tip takes over the box
 * instead of stacking. The guide button uses the topic stored by the latest show.
 */
#include "entry/TiShiGL.h"

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "entry/GongLue.h"
#include "utils/GameGlobals.h"

TiShiGL& TiShiGL::getInstance() { return rt::instanceOf<TiShiGL>(); }

TiShiGL::TiShiGL() {
  root_ = LoadSwf::Instance().getSwfElement("YXTSGL_MC");
  mcc_ = rt::child<rt::Sprite>(root_.get(), "mcc");
  show_txt_ = rt::child<rt::TextField>(mcc_, "show_txt");
  zhang_txt_ = rt::child<rt::TextField>(mcc_, "zhang_txt");
  title_txt_ = rt::child<rt::TextField>(mcc_, "title_txt");
  yes_bt_ = rt::child<rt::Sprite>(mcc_, "yes_bt");
  gl_bt_ = rt::child<rt::Sprite>(mcc_, "gl_bt");
  gl_mc_ = rt::child<rt::DisplayObject>(mcc_, "gl_mc");
  // Wrapping and automatic size make the field's height follow its text, which show relies on to
  // centre it.
  show_txt_->setWordWrap(true);
  show_txt_->multiline = true;
  show_txt_->setAutoSize("center");
}

void TiShiGL::show(const std::string& txt, int topic, const std::string& chapter, const std::string& title) {
  open_.clear();
  topic_ = topic;
  show_txt_->setText(txt);
  // Centres the text in a band 184 high that starts at 120: text 100 high goes to y 162. The text
  // must be set first, as its height is measured here.
  show_txt_->y = 120 + (184 - show_txt_->height()) / 2;

  rt::DisplayObjectContainer* layer = GameGlobals::top ? static_cast<rt::DisplayObjectContainer*>(GameGlobals::top.get())
                                                       : &rt::Runtime::get().stage();
  // Taken off and added again, so the box lands on top of its layer even if it was already
  // showing.
  if (root_->parent()) root_->removeFromParent();
  layer->addChild(root_);
  ScreenKit::wireClick(open_, *yes_bt_, [this] { clickYes(); });
  ScreenKit::wireClick(open_, *gl_bt_, [this] { clickGuide(); });

  gl_bt_->visible = true;
  gl_mc_->visible = true;
  zhang_txt_->setText(chapter.empty() ? "" : chapter);
  // A title without a chapter is not shown.
  title_txt_->setText(chapter.empty() ? "" : title);

  mcc_->alpha = 0;
  mcc_->y = 200;
  rt::tween(mcc_->ptr()).y(240).alpha(1).ease(rt::Ease::StrongOut).in(open_).over(0.5);
}

void TiShiGL::clickYes() {
  open_.clear();
  root_->removeFromParent();
}

void TiShiGL::clickGuide() {
  GongLue::getInstance().showNoSelct(GameGlobals::top ? static_cast<rt::DisplayObjectContainer&>(*GameGlobals::top) : rt::Runtime::get().stage(), topic_);
}
