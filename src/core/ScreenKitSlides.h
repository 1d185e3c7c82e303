#pragma once
// The screen kit's slide-in from the other two sides: from 20 units below its rest, and
// from 20 units left of it (0.5 s, strong out), as ScreenKit::slideIn slides from above.
#include "platform/Display.h"
#include "platform/Scope.h"
#include "platform/Tween.h"

namespace ScreenKit {

rt::TweenId slideInFromBelow(rt::Scope& scope, rt::DisplayObject& obj, double restY);
rt::TweenId slideInFromLeft(rt::Scope& scope, rt::DisplayObject& obj, double restX);

}  // namespace ScreenKit
