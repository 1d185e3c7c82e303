#pragma once
// Tweens of x, y, alpha, scaleX, scaleY and rotation with easing curves, a delay, and
// update and end callbacks. A tween belongs to the object it moves: it ends silently
// when that object is gone, and killTweensOf cancels all of an object's tweens.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Display.h"

namespace rt {

enum class Ease {
  Linear,
  RegularIn, RegularOut, RegularInOut,  // quadratic
  StrongIn, StrongOut, StrongInOut,     // quintic
  BackIn, BackOut, BackInOut,
  ElasticIn, ElasticOut, ElasticInOut,
  BounceOut,
};
double applyEase(Ease e, double t);  // t in [0, 1]

struct TweenVars {
  std::optional<double> x, y, alpha, scaleX, scaleY, rotation;
  Ease ease = Ease::Linear;
  double delay = 0;  // seconds
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
};

using TweenId = std::uint64_t;

struct TweenState {
  TweenId id = 0;
  std::weak_ptr<EventDispatcher> target;
  DisplayObject* raw = nullptr;
  double startAt = 0;     // runtime ms when the delay ends
  double durationMs = 0;
  bool begun = false;
  bool dead = false;
  TweenVars vars;
  // [property] -> from value, captured when the tween begins
  double from[6] = {0, 0, 0, 0, 0, 0};
  bool has[6] = {false, false, false, false, false, false};
};

class Tween {
 public:
  // Starts at once (after the delay); seconds like the screens speak of them.
  static TweenId to(const DisplayObjectPtr& target, double seconds, TweenVars vars);
  // Sets the properties now and tweens back to the current values.
  static TweenId from(const DisplayObjectPtr& target, double seconds, TweenVars vars);
  static void kill(TweenId id);
  static void killTweensOf(const DisplayObject* target);
  static bool isTweening(const DisplayObject* target);
  static size_t activeCount();
};

}  // namespace rt
