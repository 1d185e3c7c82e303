// The scripture pavilion on a signed-in client: the scroll grid from the store, the scroll
// detail, the map of today's hiding place, the keeper switch, the pick mode the combos use,
// the booking of a found or won scroll and its popup, and today's find.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Item/BoxItem.h"
#include "Item/ClickBox.h"
#include "core/DianJiBangZhu.h"
#include "entry/scene_fixture.h"
#include "gevent/GameEvent.h"
#include "martial/CangJingGe.h"
#include "martial/DuoBaoQiBing.h"
#include "martial/HuoDeCanJuan.h"
#include "support/Clicks.h"
#include "support/Screens.h"

namespace {

using rt::Json;

// Drives the pavilion screen the way a player would: a test writes the store, opens the screen on
// the top layer, taps controls by their path under CJG_MC and reads texts, frames and visibility
// back from the display tree. Requests are answered by hand through http(), so a test decides when
// a reply arrives and can look at the state before it. The pavilion, the robbing window and the
// popup are singletons that outlive a test, so whatever one case leaves open has to be closed
// before the next.
class Pavilion : public scene_test::HomeSceneTest {
 protected:
  void SetUp() override { enter(); }
  // Closes by state, since some tests close the screen themselves or never open it.
  void TearDown() override {
    if (cjg().isOpen()) cjg().close();
    if (DuoBaoQiBing::getInstance().isOpen()) DuoBaoQiBing::getInstance().close();
  }
  using scene_test::HomeSceneTest::tapIn;
  CangJingGe& cjg() { return CangJingGe::getInstance(); }
  rt::DisplayObject* obj(const std::string& path) { return rt::findByPath(cjg().ptr().get(), "CJG_MC/" + path); }
  // The path must name an existing text field: the cast and the call after it are unchecked. The
  // same goes for frame() with movie clips.
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(obj(path))->text(); }
  int frame(const std::string& path) { return static_cast<rt::MovieClip*>(obj(path))->currentFrame(); }
  // Takes paths inside the pavilion. Declaring it here would hide the base's overloads, so the
  // using-declaration brings them back; the last test needs one for the yard. The 600 ms let a
  // panel finish opening or closing before anything is read.
  bool tapIn(const std::string& path) {
    bool ok = app.tapObject(obj(path));
    app.advance(600);
    return ok;
  }
  // With pick set, a tapped row reports its scroll and closes the screen; without it, the row
  // opens the detail.
  void open(bool pick = false) {
    cjg().show(*GameGlobals::top, pick);
    app.advance(600);
  }
  // Changing the store alone redraws nothing, so setData() follows. It works before open() as well
  // as while the screen is up.
  void holding(const Json& fragments) {
    store()["fragments"] = fragments;
    cjg().setData();
  }
  // Gives one "name count" string per row in display order, so a single comparison covers order,
  // labels, counts and skipped entries.
  std::vector<std::string> cells() {
    std::vector<std::string> out;
    for (size_t i = 0; i < cjg().list()->shownCount(); ++i) {
      auto* row = cjg().list()->row(i);
      out.push_back(static_cast<rt::TextField*>(rt::findByPath(row, "Item.BoxItem/txt"))->text() + " " +
                    static_cast<rt::TextField*>(rt::findByPath(row, "Item.BoxItem/num"))->text());
    }
    return out;
  }
  // The index is the position in the grid, not the grade: with grades 1 and 3 held, tapCell(1)
  // taps grade 3.
  bool tapCell(size_t i) {
    bool ok = app.tapObject(cjg().list()->row(i));
    app.advance(600);
    return ok;
  }
  bool visible(const std::string& path) { return obj(path)->visible; }
  // Really performs the tap while listening for a click sound, so callers go on to check what the
  // tap did. True means that no click was heard.
  bool tapSilently(const std::string& path) {
    const bool silent = !testing_support::tapSounds(app, obj(path), path);
    app.advance(600);
    return silent;
  }
};

