#pragma once
// The guide-step overlay: one numbered full-screen picture (steps 3 and 5 to 25) that
// points at the control to use next. A tap on its close control removes it and
// dispatches GameEvent CLOSE; whoever showed the step listens for that and runs the
// next move of its chain. Showing another step while one shows only changes the
// picture, and the next tap closes it once for every listener waiting.
#include <memory>

#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class YinDao2 : public rt::EventDispatcher {
 public:
  static YinDao2& getInstance();

  // Shows step `n` on `mc`; a number that names no step picture is refused (false).
  bool show(rt::DisplayObjectContainer& mc, int n);

  // The overlay keeps the vertical position the last caller gave it, but for a step that
  // rings a spot of a scene (ringsScene): that one follows the scene's stretch on a tall
  // screen, so that its ring lies on the spot.
  void setY(double y) { root_->y = y; }
  double y() const { return root_->y; }

  bool isShowing() const { return root_->parent() != nullptr; }
  int step() const { return root_->currentFrame(); }
  std::shared_ptr<rt::MovieClip> view() const { return root_; }

  static bool isStep(int n) { return n == 3 || (n >= 5 && n <= 25); }
  // The steps whose rings point at a spot of a scene's background (the room's, the
  // courtyard's, the mountain's), not at the HUD or a screen over the scene.
  static bool ringsScene(int n) { return n == 3 || n == 5 || n == 16 || n == 18 || n == 20 || n == 21; }

 private:
  YinDao2();
  template <class T>
  friend T& rt::instanceOf();

  void clickClose();

  std::shared_ptr<rt::MovieClip> root_;
  rt::Sprite* close_mc_ = nullptr;
  rt::Scope open_;
};
