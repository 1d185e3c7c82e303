#pragma once
// One per-open scope of handles: everything a screen starts while open (listeners,
// timers, delayed calls, tweens, replies it waits for) is released by clear(), which
// the screen's close calls. A guarded callback that arrives after clear does nothing.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Timer.h"
#include "platform/Tween.h"

namespace rt {

class Scope {
 public:
  Scope() : token_(std::make_shared<int>(0)) {}
  ~Scope() { clear(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  // Listens on a shared-owned dispatcher until clear().
  ListenerId listen(EventDispatcher& d, const std::string& type, Listener fn);
  template <class E, class F>
  ListenerId on(EventDispatcher& d, const std::string& type, F fn) {
    return listen(d, type, [fn = std::move(fn)](Event& e) {
      if (auto* te = dynamic_cast<E*>(&e)) fn(*te);
    });
  }
  TimerId delay(double ms, std::function<void()> fn);
  void own(std::shared_ptr<Timer> timer);  // stopped on clear
  void ownTween(TweenId id);  // killed on clear; rt::tween(obj).in(scope) calls it

  // Wraps a callback so that it runs only while this open lasts. The wrapper takes the
  // arguments the callback takes, and no others (so that what it is given to can ask).
  template <class F>
  auto guard(F fn) {
    return [alive = std::weak_ptr<int>(token_), fn = std::move(fn)](auto&&... args)
               -> decltype(void(std::declval<const F&>()(std::forward<decltype(args)>(args)...))) {
      if (alive.lock()) fn(std::forward<decltype(args)>(args)...);
    };
  }
  std::weak_ptr<void> token() const { return token_; }

  void clear();
  size_t handleCount() const { return listeners_.size() + delays_.size() + timers_.size() + tweens_.size(); }

 private:
  std::shared_ptr<int> token_;
  std::vector<std::pair<std::weak_ptr<EventDispatcher>, ListenerId>> listeners_;
  std::vector<TimerId> delays_;
  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<TweenId> tweens_;
};

}  // namespace rt
