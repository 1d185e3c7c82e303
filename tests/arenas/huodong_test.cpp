// The activity hub on the harness: the tab it opens on and remembers, each entry with its
// check of the household, and a drag over the page that is no tap.
#include <gtest/gtest.h>

#include <string>

#include "arenas/HuaShanLunJian.h"
#include "arenas/HuoDong.h"
#include "arenas/MoTongJiangShi.h"
#include "arenas/XueZhanGMD.h"
#include "arenas/YaoShen.h"
#include "arenas/ZhenYingZhan.h"
#include "core/LoadSwf.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "support/Clicks.h"
#include "support/RecordingScreens.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;

const char* const kRoot = "top/HuoDong/HDJM_MC/";

class HuoDongTest : public ::testing::Test {
 protected:
  HuoDongTest() : driver(app) {
    driver.signIn();
  }

  HuoDong& hub() { return HuoDong::getInstance(); }
  int frame(const std::string& p) { return rt::child<rt::MovieClip>(hub().view(), p)->currentFrame(); }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  Json& info() { return QingLuo::data->data["info"]; }
  // The current child's record.
  Json& child() { return info()["babysInfo"][rt::jstr(info(), "curBaby")]; }
  // Which tab is marked, as the tab frames show it (0 when not exactly one).
  int marked() {
    int which = 0;
    for (int i = 1; i <= HuoDong::kPages; ++i)
      if (frame("select_mc/s_c" + std::to_string(i)) == 1) which = which ? -1 : i;
    return which < 0 ? 0 : which;
  }

  TestApp app;
  testing_support::ScreenDriver driver;
  // The bounty hunt belongs to the outings: the hub asks the screen directory for it.
  size_t bounties() const { return testing_support::recordedScreens().count("open BountyHunt"); }
};

TEST_F(HuoDongTest, TheTabOpenedOnAndRemembered) {
  hub().show(*GameGlobals::top);
  EXPECT_EQ(hub().page(), 1) << "the daily tab the first time";
  EXPECT_EQ(marked(), 1);
  EXPECT_EQ(frame("content"), 1);
  ASSERT_TRUE(tap("select_mc/s_c3"));
  EXPECT_EQ(marked(), 3);
  EXPECT_EQ(frame("content"), 3);
  ASSERT_TRUE(tap("back_mc/back_bt"));
  EXPECT_FALSE(hub().isOpen());

  hub().show(*GameGlobals::top);
  EXPECT_EQ(hub().page(), 3) << "page 0 keeps the tab used last";
  EXPECT_EQ(marked(), 3);
  hub().close();

  // The weekly badge after the monthly tab: the week tab, the month tab unmarked.
  hub().show(*GameGlobals::top, 2);
  EXPECT_EQ(marked(), 2);
  EXPECT_EQ(frame("content"), 2);
  EXPECT_EQ(frame("select_mc/s_c3"), 2);
  // Tapping the tab shown changes nothing.
  ASSERT_TRUE(tap("select_mc/s_c2"));
  EXPECT_EQ(marked(), 2);
}

enum class Opens { Tower, Bounty, Herbs, Boss, CampWar, SectTournament, ServerTournament };

struct EntryCase {
  const char* name;
  int page, entry;
  int children;
  int sectId;
  bool founded;  // the child's `sect_build_data` describes a founded sect (else an empty list)
  Opens opens;
  const char* refusal;
};

class HuoDongEntry : public HuoDongTest, public ::testing::WithParamInterface<EntryCase> {
 protected:
  bool opened(Opens o) {
    switch (o) {
      case Opens::Tower: return XueZhanGMD::getInstance().parent() != nullptr;
      case Opens::Bounty: return bounties() == 1;
      case Opens::Herbs: return YaoShen::getInstance().parent() != nullptr;
      case Opens::Boss: return MoTongJiangShi::getInstance().parent() != nullptr;
      case Opens::CampWar: return ZhenYingZhan::getInstance().parent() != nullptr;
      // The sect tournament joins its parent with its state's reply.
      case Opens::SectTournament: return app.http().sentCount("SectArenaInfo") == 1;
      case Opens::ServerTournament: return HuaShanLunJian::getInstance().parent() != nullptr;
    }
    return false;
  }
};

