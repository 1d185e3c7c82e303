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

class Scope;

// A tween's options built by name, then started by over(seconds):
//   rt::tween(obj).y(0).alpha(1).ease(rt::Ease::StrongOut).then(done).over(0.5);
// in(scope) makes the tween part of an open, so that the scope's clear() cancels it;
// fromValues() sets the named values now and tweens back to the current ones.
class TweenOptions {
 public:
  explicit TweenOptions(DisplayObjectPtr target) : target_(std::move(target)) {}
  TweenOptions& x(double v) { vars_.x = v; return *this; }
  TweenOptions& y(double v) { vars_.y = v; return *this; }
  TweenOptions& alpha(double v) { vars_.alpha = v; return *this; }
  TweenOptions& scaleX(double v) { vars_.scaleX = v; return *this; }
  TweenOptions& scaleY(double v) { vars_.scaleY = v; return *this; }
  TweenOptions& scale(double v) { vars_.scaleX = v; vars_.scaleY = v; return *this; }
  TweenOptions& rotation(double v) { vars_.rotation = v; return *this; }
  TweenOptions& ease(Ease e) { vars_.ease = e; return *this; }
  TweenOptions& delay(double seconds) { vars_.delay = seconds; return *this; }
  TweenOptions& onUpdate(std::function<void()> fn) { vars_.onUpdate = std::move(fn); return *this; }
  TweenOptions& then(std::function<void()> fn) { vars_.onComplete = std::move(fn); return *this; }
  TweenOptions& in(Scope& scope) { scope_ = &scope; return *this; }
  TweenOptions& fromValues() { from_ = true; return *this; }
  // Starts the tween; 0 (and nothing runs) for a missing target.
  TweenId over(double seconds);

 private:
  DisplayObjectPtr target_;
  TweenVars vars_;
  Scope* scope_ = nullptr;
  bool from_ = false;
};

inline TweenOptions tween(DisplayObjectPtr target) { return TweenOptions(std::move(target)); }

}  // namespace rt
