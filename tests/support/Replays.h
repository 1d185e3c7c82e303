#pragma once
// Plays an open fight replay to its end as a player would: skip, then leave the result panel,
// for as many fights as a chain holds.
#include <gtest/gtest.h>

#include "events/PiKi.h"
#include "support/Harness.h"

namespace testing_support {

inline void skipReplays(TestApp& app) {
  for (int i = 0; i < 12 && PiKi::getInstance().isOpen(); ++i) {
    app.advance(3000);
    app.tap("top/PiKi/ZDCJ_MC/tiaoguo_mc");
    app.advance(2700);
    app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt");
  }
  ASSERT_FALSE(PiKi::getInstance().isOpen());
}

}  // namespace testing_support