TEST_P(HuoDongEntry, OpensItsActivityAfterItsCheck) {
  const EntryCase& c = GetParam();
  info()["babysNum"] = c.children;
  child()["sect_id"] = c.sectId;
  child()["sect_build_data"] = c.founded ? Json{{"sect", {{"name", "青竹帮"}}}} : Json::array();
  hub().show(*GameGlobals::top, c.page);
  ASSERT_TRUE(tap("content/sect_bt" + std::to_string(c.entry)));
  EXPECT_EQ(said(), c.refusal);
  EXPECT_EQ(opened(c.opens), c.refusal[0] == '\0');
  EXPECT_TRUE(hub().isOpen()) << "the hub stays open beneath";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HuoDongEntry,
    ::testing::Values(EntryCase{"TowerTwoChildren", 1, 1, 2, 0, false, Opens::Tower, ""},
                      EntryCase{"TowerOneChild", 1, 1, 1, 0, false, Opens::Tower, "请成立世家后再来挑战"},
                      EntryCase{"BountyHunt", 1, 2, 1, 0, false, Opens::Bounty, ""},
                      EntryCase{"HerbDonation", 1, 3, 1, 0, false, Opens::Herbs, ""},
                      EntryCase{"WorldBoss", 2, 1, 1, 0, false, Opens::Boss, ""},
                      EntryCase{"CampWarNoSect", 2, 2, 2, 0, false, Opens::CampWar, "您没有加入门派，所以不能参加阵营战哦！"},
                      EntryCase{"CampWarFoundedSect", 2, 2, 1, 0, true, Opens::CampWar, ""},
                      EntryCase{"CampWarNpcSect", 2, 2, 1, 3, false, Opens::CampWar, ""},
                      EntryCase{"SectTournament", 3, 1, 1, 0, false, Opens::SectTournament, ""},
                      EntryCase{"ServerTournament", 3, 2, 1, 0, false, Opens::ServerTournament, ""}),
    [](const ::testing::TestParamInfo<EntryCase>& i) { return std::string(i.param.name); });

TEST_F(HuoDongTest, ADragOverThePageIsNoTap) {
  struct Case {
    double dy;
    bool opens;
  };
  for (const Case& c : {Case{12, false}, Case{-8, false}, Case{5, true}, Case{0, true}}) {
    SCOPED_TRACE(c.dy);
    testing_support::recordedScreens().calls.clear();
    hub().show(*GameGlobals::top, 1);
    rt::DisplayObject* bt = app.find(std::string(kRoot) + "content/sect_bt2");
    ASSERT_NE(bt, nullptr);
    const rt::Rect b = bt->getBounds(&app.stage());
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    app.drag(x, y, x, y + c.dy);
    EXPECT_EQ(bounties(), c.opens ? 1u : 0u);
    hub().close();
  }
}

TEST_F(HuoDongTest, APageDragsOnlyWhenTallerThanTheScreen) {
  hub().show(*GameGlobals::top, 1);
  rt::DisplayObject* content = app.find(std::string(kRoot) + "content");
  const double rest = content->y;
  app.drag(320, 600, 320, 400);
  EXPECT_EQ(content->y, rest) << "the day page fits in 960 - 80";
  hub().close();

  // On a shorter screen the same page moves, within its ends, and goes back on the next tab.
  GameGlobals::fullHeight = 700;
  hub().show(*GameGlobals::top, 1);
  app.drag(320, 600, 320, 100);
  EXPECT_LT(content->y, rest);
  EXPECT_GE(content->y, 700 - content->height() - GameGlobals::gapHeight / 2);
  ASSERT_TRUE(tap("select_mc/s_c2"));
  EXPECT_EQ(content->y, rest);
}

// On a tall screen the background is stretched and raised once, however often the hub
// opens: it stays where the first opening put it.
TEST_F(HuoDongTest, ATallScreensBackgroundStaysWhereItWasPutOnEveryOpening) {
  GameGlobals::myScale = 2.165;
  GameGlobals::fullHeight = 1386;
  GameGlobals::gapHeight = 426;
  const double artY = rt::child<rt::DisplayObject>(LoadSwf::Instance().getSwfElement("HDJM_MC").get(), "bg")->y;
  auto* bg = rt::child<rt::DisplayObject>(hub().view(), "bg");
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE(opening);
    hub().show(*GameGlobals::top, 1);
    EXPECT_DOUBLE_EQ(bg->scaleY, 1386.0 / 1138);
    EXPECT_DOUBLE_EQ(bg->y, artY - 213) << "raised by half the gap, once";
    ASSERT_TRUE(tap("back_mc/back_bt"));
  }
}

// The hub's own controls are silent: its openers play the click.
TEST_F(HuoDongTest, TheTabsEntriesAndBackAreSilent) {
  testing_support::Clicks clicks(app);
  hub().show(*GameGlobals::top, 1);
  for (const char* path : {"select_mc/s_c2", "select_mc/s_c1", "content/sect_bt2", "back_mc/back_bt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(clicks.tap(kRoot + std::string(path)), 0u);
  }
  EXPECT_EQ(bounties(), 1u) << "the entry still opens";
  EXPECT_FALSE(hub().isOpen());
}

}  // namespace
