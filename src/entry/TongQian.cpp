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
  rt::TweenVars rise;
  rise.y = view_->y - kRise;
  rise.onComplete = [this] {
    rt::TweenVars fade;
    fade.y = view_->y - kFadeRise;
    fade.alpha = 0;
    motion_.tween(view_->ptr(), kFadeSeconds, std::move(fade));
  };
  motion_.tween(view_->ptr(), kRiseSeconds, std::move(rise));
}
