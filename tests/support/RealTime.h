#pragma once
// For tests of the real backends: the frame loop run with real time passing, until a
// condition holds or a deadline (generous: it only matters when the test fails).
#include <chrono>
#include <thread>

#include "platform/Runtime.h"

namespace testing_support {

template <class Pred>
bool pumpUntil(Pred done, int timeoutMs = 12000) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    rt::Runtime::get().advance(34);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testing_support