TEST_F(Pavilion, GridListsTheScrollsInStoreOrderAndTheEmptyNotice) {
  // Grade 2 comes before grade 1 to show that nothing is sorted, a count of 0 still gets a cell,
  // and the entry that is no object is passed over.
  holding(Json::parse(R"([{"id": 2, "num": 0}, {"id": 1, "num": 4}, "junk", {"id": 12, "num": 3}])"));
  open();
  EXPECT_EQ(cells(), (std::vector<std::string>{"二阶残卷 0", "一阶残卷 4", "12阶残卷 3"}));
  EXPECT_FALSE(visible("kong"));
  // Three to a grid row, cells 134 by 113.
  EXPECT_EQ(cjg().list()->row(1)->x, 134);
  // Two cells of 134 to the left make 268.
  EXPECT_EQ(cjg().list()->row(2)->x, 268);
  holding(Json::parse(R"([{"id": 1, "num": 1}, {"id": 2, "num": 1}, {"id": 3, "num": 1}, {"id": 4, "num": 1}])"));
  // The fourth scroll has index 3, so it wraps to column 0 of the second row, at y 113.
  EXPECT_EQ(cjg().list()->row(3)->x, 0);
  EXPECT_EQ(cjg().list()->row(3)->y, 113);
  holding(Json::array());
  EXPECT_TRUE(cells().empty());
  EXPECT_TRUE(visible("kong"));
}

TEST_F(Pavilion, ARowShowsHowManyScrollsBuyAnArt) {
  holding(Json::parse(R"([{"id": 2, "num": 5}])"));
  open();
  ASSERT_TRUE(tapCell(0));
  EXPECT_TRUE(visible("show_mc"));
  EXPECT_EQ(text("show_mc/mcc/name_txt"), "二阶残卷");
  // The 20 is the price of a grade 2 art; the 5 scrolls held do not enter the text.
  EXPECT_EQ(text("show_mc/mcc/intr_txt"), "集齐20张可以到后山找天机老人兑换二阶武功哦");
  EXPECT_TRUE(tapSilently("show_mc/close_mc"));
  EXPECT_FALSE(visible("show_mc"));
  EXPECT_TRUE(tapSilently("close_mc"));
  EXPECT_FALSE(cjg().isOpen());
}

TEST_F(Pavilion, PickModeReportsTheGradeAndClosesWhileTheOtherControlsStayInert) {
  holding(Json::parse(R"([{"id": 1, "num": 4}, {"id": 3, "num": 7}])"));
  open(true);
  // The tap results are ignored on purpose, as an inert control may report either way. What counts
  // is that no panel or window opened.
  for (const char* control : {"help_bt", "showCBT_bt", "qd_bt", "sfz_mc"}) {
    app.tapObject(obj(control));
    app.advance(600);
  }
  EXPECT_FALSE(visible("cangbaotu"));
  EXPECT_FALSE(visible("select_mc"));
  EXPECT_FALSE(DuoBaoQiBing::getInstance().isOpen());
  std::vector<std::pair<long long, long long>> picks;
  // The listener holds a reference to the local picks while the screen outlives the test, so it
  // must be removed before the test returns.
  rt::ListenerId id = cjg().addEventListener(GameEvent::CLICK_USE, [&](rt::Event& e) {
    auto& g = static_cast<GameEvent&>(e);
    picks.emplace_back(rt::jint(g.data), rt::jint(g.dataI));
  });
  ASSERT_TRUE(tapCell(1));
  // The event carries the grade in data and the count held in dataI: row 1 is grade 3 with 7
  // scrolls.
  EXPECT_EQ(picks, (std::vector<std::pair<long long, long long>>{{3, 7}}));
  EXPECT_FALSE(cjg().isOpen());
  EXPECT_FALSE(visible("show_mc"));
  // Opened to browse, a row shows its detail and reports nothing.
  open();
  ASSERT_TRUE(tapCell(0));
  // The listener is still attached here, so an unchanged size proves that browsing sends no event.
  EXPECT_EQ(picks.size(), 1u);
  EXPECT_TRUE(visible("show_mc"));
  cjg().removeEventListener(id);
}

