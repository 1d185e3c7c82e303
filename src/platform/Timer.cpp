/*
 * Repeats by chaining single scheduled calls on the runtime's clock: each tick arms the next one
 * before its handlers run. A nonzero scheduled_ means a call is pending, and stop() and the
 * destructor cancel by it.
 */
#include "platform/Timer.h"

namespace rt {

Timer::~Timer() {
  if (scheduled_) Runtime::get().cancel(scheduled_);
}

void Timer::start() {
  if (scheduled_) return;
  if (repeatCount > 0 && count_ >= repeatCount) return;
  arm();
}

void Timer::arm() {
  // The pending call holds only a weak pointer, so it does not keep the timer alive.
  std::weak_ptr<EventDispatcher> self = weak_from_this();
  scheduled_ = Runtime::get().schedule(delay_, [self] {
    if (auto sp = self.lock()) static_cast<Timer*>(sp.get())->fire();
  });
}

void Timer::fire() {
  scheduled_ = 0;
  ++count_;
  bool done = repeatCount > 0 && count_ >= repeatCount;
  if (!done) arm();  // re-armed first so that a handler's stop() wins
  // Keeps the timer alive if a handler drops the last outside reference.
  auto keep = shared_from_this();
  Event tick(Event::TIMER);
  dispatchEvent(tick);
  if (done) {
    Event complete(Event::TIMER_COMPLETE);
    dispatchEvent(complete);
  }
}

void Timer::stop() {
  if (!scheduled_) return;
  Runtime::get().cancel(scheduled_);
  scheduled_ = 0;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::setDelay(double ms) {
  delay_ = ms;
  if (scheduled_) {
    stop();
    arm();
  }
}

TimerId setTimeout(std::function<void()> fn, double delayMs) { return Runtime::get().schedule(delayMs, std::move(fn)); }
void clearTimeout(TimerId id) { Runtime::get().cancel(id); }

}  // namespace rt
