#pragma once
// The record the lifetime tests list their screens in, and the one check they hold each
// screen to: opened, it stands on the stage; closed by its own control, it is off the
// stage and no listener, timer or tween it started is left.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/Tween.h"
#include "support/Harness.h"

namespace testing_support {

// An opening or a closing, written with or without the app it drives.
struct LifetimeStep {
  std::function<void(TestApp&)> run;
  template <class F>
  LifetimeStep(F f) {  // NOLINT: made from the lambdas of a screen list
    if constexpr (std::is_invocable_v<F&, TestApp&>) run = std::move(f);
    else run = [f = std::move(f)](TestApp&) mutable { f(); };
  }
};

struct LifetimeScreen {
  const char* name;
  std::function<rt::DisplayObject*()> make;  // builds the instance, returns its root
  LifetimeStep open;
  LifetimeStep close;
};

inline void expectNothingOutlivesTheClose(TestApp& app, const std::vector<LifetimeScreen>& screens) {
  for (const LifetimeScreen& s : screens) {
    SCOPED_TRACE(s.name);
    rt::DisplayObject* root = s.make();
    app.advance(100);
    long long listeners = rt::EventDispatcher::liveListenerCount();
    size_t timers = app.rt().scheduledCount();
    s.open.run(app);
    app.advance(700);
    EXPECT_TRUE(root->onStage());
    s.close.run(app);
    app.advance(700);
    EXPECT_FALSE(root->onStage());
    EXPECT_EQ(rt::EventDispatcher::liveListenerCount(), listeners);
    EXPECT_EQ(app.rt().scheduledCount(), timers);
    EXPECT_EQ(rt::Tween::activeCount(), 0u);
  }
}

}  // namespace testing_support
