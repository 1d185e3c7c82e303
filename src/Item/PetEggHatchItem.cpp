/*
 * Shows one pool and counts its egg down locally between server updates. setPool() starts the
 * count from the end time and the server clock, tick() takes off one second, and resync() may only
 * shorten it. All three end in showState() when the display has to change.
 */
#include "Item/PetEggHatchItem.h"

#include "Item/PetFrames.h"
#include "utils/GameGlobals.h"

PetEggHatchItem::PetEggHatchItem() {
  rt::MovieClip& a = attachArt("Item.PetEggHatchItem");
  null_mc_ = rt::child<rt::DisplayObject>(&a, "null_mc");
  egg_mc_ = rt::child<rt::DisplayObject>(&a, "egg_mc");
  egg_ = rt::child<rt::MovieClip>(&a, "egg_mc/egg");
  name_txt_ = rt::child<rt::TextField>(&a, "egg_mc/name_txt");
  xing_ = rt::child<rt::MovieClip>(&a, "egg_mc/xing");
  type_txt_ = rt::child<rt::TextField>(&a, "egg_mc/type_txt");
  do_mc_ = rt::child<rt::MovieClip>(&a, "egg_mc/do_mc");
}

void PetEggHatchItem::setPool(long long pos, const rt::Json& entry, long long serverTime) {
  obj = pos;
  filled_ = entry.is_object();
  null_mc_->visible = !filled_;
  egg_mc_->visible = filled_;
  // Zeroing the count keeps a reused row from carrying over the previous egg's seconds.
  if (!filled_) {
    remaining_ = 0;
    return;
  }
  long long star = rt::jint(entry, "star");
  petFrame(*egg_, star);
  petFrame(*xing_, star);
  name_txt_->setText(GameGlobals::word(GameGlobals::colorTxts, star) + "宠物蛋");
  etime_ = rt::jint(entry, "etime");
  // With an end time of 1000 and a clock of 940, the row starts at 60 seconds.
  remaining_ = etime_ - serverTime;
  showState();
}

void PetEggHatchItem::resync(long long serverTime) {
  if (!filled_) return;
  long long fresh = etime_ - serverTime;
  // With 25 seconds left, a clock that says 30 is ignored and one that says 20 is taken, so a
  // resync never makes the countdown jump back up.
  if (fresh >= remaining_) return;
  remaining_ = fresh;
  // A counting row's text follows at its next tick; only a row that became ready shows it now.
  if (remaining_ <= 0) showState();
}

void PetEggHatchItem::tick() {
  if (!filled_ || remaining_ <= 0) return;
  --remaining_;
  showState();
}

void PetEggHatchItem::showState() {
  if (remaining_ <= 0) {
    type_txt_->setText("孵化完成，请点击领取");
    // PetBox sends this frame with the tap, so 2 means ready and 1 means still hatching to whoever
    // receives it.
    do_mc_->gotoAndStop(2);
  } else {
    type_txt_->setText("孵化中 剩余时间 " + GameGlobals::returnTime(remaining_));
    do_mc_->gotoAndStop(1);
  }
}
