/*
 * Starts an object 20 units off its rest position and tweens it back, and attaches tap handlers to
 * buttons. Tweens and listeners go into the scope the caller passes. The two public wiring calls
 * share one helper and differ only in its sound flag.
 */
#include "core/ScreenKit.h"


#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace ScreenKit {

namespace {
constexpr double kTallScale = 1.8;
constexpr double kTallArtHeight = 1138;

rt::ListenerId wire(rt::Scope& scope, rt::EventDispatcher& button, std::function<void()> handler, TapFilter unless,
                    bool sound) {
  return scope.listen(button, rt::MouseEvent::CLICK,
                      [handler = std::move(handler), unless = std::move(unless), sound](rt::Event&) {
                        // The filter is asked at each tap, ahead of the sound, so a rejected tap
                        // is silent too; an empty filter lets every tap through.
                        if (unless && unless()) return;
                        if (sound) clickSound();
                        handler();
                      });
}
}  // namespace

rt::TweenId slideIn(rt::Scope& scope, rt::DisplayObject& obj, double restY) {
  obj.y = restY - kSlideRise;
  return rt::tween(obj.ptr()).y(restY).ease(rt::Ease::StrongOut).in(scope).over(kSlideSeconds);
}

rt::TweenId slideInFromBelow(rt::Scope& scope, rt::DisplayObject& obj, double restY) {
  obj.y = restY + kSlideRise;
  return rt::tween(obj.ptr()).y(restY).ease(rt::Ease::StrongOut).in(scope).over(kSlideSeconds);
}

rt::TweenId slideInFromLeft(rt::Scope& scope, rt::DisplayObject& obj, double restX) {
  obj.x = restX - kSlideRise;
  return rt::tween(obj.ptr()).x(restX).ease(rt::Ease::StrongOut).in(scope).over(kSlideSeconds);
}

rt::ListenerId wireClick(rt::Scope& scope, rt::EventDispatcher& button, std::function<void()> handler,
                         TapFilter unless) {
  return wire(scope, button, std::move(handler), std::move(unless), true);
}

rt::ListenerId wireSilent(rt::Scope& scope, rt::EventDispatcher& button, std::function<void()> handler,
                          TapFilter unless) {
  return wire(scope, button, std::move(handler), std::move(unless), false);
}

void clickSound() { GameSound::playOnceSound("sound_dj1", 0.5); }

void stretchTall(rt::DisplayObject& bg) {
  // A scale of exactly 1.8 changes nothing. With a full height of 1280, scaleY becomes 1280 /
  // 1138, about 1.125. y is shifted from its current value, so a repeat call without resetting y
  // moves bg up again.
  if (GameGlobals::myScale <= kTallScale) return;
  bg.scaleY = GameGlobals::fullHeight / kTallArtHeight;
  bg.y -= GameGlobals::gapHeight / 2;
}

}  // namespace ScreenKit
