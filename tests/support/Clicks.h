#pragma once
// Click sounds: whether a tap on a control plays anything, and clearing away what the tap
// opened so that the next control can be tried.
#include <gtest/gtest.h>

#include <string>

#include "core/DianJiBangZhu.h"
#include "core/TiShi.h"
#include "platform/Display.h"
#include "support/Harness.h"
#include "utils/GameGlobals.h"

namespace testing_support {

// Taps the control and tells whether the tap played a sound. A control that cannot be
// tapped fails the calling test.
inline bool tapSounds(TestApp& app, rt::DisplayObject* control, const std::string& name = "") {
  const size_t before = app.audio().log.size();
  EXPECT_TRUE(control && app.tapObject(control)) << name;
  return app.audio().log.size() > before;
}

// Answers whatever message box is up (Cancel where it asks, else OK) and takes a help page away.
inline void dismissBoxAndHelp(TestApp& app) {
  for (int i = 0; i < 3 && TiShi::getInstance().isOpen(); ++i) {
    app.advance(600);
    auto* no = rt::findByPath(GameGlobals::top.get(), "YXTS_MC/mcc/no_bt");
    app.tap(TestApp::shown(no) ? "YXTS_MC/mcc/no_bt" : "YXTS_MC/mcc/yes_bt", GameGlobals::top.get());
  }
  if (auto help = DianJiBangZhu::getInstance().view()) help->removeFromParent();
}

}  // namespace testing_support
