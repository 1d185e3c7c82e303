#pragma once
// The manual and the strategy guide show their text on one tall page that the player
// drags up and down inside a fixed window.
#include "platform/Display.h"
#include "platform/Scope.h"

namespace manual_page {

constexpr double kPageX = 153;
constexpr double kPageTop = 103;
constexpr double kPageFoot = 910;
constexpr double kDragHeight = 827;  // a page no taller than the window does not move

// Starts dragging `page` vertically within the window, until the next release anywhere.
void pressPage(rt::MovieClip* page, rt::Scope& drag);

}  // namespace manual_page
