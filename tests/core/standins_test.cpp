// The least stand-ins of screens still to be built pause the event poll only while they
// are on screen, and the player can close them, as the built screens will be closed.
#include <gtest/gtest.h>

#include <functional>

#include "adventures/SSFEL.h"
#include "core/QingLuo.h"
#include "gdata/LocalData.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

struct StandIn {
  const char* name;
  std::function<void()> open;
  std::function<bool()> isOpen;
};

class StandInsTest : public ScreenTest {
 protected:
  void SetUp() override { QingLuo::data = std::make_shared<LocalData>(); }
  void TearDown() override { QingLuo::data.reset(); }
};

TEST_F(StandInsTest, PauseThePollOnlyWhileOpenAndClose) {
  const StandIn standIns[] = {
      {"SSFEL", [] { SSFEL::getInstance().show(*GameGlobals::top); }, [] { return SSFEL::getInstance().isOpen(); }},
  };
  for (const StandIn& s : standIns) {
    SCOPED_TRACE(s.name);
    for (const char* button : {"close_bt", "yes_bt"}) {
      GameGlobals::isString = true;
      s.open();
      run(600);
      EXPECT_TRUE(s.isOpen());
      EXPECT_FALSE(GameGlobals::isString) << "the poll waits while it is open";
      ASSERT_TRUE(app.tap("top/" + std::string(s.name) + "/GYMB_MC/" + button));
      EXPECT_FALSE(s.isOpen());
      EXPECT_TRUE(GameGlobals::isString) << "and goes on once it is closed";
    }
  }
}

}  // namespace
