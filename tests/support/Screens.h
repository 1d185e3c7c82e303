#pragma once
// Helpers for screen tests: the UI library loaded straight from the source tree's
// symbol files, the three display layers on the stage, and small readers of the tree.
#include "platform/SourceTree.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/LoadSwf.h"
#include "platform/Display.h"
#include "support/Assets.h"
#include "support/Harness.h"
#include "support/RecordingAppShell.h"
#include "utils/GameGlobals.h"

namespace testing_support {

// Adds every symbol file under ui/myUI to the libraries (no frames need to pass). The
// files are read once per process and their parse is kept (support/Assets.h).
inline void loadUiSymbols() {
  auto& lib = LoadSwf::Instance().library();
  for (const auto& [name, text] : uiSymbolFiles()) lib.addSymbolFile(name, text);
}

// The layers as the main class adds them at start: bottom, middle, top (front-most last).
inline void addLayers() {
  auto& stage = rt::Runtime::get().stage();
  GameGlobals::bottom = std::make_shared<rt::Sprite>();
  GameGlobals::middle = std::make_shared<rt::Sprite>();
  GameGlobals::top = std::make_shared<rt::Sprite>();
  GameGlobals::bottom->name = "bottom";
  GameGlobals::middle->name = "middle";
  GameGlobals::top->name = "top";
  stage.addChild(GameGlobals::bottom);
  stage.addChild(GameGlobals::middle);
  stage.addChild(GameGlobals::top);
}

// The layout metrics of the stage's screen size (GameGlobals::myScale, topY, bottomY,
// fullHeight, gapHeight), as the main object sets them when it starts.
void fitLayoutToScreen();

// A harness test with the UI symbols and the layers in place.
class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() {
    loadUiSymbols();
    addLayers();
  }
  // Lets every running tween and delayed call of `ms` pass, frame by frame.
  void run(double ms) { app.advance(ms); }
  rt::Sprite& top() { return *GameGlobals::top; }

  TestApp app;
  RecordingAppShell appShell;  // what the screens ask of the app shell
};

// The message box's path under the top layer, for taps.
inline std::string tishi(const std::string& child) { return "top/YXTS_MC/mcc/" + child; }

}  // namespace testing_support
