/*
 * Moves a scene by its x in three phases: a press records where the touch took hold, a step per
 * frame follows the touch and measures its speed, and the release turns that speed into a tween.
 * The gesture's listeners and the fling are tracked separately because the fling starts when the
 * gesture has ended.
 */
#include "entry/SceneDrag.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"

void SceneDrag::attach(rt::DisplayObject& scene) {
  scene_ = &scene;
  scene.on<rt::MouseEvent>(
      rt::MouseEvent::MOUSE_DOWN, [this](rt::MouseEvent& e) { press(e); }, alive_);
}

void SceneDrag::setEnabled(bool on) {
  enabled_ = on;
  if (!on) stop();
}

void SceneDrag::stop() {
  gesture_.clear();
  following_ = false;
  if (fling_) rt::Tween::kill(fling_);
  fling_ = 0;
}

void SceneDrag::press(const rt::MouseEvent& e) {
  double stageX = e.stageX;
  if (!enabled_ || !scene_) return;
  gesture_.clear();
  following_ = false;
  tuoX = stageX;
  // The release is heard on the stage, so that it counts wherever the finger lifts.
  rt::Stage& stage = rt::Runtime::get().stage();
  gesture_.on<rt::MouseEvent>(stage, rt::MouseEvent::MOUSE_UP, [this](rt::MouseEvent& e) { release(e.stageX); });

  if (canDrag && !canDrag(e)) return;
  // The distance from the scene's origin to the touch. With the scene at -200 and a touch at 300
  // it is 500, so moving the touch to 250 puts the scene at -250.
  downX = stageX - scene_->x;
  nowMoveX = stageX;
  // A release before the first frame step then flings by nothing instead of reusing the last
  // gesture's speed.
  speedX = 0;
  if (fling_) rt::Tween::kill(fling_);
  fling_ = 0;
  following_ = true;
  gesture_.listen(*scene_, rt::Event::ENTER_FRAME, [this](rt::Event&) { step(); });
}

void SceneDrag::step() {
  if (!following_ || !scene_) return;
  double touchX = rt::Runtime::get().mousePosition().x;
  double nx = std::clamp(touchX - downX, -width, 0.0);
  speedX = touchX - nowMoveX;
  nowMoveX = touchX;
  scene_->x = nx;
}

void SceneDrag::release(double stageX) {
  // Saved before the reset below, since the tap test runs for every gesture but the fling only for
  // one that was dragging.
  bool wasFollowing = following_;
  gesture_.clear();
  following_ = false;
  isTuo = std::fabs(stageX - tuoX) > kTapSlop;
  if (!wasFollowing || !scene_) return;
  // A scene at -300 whose touch last moved -10 aims for -480, or stops at -width if that comes
  // first.
  double target = std::clamp(scene_->x + speedX * kFling, -width, 0.0);
  fling_ = rt::tween(scene_->ptr()).x(target).ease(rt::Ease::RegularOut).over(kFlingSeconds);
}
