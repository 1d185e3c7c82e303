#pragma once
// Click sounds heard in a test: how many times a tap played a given sound, whether a tap on a
// control plays anything, and clearing away what the tap opened so that the next control can
// be tried. The silent audio logs a sound only when it knows it, so a counter first makes the
// sound known, then counts its plays in the log.
#include <gtest/gtest.h>

#include <string>

#include "core/DianJiBangZhu.h"
#include "core/TiShi.h"
#include "platform/Display.h"
#include "support/Harness.h"
#include "utils/GameGlobals.h"

namespace testing_support {

class Clicks {
 public:
  explicit Clicks(TestApp& app, const std::string& sound = "sound_dj1") : app_(app), play_("play " + sound + "@") {
    app_.audio().lengths[sound] = 100;
  }
  // Plays of the sound so far.
  size_t count() const {
    size_t n = 0;
    for (const std::string& line : app_.audio().log) n += line.rfind(play_, 0) == 0;
    return n;
  }
  // Taps the named object and answers how many times the sound played for it.
  size_t tap(const std::string& path) {
    const size_t before = count();
    if (!app_.tap(path)) return static_cast<size_t>(-1);
    return count() - before;
  }

 private:
  TestApp& app_;
  std::string play_;
};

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
