#pragma once
// One coin place of the courtyard's money tree. A coin is swept up with a finger: it
// rises, fades and stays collected until the tree is redrawn.
#include <memory>

#include "platform/Display.h"
#include "platform/Scope.h"

class TongQian {
 public:
  static constexpr double kRise = 30;
  static constexpr double kRiseSeconds = 0.5;
  static constexpr double kFadeRise = 10;
  static constexpr double kFadeSeconds = 0.3;

  explicit TongQian(rt::DisplayObject* view) : view_(view), restY_(view->y) {}
  TongQian(const TongQian&) = delete;
  TongQian& operator=(const TongQian&) = delete;

  // Back on its branch: not collected, at its resting place, opaque.
  void re();
  // Collected: plays its sound, rises and fades away.
  void getThis();

  bool isGet = false;
  rt::DisplayObject* view() const { return view_; }
  double restY() const { return restY_; }

 private:
  rt::DisplayObject* view_;
  double restY_;
  rt::Scope motion_;  // its rise and fade
};
