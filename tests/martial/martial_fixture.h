#pragma once
// A martial screen on a signed-in client: its controls by path under its symbol, taps
// through the stage, and the message box it answers with.
#include <functional>
#include <string>
#include <utility>

#include "core/DianJiBangZhu.h"
#include "core/TiShi.h"
#include "entry/scene_fixture.h"
#include "platform/Display.h"
#include "support/Clicks.h"

namespace martial_test {

class MartialScreenTest : public scene_test::HomeSceneTest {
 protected:
  // `screen` is asked for once the client runs: the screens are made on first use.
  MartialScreenTest(std::function<rt::DisplayObject*()> screen, std::string symbol)
      : screen_(std::move(screen)), symbol_(std::move(symbol)) {}

  rt::DisplayObject* obj(const std::string& path) { return rt::findByPath(screen_(), symbol_ + "/" + path); }
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(obj(path))->text(); }
  int frame(const std::string& path) { return static_cast<rt::MovieClip*>(obj(path))->currentFrame(); }
  bool tapIn(const std::string& path) {
    bool ok = app.tapObject(obj(path));
    app.advance(600);
    return ok;
  }
  bool tapBox(const std::string& bt) {
    bool ok = app.tap("YXTS_MC/mcc/" + bt, GameGlobals::top.get());
    app.advance(600);
    return ok;
  }
  // Answers whatever box is up: Cancel where it asks, else OK.
  void dismissBox() {
    testing_support::dismissBoxAndHelp(app);
    app.advance(600);
  }
  // Whether a tap on the control plays a sound; whatever it opens (a box, a help page) goes.
  bool clicks(const std::string& path) {
    const bool played = testing_support::tapSounds(app, obj(path), path);
    app.advance(600);
    dismissBox();
    return played;
  }
  // A tab tapped and the screen closed inside its slide, then opened again: the tapped tab
  // stands out on frame 2 and the `tabs` others stand back on frame 1.
  void expectTabsPlacedAfterAClosedSlide(int tabs, int tapped, const std::function<void()>& open) {
    open();
    ASSERT_TRUE(app.tapObject(obj("jm_" + std::to_string(tapped))));
    app.advance(100);
    ASSERT_TRUE(app.tapObject(obj("back")));
    open();
    for (int n = 1; n <= tabs; ++n) {
      SCOPED_TRACE(n);
      const std::string tab = "jm_" + std::to_string(n);
      EXPECT_EQ(obj(tab)->x, n == tapped ? -3 : -27);
      EXPECT_EQ(frame(tab), n == tapped ? 2 : 1);
    }
  }
  std::string boxText() {
    return static_cast<rt::TextField*>(rt::findByPath(GameGlobals::top.get(), "YXTS_MC/mcc/show_txt"))->text();
  }

 private:
  std::function<rt::DisplayObject*()> screen_;
  std::string symbol_;
};

}  // namespace martial_test
