#pragma once
// Frames chosen by a server value: a value outside the clip's frames shows the
// clip's neutral frame instead of a frame the art does not have.
#include "platform/Display.h"

inline void petFrame(rt::MovieClip& mc, long long frame, int outside = 1) {
  mc.gotoAndStop(frame >= 1 && frame <= mc.totalFrames() ? static_cast<int>(frame) : outside);
}
