/*
 * Fills one reused panel from the signed-in record, puts it on the container it is given and
 * slides it in. Closing dispatches an event whose listeners may show the panel again at once, so
 * the per-open scope decides whether it is then removed.
 */
#include "core/ShengJi.h"

#include <string>

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "gevent/GameEvent.h"
#include "utils/GameSound.h"

ShengJi& ShengJi::getInstance() { return rt::instanceOf<ShengJi>(); }

ShengJi::ShengJi() {
  root_ = LoadSwf::Instance().getSwfElement("RWSJ_MC");
  name_txt_ = rt::child<rt::TextField>(root_.get(), "name_txt");
  lv_1_ = rt::child<rt::TextField>(root_.get(), "lv_1");
  lv_2_ = rt::child<rt::TextField>(root_.get(), "lv_2");
  hp_txt_ = rt::child<rt::TextField>(root_.get(), "hp_txt");
  str_txt_ = rt::child<rt::TextField>(root_.get(), "str_txt");
  dex_txt_ = rt::child<rt::TextField>(root_.get(), "dex_txt");
  wil_txt_ = rt::child<rt::TextField>(root_.get(), "wil_txt");
  int_txt_ = rt::child<rt::TextField>(root_.get(), "int_txt");
  head_mc_ = rt::child<rt::MovieClip>(root_.get(), "head_mc");
  man_ = rt::child<rt::MovieClip>(head_mc_, "man");
  for (int i = 0; i < 8; ++i) faces_[i] = rt::child<rt::DisplayObject>(man_, "face_" + std::to_string(i + 1));
  close_mc_ = rt::child<rt::Sprite>(root_.get(), "close_mc");
}

void ShengJi::show(rt::DisplayObjectContainer& mc) {
  // Drops the slide and close listener of an earlier show, so a card shown twice does not handle
  // one tap twice.
  open_.clear();
  const rt::Json& d = SignedIn::record();
  const rt::Json& p = rt::jobj(d, "playerInfo");
  long long lv = rt::jint(p, "lv");
  name_txt_->setText(rt::jstr(p, "nickname"));
  lv_2_->setText(std::to_string(lv));
  // The old level is derived, not remembered: level 12 reads as 11 to 12.
  lv_1_->setText(std::to_string(lv - 1));
  hp_txt_->setText(rt::jstr(p, "hp"));
  str_txt_->setText(rt::jstr(p, "str"));
  dex_txt_->setText(rt::jstr(p, "dex"));
  wil_txt_->setText(rt::jstr(p, "wil"));
  int_txt_->setText(rt::jstr(p, "int"));
  head_mc_->gotoAndStop(static_cast<int>(std::max(1LL, rt::jint(p, "sex"))));

  // curBaby counts from 1 and the arrays from 0: child 2 reads entry 1 of both dressID and
  // emojiID.
  long long slot = rt::jint(rt::jobj(d, "info"), "curBaby") - 1;
  man_->gotoAndStop(static_cast<int>(std::max(1LL, rt::jint(rt::jat(rt::jarr(d, "dressID"), slot)))));
  for (auto* f : faces_) f->visible = false;
  long long emoji = rt::jint(rt::jat(rt::jarr(d, "emojiID"), slot));
  // Emoji 3 shows faces_[2], the clip face_3; a value outside 1 to 8 leaves every face hidden.
  if (emoji >= 1 && emoji <= 8) faces_[emoji - 1]->visible = true;

  if (root_->parent()) root_->removeFromParent();
  mc.addChild(root_);
  ScreenKit::slideIn(open_, *root_, 0);
  GameSound::playOnceSound("sound_sj", 0.8);
  ScreenKit::wireClick(open_, *close_mc_, [this] { clickClose(); });
}

void ShengJi::clickClose() {
  // Must come before the dispatch: with the scope emptied here, handles found in it afterwards can
  // only come from a new show.
  open_.clear();
  GameEvent e(GameEvent::CLOSE);
  dispatchEvent(e);
  // A listener may have shown the card again for the next level-up.
  if (open_.handleCount() == 0) root_->removeFromParent();
}
