#pragma once
// Sideways dragging and flinging of a home panorama (room, courtyard, back mountain),
// and the test that tells a tap from a drag. One instance per scene, kept for the run.
//
// A press on the scene starts a gesture; while it may drag, the scene follows the
// touch every frame, its x kept in [-width, 0]. The release, anywhere on the screen,
// flings the scene by 18 times the last frame's movement and decides `isTuo`: more than
// 10 units sideways was a drag. The stage hears the release before the button under the
// finger hears its click, so every tap handler sees the flag of its own gesture.
#include <functional>
#include <memory>

#include "platform/Display.h"
#include "platform/Scope.h"
#include "platform/Tween.h"

class SceneDrag {
 public:
  static constexpr double kTapSlop = 10;       // sideways units a tap may move
  static constexpr double kFling = 18;         // release speed -> fling distance
  static constexpr double kFlingSeconds = 0.6;

  explicit SceneDrag(double width) : width(width) {}
  SceneDrag(const SceneDrag&) = delete;
  SceneDrag& operator=(const SceneDrag&) = delete;

  // Listens for presses on `scene` (for the scene's whole life) and moves its x.
  void attach(rt::DisplayObject& scene);
  // The press handler reacts only while enabled (the scene's show turns it on, close off).
  // Turning it off also ends a running gesture and a running fling.
  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  // Asked at each press: false keeps the scene still for this gesture (the room while its
  // guide holds it, the courtyard when the press is on a coin). The tap test still runs.
  std::function<bool(const rt::MouseEvent&)> canDrag;

  // Stops following the touch and any fling of the scene's x, where they stand.
  void stop();
  bool following() const { return following_; }

  // The drag state, as the scenes and their tests read it.
  double width;
  double downX = 0;
  double nowMoveX = 0;
  double speedX = 0;
  double tuoX = 0;
  bool isTuo = false;

 private:
  void press(const rt::MouseEvent& e);
  void step();
  void release(double stageX);

  rt::DisplayObject* scene_ = nullptr;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  rt::Scope gesture_;  // the frame and release listeners of the current gesture
  rt::TweenId fling_ = 0;
  bool enabled_ = false;
  bool following_ = false;
};