TEST_F(Pavilion, TheMapShowsTodaysPlace) {
  struct Case {
    long long place;
    int map;
    std::string line;
    bool marked;
  };
  // The order matters: places 0 and 21 lie outside 1 to 20 and must inherit the room picture that
  // place 20 left behind.
  const Case cases[] = {{7, 1, "今日残卷藏在了院子里,仔细找找吧", true},
                        {15, 2, "今日残卷藏在了房间里,仔细找找吧", true},
                        {1, 1, "今日残卷藏在了院子里,仔细找找吧", true},
                        {20, 2, "今日残卷藏在了房间里,仔细找找吧", true},
                        // No place named: the map keeps its last look and marks no spot.
                        {0, 2, "今日残卷藏在了房间里,仔细找找吧", false},
                        {21, 2, "今日残卷藏在了房间里,仔细找找吧", false}};
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    // The screen is already open, so the map has to read the place at the tap, not at the opening.
    store()["everydayFind"] = Json::array({c.place, 0});
    app.audio().log.clear();
    ASSERT_TRUE(tapIn("showCBT_bt"));
    EXPECT_TRUE(played("play sound_dj1@0 0.5"));
    EXPECT_TRUE(visible("cangbaotu"));
    EXPECT_EQ(frame("cangbaotu/mcc/share/dt"), c.map);
    EXPECT_EQ(text("cangbaotu/mcc/share/show_txt"), c.line);
    EXPECT_EQ(visible("cangbaotu/mcc/share/kuang"), c.marked);
    // The spot's frame number is the place itself, so place 15 stands on frame 15. Unmarked cases
    // leave that frame unchecked.
    if (c.marked) { EXPECT_EQ(frame("cangbaotu/mcc/share/sp"), c.place); }
    EXPECT_FALSE(visible("cangbaotu/mcc/share_bt"));
    EXPECT_FALSE(visible("cangbaotu/mcc/wz_1"));
    EXPECT_TRUE(tapSilently("cangbaotu/close_mc"));
    EXPECT_FALSE(visible("cangbaotu"));
  }
}

TEST_F(Pavilion, TheKeeperPassesToTheOtherChild) {
  store()["info"]["keeperBaby"] = 1;
  open();
  EXPECT_EQ(text("sfz_mc/txt"), "萧青萝");
  EXPECT_FALSE(visible("select_mc"));
  ASSERT_TRUE(tapIn("sfz_mc"));
  ASSERT_TRUE(visible("select_mc"));
  // sfz_mc names the present keeper and select_mc the other child; the two labels swap once the
  // change is accepted.
  EXPECT_EQ(text("select_mc/txt"), "萧紫烟");
  ASSERT_TRUE(tapIn("select_mc"));
  const auto* set = http().find("BabySet");
  ASSERT_TRUE(set);
  EXPECT_EQ(set->field("type"), "2");
  EXPECT_EQ(set->field("babyid"), "2");
  // The keeper in the store changes with the reply's keeperBaby, not with the tap.
  ASSERT_TRUE(http().ok("BabySet", {{"keeperBaby", 2}}));
  EXPECT_EQ(store()["info"]["keeperBaby"], 2);
  EXPECT_FALSE(visible("select_mc"));
  EXPECT_EQ(text("sfz_mc/txt"), "萧紫烟");
  EXPECT_EQ(text("select_mc/txt"), "萧青萝");
  // A refusal keeps the keeper.
  ASSERT_TRUE(tapIn("sfz_mc"));
  ASSERT_TRUE(tapIn("select_mc"));
  EXPECT_EQ(http().find("BabySet")->field("babyid"), "1");
  ASSERT_TRUE(http().refuse("BabySet", 1, "err"));
  EXPECT_EQ(store()["info"]["keeperBaby"], 2);
}

// With babysNum at 1 there is nobody to hand over to, so neither the choice nor a request may
// appear.
TEST_F(Pavilion, WithOneChildTheKeeperLabelDoesNothing) {
  store()["info"]["babysNum"] = 1;
  store()["info"]["keeperBaby"] = 1;
  open();
  ASSERT_TRUE(tapIn("sfz_mc"));
  EXPECT_FALSE(visible("select_mc"));
  EXPECT_EQ(http().count("BabySet"), 0u);
}

TEST_F(Pavilion, HelpAndRobbingOpenFromThePavilion) {
  open();
  ASSERT_TRUE(tapIn("qd_bt"));
  EXPECT_EQ(DuoBaoQiBing::getInstance().parent(), GameGlobals::top.get());
  // Opening the robbing window sends RobInfo at once; an empty opponent list is enough to answer
  // it.
  ASSERT_TRUE(http().ok("RobInfo", {{"times", 0}, {"list", Json::array()}}));
  DuoBaoQiBing::getInstance().close();
  ASSERT_TRUE(tapIn("help_bt"));
  EXPECT_TRUE(DianJiBangZhu::getInstance().isOpen());
}

