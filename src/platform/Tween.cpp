/*
 * Animates up to six numeric properties of display objects on the runtime's clock. Tween::to and
 * Tween::from register a shared state in three places: the full list, by id and by target.
 * Runtime::updateTweens then begins, advances and finishes them. Killing or replacing a tween only
 * marks it dead; the end of an update removes it from all three, so callbacks can kill tweens
 * while the update is looping.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/Scope.h"

namespace rt {

namespace {
TweenId g_nextTween = 1;
constexpr double kPi = 3.14159265358979323846;

// Four parabolas joined where each reaches 1. The first ends at t = 1/2.75 with 7.5625 / 2.75² =
// 1; the second is lowest, at 0.75, when t = 1.5/2.75.
double bounceOut(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}

// The index 0 to 5 means the same property here, in setProp, in target and in the switch of
// Tween::from, so change all four together, along with the loops that count to 6.
double getProp(const DisplayObject* o, int i) {
  switch (i) {
    case 0: return o->x;
    case 1: return o->y;
    case 2: return o->alpha;
    case 3: return o->scaleX;
    case 4: return o->scaleY;
    default: return o->rotation;
  }
}
void setProp(DisplayObject* o, int i, double v) {
  switch (i) {
    case 0: o->x = v; break;
    case 1: o->y = v; break;
    case 2: o->alpha = v; break;
    case 3: o->scaleX = v; break;
    case 4: o->scaleY = v; break;
    default: o->rotation = v; break;
  }
}
std::optional<double> target(const TweenVars& v, int i) {
  switch (i) {
    case 0: return v.x;
    case 1: return v.y;
    case 2: return v.alpha;
    case 3: return v.scaleX;
    case 4: return v.scaleY;
    default: return v.rotation;
  }
}

// A tween that begins takes its properties over from older tweens of the same object.
void overwrite(TweenState& fresh) {
  auto& index = Runtime::get().tweens().byTarget;
  auto it = index.find(fresh.raw);
  if (it == index.end()) return;
  for (auto& t : it->second) {
    if (t.get() == &fresh || t->dead || t->target.expired()) continue;
    bool any = false;
    for (int i = 0; i < 6; ++i) {
      if (fresh.has[i] && t->has[i]) t->has[i] = false;
      any = any || t->has[i];
    }
    // An older tween of x and alpha that loses x goes on with alpha. One left with nothing dies
    // without onComplete, unless it is still waiting for its delay: then it stays and its
    // callbacks still run.
    if (!any && t->begun) t->dead = true;
  }
}

void begin(TweenState& t) {
  t.begun = true;
  // Start values are read here and not when the tween is made, so a delayed tween starts from
  // wherever the object is by then.
  for (int i = 0; i < 6; ++i)
    if (t.has[i]) t.from[i] = getProp(t.raw, i);
  overwrite(t);
}
}  // namespace

// Progress is clamped to 0..1 but the result is not: the Back and Elastic curves overshoot. BackIn
// at 0.5 gives about -0.088, briefly moving the property away from its goal.
double applyEase(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  const double s = 1.70158;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::RegularIn: return t * t;
    case Ease::RegularOut: return t * (2 - t);
    case Ease::RegularInOut: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::StrongIn: return t * t * t * t * t;
    case Ease::StrongOut: {
      double u = t - 1;
      return u * u * u * u * u + 1;
    }
    case Ease::StrongInOut: {
      if (t < 0.5) return 16 * t * t * t * t * t;
      double u = 2 * t - 2;
      return 0.5 * (u * u * u * u * u + 2);
    }
    case Ease::BackIn: return t * t * ((s + 1) * t - s);
    case Ease::BackOut: {
      double u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::BackInOut: {
      double s2 = s * 1.525;
      double u = t * 2;
      if (u < 1) return 0.5 * (u * u * ((s2 + 1) * u - s2));
      u -= 2;
      return 0.5 * (u * u * ((s2 + 1) * u + s2) + 2);
    }
    case Ease::ElasticIn: {
      // The ends are returned exactly, as the formula would give about -0.0005 at t = 0.
      if (t == 0 || t == 1) return t;
      double p = 0.3;
      double u = t - 1;
      return -(std::pow(2, 10 * u) * std::sin((u - p / 4) * (2 * kPi) / p));
    }
    case Ease::ElasticOut: {
      if (t == 0 || t == 1) return t;
      double p = 0.3;
      return std::pow(2, -10 * t) * std::sin((t - p / 4) * (2 * kPi) / p) + 1;
    }
    case Ease::ElasticInOut: {
      if (t == 0 || t == 1) return t;
      double p = 0.45;
      double u = t * 2 - 1;
      if (u < 0) return -0.5 * (std::pow(2, 10 * u) * std::sin((u - p / 4) * (2 * kPi) / p));
      return std::pow(2, -10 * u) * std::sin((u - p / 4) * (2 * kPi) / p) * 0.5 + 1;
    }
    case Ease::BounceOut: return bounceOut(t);
  }
  return t;
}

TweenId Tween::to(const DisplayObjectPtr& obj, double seconds, TweenVars vars) {
  if (!obj) return 0;
  auto& rtm = Runtime::get();
  auto t = std::make_shared<TweenState>();
  t->id = g_nextTween++;
  t->target = obj->weak_from_this();
  t->raw = obj.get();
  t->durationMs = std::max(0.0, seconds * 1000);
  t->startAt = rtm.now() + std::max(0.0, vars.delay * 1000);
  // Must come before vars is moved from on the next line.
  for (int i = 0; i < 6; ++i) t->has[i] = target(vars, i).has_value();
  t->vars = std::move(vars);
  auto& reg = rtm.tweens();
  reg.all.push_back(t);
  reg.byId[t->id] = t;
  reg.byTarget[t->raw].push_back(t);
  if (t->vars.delay <= 0) begin(*t);
  return t->id;
}

TweenId Tween::from(const DisplayObjectPtr& obj, double seconds, TweenVars vars) {
  if (!obj) return 0;
  TweenVars back = vars;
  // The given values are applied at once, even with a delay, and the current ones become the goal.
  // With x at 100 and a given x of 0, the object jumps to 0 and tweens back to 100.
  for (int i = 0; i < 6; ++i) {
    auto v = target(vars, i);
    if (!v) continue;
    double cur = getProp(obj.get(), i);
    setProp(obj.get(), i, *v);
    switch (i) {
      case 0: back.x = cur; break;
      case 1: back.y = cur; break;
      case 2: back.alpha = cur; break;
      case 3: back.scaleX = cur; break;
      case 4: back.scaleY = cur; break;
      default: back.rotation = cur; break;
    }
  }
  return to(obj, seconds, std::move(back));
}

TweenId TweenOptions::over(double seconds) {
  TweenId id = from_ ? Tween::from(target_, seconds, std::move(vars_)) : Tween::to(target_, seconds, std::move(vars_));
  if (scope_) scope_->ownTween(id);
  return id;
}

void Tween::kill(TweenId id) {
  auto& byId = Runtime::get().tweens().byId;
  auto it = byId.find(id);
  if (it != byId.end()) it->second->dead = true;
}

void Tween::killTweensOf(const DisplayObject* obj) {
  auto& index = Runtime::get().tweens().byTarget;
  auto it = index.find(obj);
  if (it == index.end()) return;
  for (auto& t : it->second) t->dead = true;
}

bool Tween::isTweening(const DisplayObject* obj) {
  auto& index = Runtime::get().tweens().byTarget;
  auto it = index.find(obj);
  if (it == index.end()) return false;
  // The key is a bare address that a new object may reuse, so tweens whose target is gone do not
  // count. Those still waiting for their delay do.
  for (auto& t : it->second)
    if (!t->dead && !t->target.expired()) return true;
  return false;
}

size_t Tween::activeCount() {
  size_t n = 0;
  for (auto& t : Runtime::get().tweens().all)
    if (!t->dead && !t->target.expired()) ++n;
  return n;
}

void Runtime::updateTweens() {
  // Callbacks may add tweens to the list, so the loop walks a copy; new ones first advance at the
  // next update.
  auto copy = tweens_.all;
  for (auto& t : copy) {
    if (t->dead) continue;
    // Holds the object through the callbacks, since the properties are written through the raw
    // pointer.
    auto keep = t->target.lock();
    if (!keep) {
      t->dead = true;
      continue;
    }
    if (now_ < t->startAt) continue;
    if (!t->begun) begin(*t);
    // A zero duration finishes at once. For 500 ms started at 1000, now 1250 gives p = 0.5;
    // RegularOut makes k 0.75, so 0 to 200 stands at 150.
    double p = t->durationMs <= 0 ? 1.0 : std::min(1.0, (now_ - t->startAt) / t->durationMs);
    double k = applyEase(t->vars.ease, p);
    for (int i = 0; i < 6; ++i) {
      if (!t->has[i]) continue;
      auto to = target(t->vars, i);
      setProp(t->raw, i, t->from[i] + (*to - t->from[i]) * k);
    }
    if (t->vars.onUpdate) t->vars.onUpdate();
    // Checked again because onUpdate may have killed the tween. It is marked dead before
    // onComplete, so the callback no longer sees it as active.
    if (p >= 1 && !t->dead) {
      t->dead = true;
      if (t->vars.onComplete) {
        auto fn = t->vars.onComplete;
        fn();
      }
    }
  }
  bool anyDead = false;
  for (auto& t : tweens_.all) anyDead = anyDead || t->dead;
  if (!anyDead) return;
  for (auto& t : tweens_.all) {
    if (!t->dead) continue;
    tweens_.byId.erase(t->id);
    auto it = tweens_.byTarget.find(t->raw);
    // One pass drops all dead tweens of a target, so a later one may find the entry already
    // erased.
    if (it == tweens_.byTarget.end()) continue;
    std::erase_if(it->second, [](const std::shared_ptr<TweenState>& x) { return x->dead; });
    if (it->second.empty()) tweens_.byTarget.erase(it);
  }
  std::erase_if(tweens_.all, [](const std::shared_ptr<TweenState>& t) { return t->dead; });
}

}  // namespace rt
