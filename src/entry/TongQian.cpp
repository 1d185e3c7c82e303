/*
 * Plays a coin's collection as two chained tweens and can put the coin back at any moment.
 */
#include "entry/TongQian.h"

#include "platform/Tween.h"
#include "utils/GameSound.h"

void TongQian::re() {
  motion_.clear();
  isGet = false;
  view_->y = restY_;
  view_->alpha = 1;
}

void TongQian::getThis() {
  GameSound::playOnceSound("sound_tq", 0.2);
  isGet = true;
  motion_.clear();
  // The second tween starts where the first ends: from y 200 the coin rises to 170, then fades out
  // at 160. Both belong to motion_, so re() stops whichever is running.
  rt::tween(view_->ptr())
      .y(view_->y - kRise)
      .then([this] { rt::tween(view_->ptr()).y(view_->y - kFadeRise).alpha(0).in(motion_).over(kFadeSeconds); })
      .in(motion_)
      .over(kRiseSeconds);
}