TEST_F(Pavilion, AFoundScrollIsBookedWithItsPopupOrNotAtAll) {
  struct Case {
    const char* name;
    Json found;
    Json after;
    bool popup;
  };
  const Json before = Json::parse(R"([{"id": 1, "num": 4}, {"id": 2, "num": 1}])");
  // A find counts when both id and num are above 0. A held grade is added to, 1 + 3 = 4 for grade
  // 2, and a new one goes to the end of the list.
  const Case cases[] = {
      {"SameGrade", {{"id", 2}, {"num", 3}}, Json::parse(R"([{"id": 1, "num": 4}, {"id": 2, "num": 4}])"), true},
      {"NewGrade", {{"id", 5}, {"num", 1}}, Json::parse(R"([{"id": 1, "num": 4}, {"id": 2, "num": 1}, {"id": 5, "num": 1}])"),
       true},
      {"NoGrade", {{"id", 0}, {"num", 1}}, before, false},
      {"NoCount", {{"id", 3}, {"num", 0}}, before, false},
      {"Missing", Json::object(), before, false},
      {"NoRecord", Json::array(), before, false},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A popup left from the case before would make the parent check pass for a find that was not
    // booked.
    HuoDeCanJuan::getInstance().removeFromParent();
    holding(before);
    CangJingGe::getFragment(c.found);
    EXPECT_EQ(store()["fragments"], c.after);
    EXPECT_EQ(HuoDeCanJuan::getInstance().parent() != nullptr, c.popup);
    // The open grid follows the booking without a setData() from the test: three cells after
    // NewGrade, two in the other cases.
    EXPECT_EQ(cjg().list()->shownCount(), c.after.size());
  }
}

TEST_F(Pavilion, TheObtainedPopupTakesItsCloseAfterOneAndAHalfSeconds) {
  HuoDeCanJuan& card = HuoDeCanJuan::getInstance();
  auto* clip = static_cast<rt::MovieClip*>(card.getChildAt(0));
  app.audio().log.clear();
  card.show(*GameGlobals::top, 3);
  EXPECT_EQ(card.text(), "获得三阶残卷");
  EXPECT_TRUE(played("play sound_dd@0 0.5"));
  rt::DisplayObject* close = rt::findByPath(&card, "HDCJ_MC/close_mc");
  // At 1400 ms the close is not yet live, so this tap must leave the popup up; 200 ms later it
  // works.
  app.advance(1400);
  app.tapObject(close);
  EXPECT_EQ(card.parent(), GameGlobals::top.get());
  app.advance(200);
  // tapSounds makes the tap that starts the closing, so the waits below count from here.
  EXPECT_FALSE(testing_support::tapSounds(app, close)) << "the close plays no click";
  app.frame();
  EXPECT_GE(clip->currentFrame(), 31);
  app.advance(500);
  EXPECT_EQ(card.parent(), GameGlobals::top.get()) << "closing takes 0.6 s";
  app.advance(150);
  EXPECT_FALSE(card.parent());
  // A second show while it is up restarts it with the new grade; an old close never
  // removes the popup shown since.
  card.show(*GameGlobals::top, 1);
  app.advance(1600);
  ASSERT_TRUE(app.tapObject(close));
  // Halfway through the 600 ms of closing, the next show must cancel the pending removal. The 1000
  // ms that follow run well past the moment the old close would have ended.
  app.advance(300);
  card.show(*GameGlobals::top, 12);
  EXPECT_EQ(card.text(), "获得12阶残卷");
  app.advance(1000);
  EXPECT_EQ(card.parent(), GameGlobals::top.get());
  card.removeFromParent();
}

TEST_F(Pavilion, TodaysFindIsSentOnce) {
  // The first number is the hiding place, matching j7 in the yard; the second turns to 1 once the
  // find is booked.
  store()["everydayFind"] = Json::array({7, 0});
  ASSERT_TRUE(tapIn(yard(), "zhaoCha/j7"));
  ASSERT_EQ(sent("FindFragment"), 1u);
  ASSERT_TRUE(http().ok("FindFragment", {{"id", 2}, {"num", 1}}));
  EXPECT_EQ(store()["everydayFind"], Json::array({7, 1}));
  HuoDeCanJuan::getInstance().removeFromParent();
  ASSERT_TRUE(tapIn(yard(), "zhaoCha/j7"));
  // The count is cumulative, so a value still at 1 means the second tap sent nothing.
  EXPECT_EQ(sent("FindFragment"), 1u);
}

}  // namespace
