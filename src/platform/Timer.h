#pragma once
// Repeating and one-shot timers (ms) and delayed calls, on the runtime's clock.
#include <functional>
#include <memory>

#include "platform/Events.h"
#include "platform/Runtime.h"

namespace rt {

// Dispatches Event::TIMER every `delay` ms while running, and Event::TIMER_COMPLETE
// after `repeatCount` ticks (0 = forever). Destroying it stops it.
class Timer : public EventDispatcher {
 public:
  static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0) {
    return std::shared_ptr<Timer>(new Timer(delayMs, repeatCount));
  }
  ~Timer() override;
  void start();
  void stop();
  void reset();  // stops and sets the count back to 0
  bool running() const { return scheduled_ != 0; }
  int currentCount() const { return count_; }
  double delay() const { return delay_; }
  void setDelay(double ms);
  int repeatCount = 0;

 private:
  Timer(double delayMs, int repeatCount) : repeatCount(repeatCount), delay_(delayMs) {}
  void arm();
  void fire();
  double delay_;
  int count_ = 0;
  TimerId scheduled_ = 0;
};

// One-shot delayed call; returns an id for clearTimeout.
TimerId setTimeout(std::function<void()> fn, double delayMs);
void clearTimeout(TimerId id);

}  // namespace rt
