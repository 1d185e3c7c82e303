#pragma once
// A martial screen on a signed-in client: its controls by path under its symbol, taps
// through the stage, and the message box it answers with.
#include <functional>
#include <string>
#include <utility>

#include "entry/scene_fixture.h"
#include "platform/Display.h"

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
  std::string boxText() {
    return static_cast<rt::TextField*>(rt::findByPath(GameGlobals::top.get(), "YXTS_MC/mcc/show_txt"))->text();
  }

 private:
  std::function<rt::DisplayObject*()> screen_;
  std::string symbol_;
};

}  // namespace martial_test
