/*
 * Puts one notice from the global table on a board that slides in. show() picks the row and wires
 * the buttons for this visit; close() drops the wiring and takes the board off its parent.
 */
#include "entry/GongGaoPai.h"

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"


namespace {
// Positions in noticeInfo, not values of type: type 1 reads position 2, any other type position 3.
constexpr int kGiftCodeRow = 2;
constexpr int kGeneralRow = 3;
}  // namespace

GongGaoPai& GongGaoPai::getInstance() { return rt::instanceOf<GongGaoPai>(); }

GongGaoPai::GongGaoPai() {
  name = "GongGaoPai";
  mc_ = LoadSwf::Instance().getSwfElement("GGP_MC");
  title_txt_ = rt::child<rt::TextField>(mc_.get(), "title_txt");
  show_txt_ = rt::child<rt::TextField>(mc_.get(), "show_txt");
  lbm_bt_ = rt::child<rt::Sprite>(mc_.get(), "lbm_bt");
  back_ = rt::child<rt::Sprite>(mc_.get(), "back");
  close_ = rt::child<rt::Sprite>(mc_.get(), "close");
  lbm_bt_->visible = false;
  addChild(mc_);
}

void GongGaoPai::show(rt::DisplayObjectContainer& parent, int type) {
  // Cleared first, so that a second show() without a close() does not leave the buttons wired
  // twice.
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  const rt::Json& row = rt::jat(GameGlobals::noticeInfo, type == 1 ? kGiftCodeRow : kGeneralRow);
  title_txt_->setText(rt::jstr(row, "name"));
  show_txt_->setText(rt::jstr(row, "desc"));
  lbm_bt_->visible = type == 1;
  ScreenKit::wireSilent(open_, *back_, [this] { close(); });
  ScreenKit::wireSilent(open_, *close_, [this] { close(); });
  ScreenKit::wireClick(open_, *lbm_bt_, [this] { clickGiftCode(); });
}

void GongGaoPai::clickGiftCode() {
  SignedIn::screens("GongGaoPai::clickGiftCode").open(ScreenId::GiftCode);
}

// Plays the closing sound itself, which is why both buttons that lead here are wired silently.
void GongGaoPai::close() {
  GameSound::playOnceSound("sound_dj2", 0.5);
  open_.clear();
  removeFromParent();
}

std::string GongGaoPai::title() const { return title_txt_->text(); }
std::string GongGaoPai::text() const { return show_txt_->text(); }
bool GongGaoPai::giftCodeShown() const { return lbm_bt_->visible; }
