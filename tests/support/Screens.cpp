/*
 * Derives the layout metrics from the stage's current size and stores them in GameGlobals; a later
 * change of size needs another call.
 */
#include "support/Screens.h"

#include "core/QingLuo.h"

namespace testing_support {

void fitLayoutToScreen() {
  const rt::Stage& stage = rt::Runtime::get().stage();
  const ScreenFit f = ScreenFit::of(stage.fullScreenWidth(), stage.fullScreenHeight());
  GameGlobals::myScale = f.myScale;
  GameGlobals::fullHeight = f.fullHeight;
  GameGlobals::topY = f.topY;
  GameGlobals::bottomY = f.bottomY;
  GameGlobals::gapHeight = f.gapHeight;
}

}  // namespace testing_support
