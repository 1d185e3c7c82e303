#pragma once
// The runtime's random source scripted: the given draws in order, then 0.
#include <deque>
#include <memory>

#include "platform/Runtime.h"

namespace testing_support {

inline void queueRandoms(rt::Runtime& runtime, std::deque<double> values) {
  auto q = std::make_shared<std::deque<double>>(std::move(values));
  runtime.setRandomSource([q] {
    if (q->empty()) return 0.0;
    double v = q->front();
    q->pop_front();
    return v;
  });
}

}  // namespace testing_support
