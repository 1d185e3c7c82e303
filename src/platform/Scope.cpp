/*
 * Records the handles of listeners, delays, timers and tweens as they start, so that clear() can
 * release them kind by kind and then replace the token that guarded callbacks watch.
 */
#include "platform/Scope.h"

namespace rt {

ListenerId Scope::listen(EventDispatcher& d, const std::string& type, Listener fn) {
  ListenerId id = d.addEventListener(type, std::move(fn), token_);
  listeners_.emplace_back(d.weak_from_this(), id);
  return id;
}

TimerId Scope::delay(double ms, std::function<void()> fn) {
  // Held weakly, so a pending call does not keep the token alive and finds it gone once clear()
  // has replaced it.
  std::weak_ptr<int> alive = token_;
  TimerId id = Runtime::get().schedule(ms, [alive, fn = std::move(fn)] {
    if (alive.lock()) fn();
  });
  delays_.push_back(id);
  return id;
}

void Scope::own(std::shared_ptr<Timer> timer) {
  if (timer) timers_.push_back(std::move(timer));
}

void Scope::ownTween(TweenId id) {
  if (id) tweens_.push_back(id);
}

void Scope::clear() {
  for (auto& [w, id] : listeners_)
    if (auto d = w.lock()) d->removeEventListener(id);
  listeners_.clear();
  for (TimerId id : delays_) Runtime::get().cancel(id);
  delays_.clear();
  for (auto& t : timers_) t->stop();
  timers_.clear();
  for (TweenId id : tweens_) Tween::kill(id);
  tweens_.clear();
  token_ = std::make_shared<int>(0);  // callbacks guarded by the old open die here
}

}  // namespace rt
