// What the screens keep in static members starts afresh with every runtime, so that no
// test, and no restart of the client, sees what the last one left.
#include <gtest/gtest.h>

#include "arenas/JingJiChang.h"
#include "arenas/ZhenYingZhan.h"
#include "pets/ChongWuXinXi.h"
#include "sects/ShiJia.h"
#include "social/ShangCheng.h"
#include "support/Harness.h"

namespace {

TEST(ScreenStatics, ANewRuntimeStartsThemAfresh) {
  {
    testing_support::TestApp first;
    ChongWuXinXi::isSelectPet = true;
    JingJiChang::isShow = true;
    ShangCheng::isInit = true;
    ShiJia::manorObj = {{"addr_id", 3}, {"rid", 2}};
    ZhenYingZhan::my_camp = "2";
  }
  testing_support::TestApp second;
  EXPECT_FALSE(ChongWuXinXi::isSelectPet) << "a pet choice left pending";
  EXPECT_FALSE(JingJiChang::isShow);
  EXPECT_FALSE(ShangCheng::isInit);
  EXPECT_EQ(ShiJia::manorObj, rt::Json::object());
  EXPECT_EQ(ZhenYingZhan::my_camp, "");
}

}  // namespace
