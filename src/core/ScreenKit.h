#pragma once
// The one way a screen opens and wires its buttons: the usual slide-in, a tap with the
// client's click sound (or without it, for what is no button), and the stretch of a
// full-height background on a tall screen. Everything started here belongs to the
// screen's per-open scope, so that its close releases it.
#include <functional>

#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Scope.h"
#include "platform/Tween.h"

namespace ScreenKit {

constexpr double kSlideRise = 20;      // units above its rest where the slide starts
constexpr double kSlideSeconds = 0.5;

// Puts obj 20 units above restY and slides it down to restY in 0.5 s, strong out.
rt::TweenId slideIn(rt::Scope& scope, rt::DisplayObject& obj, double restY);
// The same from below (obj starts 20 units under restY) and from the left (20 units left of restX).
rt::TweenId slideInFromBelow(rt::Scope& scope, rt::DisplayObject& obj, double restY);
rt::TweenId slideInFromLeft(rt::Scope& scope, rt::DisplayObject& obj, double restX);

// A tap on button plays the click sound ("sound_dj1" at 0.5), then runs handler, for as
// long as the open of scope lasts. A scene passes `unless` (its drag verdict): a release
// that ends a drag is no tap.
using TapFilter = std::function<bool()>;
rt::ListenerId wireClick(rt::Scope& scope, rt::EventDispatcher& button, std::function<void()> handler,
                         TapFilter unless = {});
// The same without the sound: a control with a sound of its own, a scene's spot, and
// areas that are no button.
rt::ListenerId wireSilent(rt::Scope& scope, rt::EventDispatcher& button, std::function<void()> handler,
                          TapFilter unless = {});
// The click sound, for a tap that reaches its screen otherwise (a list row's GameEvent).
void clickSound();

// On a tall screen (scale above 1.8) a background drawn 1138 high is stretched to the
// full height and moved up by half the gap, so that it covers the screen from top to bottom.
void stretchTall(rt::DisplayObject& bg);

}  // namespace ScreenKit
