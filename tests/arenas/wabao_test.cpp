// The treasure dig on the harness: the map state as sent, a dig with its waits and its
// lock (one dig per tap, however fast the taps), the final reward and the fresh map, the
// re-deal, the daily award, the shop, and the reload on close only after a dig.
#include <gtest/gtest.h>

#include <string>

#include "arenas/WaBao.h"
#include "core/DianJiBangZhu.h"
#include "core/TiShi.h"
#include "inventory/HuoDeWuPing.h"
#include "support/Clicks.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;

// Full path from the stage for taps and app.find. Lookups through w().view() start below it and
// leave it out. The trailing slash lets callers append a relative path.
const char* const kRoot = "top/WaBao/WBYX_MC/";

// Values are packed with underscores. yb_num holds the spade price and the purchase limit: ten
// spades cost 20*10=200, and with 4 bought 50-4=46 are left. refresh_num starts with the compass
// price, 30. award_num is the daily gift, 3 spades and 1 compass. Map entries are split by commas,
// and the middle part is the direction shown.
Json conf() {
  return Json::parse(R"([{"key": "start_time", "value": "2025/1/1"}, {"key": "end_time", "value": "2035/1/1"},
    {"key": "map", "value": "1_东南方有宝_x,2_西北方有宝_y"}, {"key": "yb_num", "value": "20_50"},
    {"key": "refresh_num", "value": "30_9"}, {"key": "award_num", "value": "3_1"}])");
}

// Builds a DigInit reply. Item 5030 feeds num_txt1 (2 compasses) and 5031 feeds num_txt2 (6
// spades); info.yb_num is the count already bought, not a price. By default nothing is dug. Tests
// also take its info part as the map in a DigAct reply.
Json state(const Json& pos = Json::array()) {
  return {{"dayStatus", 1},
          {"items", {{"5030", 2}, {"5031", 6}}},
          {"info", {{"map_id", 2}, {"award_last", "item:5001_5"}, {"yb_num", 4}, {"pos", pos}}}};
}

class WaBaoTest : public ::testing::Test {
 protected:
  // The config must be in place before a test shows the screen, so it is written here. The
  // parameter lets a derived fixture swap dig_conf and keep the rest; its default lets gtest build
  // the plain fixture.
  explicit WaBaoTest(const Json& c = conf()) : driver(app) {
    driver.signIn();
    GameGlobals::config["dig_conf"] = c;
    GameGlobals::config["item"] = Json::parse(R"([{"id": 5001, "name": "培元丹"}, {"id": 5002, "name": "洗髓丹"}])");
    GameGlobals::itemInfo = GameGlobals::config["item"];
  }

  WaBao& w() { return WaBao::getInstance(); }
  rt::TextField* txt(const std::string& p) { return rt::child<rt::TextField>(w().view(), p); }
  std::string text(const std::string& p) { return txt(p)->text(); }
  // Spots count from 1 up to WaBao::kSpots, not from 0.
  rt::DisplayObject* spot(int n) { return rt::child<rt::DisplayObject>(w().view(), "bg/wb_mc_" + std::to_string(n)); }
  // An award icon is added as a child of the spot's mcc, so the child count tells whether one was
  // drawn.
  size_t icons(int n) { return rt::child<rt::Sprite>(w().view(), "bg/wb_mc_" + std::to_string(n) + "/mcc")->numChildren(); }
  bool overlay(int n) { return rt::child<rt::DisplayObject>(spot(n), "guan_mc")->visible; }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  // A closed box reads as "", so comparing with "" checks that no message is up.
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  // The message box hangs outside kRoot, so it is searched from GameGlobals::top. The result tells
  // whether the tap landed; callers assert it, since a missed tap would leave the box over the
  // next step.
  bool okBox() { return app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()); }
  // show() sends DigInit, the help is closed first, and then the reply fills the map. A failed
  // ASSERT here leaves this helper but not the calling test.
  void open(const Json& s = state()) {
    w().show(*GameGlobals::top);
    closeHelp();
    ASSERT_TRUE(app.http().ok("DigInit", s));
  }
  size_t reloads() { return driver.appShell.count("loadUserInfo"); }
  // The tap's result is dropped, so a visit without the help on top does not fail. The 700 ms give
  // the panel time to go before the next tap.
  void closeHelp() {
    app.tap("top/BZX_MC/close_mc");
    app.advance(700);
  }
  bool popup() { return HuoDeWuPing::getInstance().parent() != nullptr; }
  void closePopup() { ASSERT_TRUE(app.tap("top/HuoDeWuPing/HDWP_MC/close_mc")); }

  // Must stay above driver: members are built in declaration order, and driver's constructor takes
  // app.
  TestApp app;
  testing_support::ScreenDriver driver;
};

TEST_F(WaBaoTest, AwardTextsWithoutAColonAreCoin) {
  struct Case {
    const char* text;
    const char* award;
    const char* id;
    long long num;
  };
  // Without a colon the type is coin whatever the prefix says, and the number is the part after
  // the first underscore: "x_7_9" gives 7. With a colon, the text before it is the type and the
  // rest splits into id and count. Missing parts become "" and 0.
  for (const Case& c : {Case{"coin_500", "coin", "", 500}, Case{"yb_500", "coin", "", 500}, Case{"x_7_9", "coin", "", 7},
                        Case{"item:5001_5", "item", "5001", 5}, Case{"bid:12_1", "bid", "12", 1}, Case{"", "coin", "", 0},
                        Case{"item:", "item", "", 0}}) {
    SCOPED_TRACE(c.text);
    const AwardRecord a = WaBao::digAward(c.text);
    EXPECT_EQ(a.award, c.award);
    EXPECT_EQ(a.id, c.id);
    EXPECT_EQ(a.num, c.num);
  }
}

TEST_F(WaBaoTest, OpeningShowsTheMapStateAndTheHelp) {
  w().show(*GameGlobals::top);
  // The flag stays false while the screen is up; leaving through back_bt sets it to true again.
  EXPECT_FALSE(GameGlobals::isString) << "the poll pauses";
  EXPECT_TRUE(DianJiBangZhu::getInstance().isOpen());
  closeHelp();
  // Nothing has been answered yet, so the counter shows 0 and not the 2 that the reply brings.
  EXPECT_EQ(text("top_mc/num_txt1"), "0");
  // Three spots dug on an earlier visit, one row outside the map.
  ASSERT_TRUE(app.http().ok("DigInit", state(Json::parse(R"([{"pos": 2, "val": "coin_500"},
    {"pos": 5, "val": "item:5001_2"}, {"pos": 16, "val": "yb_30"}, {"pos": 17, "val": "coin_1"}])"))));
  EXPECT_EQ(text("top_mc/num_txt1"), "2");
  EXPECT_EQ(text("top_mc/num_txt2"), "6");
  EXPECT_TRUE(TestApp::shown(app.find(std::string(kRoot) + "top_mc/login_award_bt")));
  // map_id 2 picks the entry "2_西北方有宝_y"; its number and its last part are not shown.
  EXPECT_EQ(text("bottom_mc/direction_txt"), "西北方有宝");
  EXPECT_EQ(text("bottom_mc/item_txt"), GameGlobals::getAwardStr(WaBao::digAward("item:5001_5")));
  EXPECT_EQ(text("buy_mc/buy_num_txt"), "剩余：46次");
  for (int n = 1; n <= WaBao::kSpots; ++n) {
    SCOPED_TRACE(n);
    const bool dug = n == 2 || n == 5 || n == 16;
    // An undug spot is transparent rather than removed, so it can still be tapped. The row for
    // position 17 must not disturb spots 1 to 16.
    EXPECT_DOUBLE_EQ(spot(n)->alpha, dug ? 1.0 : 0.0);
    EXPECT_EQ(icons(n), 0u) << "earlier digs show no icon";
  }
  const std::string list = text("bottom_mc/txt");
  EXPECT_NE(list.find(GameGlobals::getAwardStr(WaBao::digAward("coin_500"))), std::string::npos);
  EXPECT_NE(list.find(GameGlobals::getAwardStr(WaBao::digAward("yb_30"))), std::string::npos);
  EXPECT_EQ(txt("bottom_mc/txt")->numLines() >= 3, true);
}

TEST_F(WaBaoTest, ADoubleTapDigsOnceAndTheAwardShowsHalfASecondLater) {
  open();
  ASSERT_TRUE(tap("bg/wb_mc_4"));
  // Taps that land before the request overlay is drawn: the same spot and another.
  for (int n : {4, 6}) {
    // The click goes straight to the spot and skips the hit test of app.tap, as the overlay could
    // otherwise swallow it and hide a missing lock.
    rt::MouseEvent click(rt::MouseEvent::CLICK, 0, 0);
    spot(n)->dispatchEvent(click);
  }
  // Three clicks, one request: the lock is taken on the first click, before any reply.
  EXPECT_EQ(app.http().sentCount("DigAct"), 1u);
  EXPECT_EQ(app.http().find("DigAct")->field("pos"), "4");
  EXPECT_TRUE(w().digLocked());
  Json after = state(Json::parse(R"([{"pos": 4, "val": "coin_800"}])"))["info"];
  ASSERT_TRUE(app.http().ok("DigAct", {{"is_end", 0}, {"award", {{"award", "coin"}, {"num", 800}}}, {"info", after}}));
  // The reply takes the spade at once, 6-1=5, while the icon and the lock wait for the timer.
  EXPECT_EQ(text("top_mc/num_txt2"), "5");
  EXPECT_TRUE(w().dugThisVisit());
  // 400 ms and then 150 ms more put the checks on both sides of the half second: nothing at 0.4 s,
  // the icon and a free lock at 0.55 s.
  app.advance(400);
  EXPECT_EQ(icons(4), 0u);
  EXPECT_TRUE(w().digLocked());
  app.advance(150);
  EXPECT_EQ(icons(4), 1u);
  EXPECT_DOUBLE_EQ(spot(4)->alpha, 1.0);
  EXPECT_TRUE(overlay(4));
  EXPECT_FALSE(w().digLocked());
  ASSERT_TRUE(tap("bg/wb_mc_6"));
  EXPECT_EQ(app.http().sentCount("DigAct"), 2u);
}

TEST_F(WaBaoTest, ARefusedDigReleasesTheLockAndKeepsTheSpades) {
  open();
  ASSERT_TRUE(tap("bg/wb_mc_4"));
  // The spade is taken with a successful reply, so a refusal has nothing to give back. It must
  // still free the lock, or the map would stay dead for this visit.
  ASSERT_TRUE(app.http().refuse("DigAct", 1, "洛阳铲不足"));
  ASSERT_TRUE(okBox());
  EXPECT_FALSE(w().digLocked());
  EXPECT_EQ(text("top_mc/num_txt2"), "6");
  EXPECT_FALSE(w().dugThisVisit());
  ASSERT_TRUE(tap("bg/wb_mc_4"));
  EXPECT_EQ(app.http().sentCount("DigAct"), 2u);
}

TEST_F(WaBaoTest, TheOverlayShowsForEveryAwardButABid) {
  struct Case {
    Json award;
    bool overlay;
    size_t icons;
  };
  const Case cases[] = {{{{"award", "bid"}, {"id", 3}, {"num", 1}}, false, 1},
                        {{{"award", "item"}, {"id", 5001}, {"num", 1}}, true, 1},
                        {Json(), false, 0}};  // no award: no icon, the lock goes all the same
  for (const Case& c : cases) {
    SCOPED_TRACE(c.award.dump());
    open();
    ASSERT_TRUE(tap("bg/wb_mc_8"));
    Json reply = {{"is_end", 0}, {"info", state()["info"]}};
    // The key is left out altogether when there is no award, instead of being sent as null.
    if (!c.award.is_null()) reply["award"] = c.award;
    ASSERT_TRUE(app.http().ok("DigAct", reply));
    app.advance(500);
    EXPECT_EQ(overlay(8), c.overlay);
    EXPECT_EQ(icons(8), c.icons);
    EXPECT_FALSE(w().digLocked());
    // Closing lets the next case open the screen again with a fresh map and its own DigInit.
    w().close();
  }
}

TEST_F(WaBaoTest, TheFinalRewardEndsTheMapUntilItsOk) {
  open(state(Json::parse(R"([{"pos": 1, "val": "coin_5"}])")));
  ASSERT_TRUE(tap("bg/wb_mc_7"));
  // The last dig's reply carries no info; the new map comes from the DigInit sent after the OK.
  ASSERT_TRUE(app.http().ok("DigAct", {{"is_end", 1}, {"award", {{"award", "item"}, {"id", 5001}, {"num", 5}}}}));
  app.advance(500);
  EXPECT_DOUBLE_EQ(spot(7)->alpha, 1.0);
  EXPECT_EQ(said(), "");
  // 500+790=1290 ms, just short of the 1300 ms wait; the next 10 ms reach it exactly.
  app.advance(790);
  EXPECT_EQ(said(), "") << "1.3 s after the reply, not before";
  app.advance(10);
  const std::string award = GameGlobals::getAwardStr(Json{{"award", "item"}, {"id", 5001}, {"num", 5}});
  EXPECT_EQ(said(), "恭喜挖到最终奖励\n" + award);
  // The lock outlasts the award here, so no spot of the finished map can be dug while the message
  // is up.
  EXPECT_TRUE(w().digLocked());
  EXPECT_EQ(app.http().sentCount("DigInit"), 1u);
  ASSERT_TRUE(okBox());
  EXPECT_FALSE(w().digLocked());
  EXPECT_EQ(app.http().sentCount("DigInit"), 2u);
  // The second DigInit is still unanswered, so the OK itself clears the spots and the list.
  for (int n = 1; n <= WaBao::kSpots; ++n) EXPECT_DOUBLE_EQ(spot(n)->alpha, 0.0);
  EXPECT_EQ(text("bottom_mc/txt"), "");
}

TEST_F(WaBaoTest, ReDealDailyAwardAndShop) {
  open(state(Json::parse(R"([{"pos": 1, "val": "coin_5"}])")));
  ASSERT_TRUE(tap("bottom_mc/change_bt"));
  EXPECT_EQ(said(), "是否消耗一个八卦分金定位，刷新地图奖励？");
  ASSERT_TRUE(okBox());
  // The re-deal reply is the bare info part without item counts. The screen takes the compass off
  // itself, 2-1=1, and 50-10=40 purchases are left.
  ASSERT_TRUE(app.http().ok("DigRefresh", {{"map_id", 1}, {"award_last", "coin_9"}, {"yb_num", 10}, {"pos", Json::array()}}));
  EXPECT_EQ(said(), "分金定位成功，当前地图宝物已发生变化");
  ASSERT_TRUE(okBox());
  EXPECT_EQ(text("top_mc/num_txt1"), "1");
  EXPECT_EQ(text("bottom_mc/direction_txt"), "东南方有宝");
  EXPECT_EQ(text("buy_mc/buy_num_txt"), "剩余：40次");
  EXPECT_DOUBLE_EQ(spot(1)->alpha, 0.0);

  ASSERT_TRUE(tap("top_mc/login_award_bt"));
  ASSERT_TRUE(app.http().ok("DigDayAward"));
  EXPECT_EQ(said(), "领取每日奖励成功\n洛阳铲+3\n罗盘+1");
  ASSERT_TRUE(okBox());
  // The reply holds no amounts; the gift is added from award_num: 6+3=9 spades and 1+1=2
  // compasses.
  EXPECT_EQ(text("top_mc/num_txt2"), "9");
  EXPECT_EQ(text("top_mc/num_txt1"), "2");
  EXPECT_FALSE(TestApp::shown(app.find(std::string(kRoot) + "top_mc/login_award_bt")));

  ASSERT_TRUE(tap("top_mc/open_bt2"));
  app.advance(600);
  EXPECT_EQ(text("buy_mc/num_wb_txt10"), "200");
  EXPECT_EQ(text("buy_mc/num_re_txt10"), "300");
  ASSERT_TRUE(tap("buy_mc/buy_wb_bt10"));
  EXPECT_EQ(said(), "花费200元宝购买10个洛阳铲,确定吗？");
  ASSERT_TRUE(okBox());
  EXPECT_EQ(app.http().find("DigBuy")->field("num"), "10");
  // yb_num is the new total bought and not this purchase, so 50-14=36 are left. The spades grow by
  // the ten asked for, 9+10=19.
  ASSERT_TRUE(app.http().ok("DigBuy", {{"yb_num", 14}}));
  EXPECT_TRUE(popup());
  EXPECT_EQ(text("top_mc/num_txt2"), "19");
  EXPECT_EQ(text("buy_mc/buy_num_txt"), "剩余：36次");
  closePopup();
  ASSERT_TRUE(tap("buy_mc/buy_re_bt1"));
  EXPECT_EQ(said(), "花费30元宝购买1个罗盘,确定吗？");
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("DigBuyRefresh"));
  EXPECT_EQ(text("top_mc/num_txt1"), "3");
  closePopup();
  ASSERT_TRUE(tap("buy_mc/close_bt"));
  EXPECT_FALSE(TestApp::shown(app.find(std::string(kRoot) + "buy_mc")));

  ASSERT_TRUE(tap("back_bt"));
  EXPECT_EQ(reloads(), 0u) << "claims, purchases and re-deals alone reload nothing";
  EXPECT_TRUE(GameGlobals::isString);
}

// A purchase whose reply leaves out the count bought today keeps the count shown.
TEST_F(WaBaoTest, APurchaseWithoutItsCountKeepsTheCountLeft) {
  open();
  const std::string left = text("buy_mc/buy_num_txt");
  ASSERT_TRUE(tap("top_mc/open_bt1"));
  app.advance(600);
  ASSERT_TRUE(tap("buy_mc/buy_wb_bt1"));
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("DigBuy", Json::object()));
  EXPECT_TRUE(popup());
  EXPECT_EQ(text("buy_mc/buy_num_txt"), left);
  closePopup();
}

TEST_F(WaBaoTest, ClosingAfterADigReloadsTheAccount) {
  open();
  ASSERT_TRUE(tap("bg/wb_mc_2"));
  ASSERT_TRUE(app.http().ok("DigAct", {{"is_end", 0}, {"award", {{"award", "coin"}, {"num", 1}}}, {"info", state()["info"]}}));
  // 600 ms pass the half-second award wait, so the dig has finished before leaving.
  app.advance(600);
  ASSERT_TRUE(tap("back_bt"));
  EXPECT_EQ(reloads(), 1u);
  // The next visit starts without a dig.
  open();
  ASSERT_TRUE(tap("back_bt"));
  // Still 1: opening the screen again forgets the earlier dig, so a visit without one adds no
  // reload.
  EXPECT_EQ(reloads(), 1u);
}

class WaBaoShortConfTest : public WaBaoTest {
 protected:
  // "x" has no number, the map entry has no direction part, and the other keys are absent.
  WaBaoShortConfTest() : WaBaoTest(Json::parse(R"([{"key": "yb_num", "value": "x"}, {"key": "map", "value": "1"}])")) {}
};

TEST_F(WaBaoShortConfTest, MissingKeysShowEmptyTextsAndABuyWithoutPriceAsksNothing) {
  open();
  EXPECT_EQ(text("bottom_mc/direction_txt"), "");
  EXPECT_EQ(text("buy_mc/num_wb_txt1"), "");
  // An unreadable limit counts as 0, and the 4 already bought give 0-4=-4; the text is not
  // clamped.
  EXPECT_EQ(text("buy_mc/buy_num_txt"), "剩余：-4次");
  ASSERT_TRUE(tap("top_mc/open_bt1"));
  app.advance(600);
  ASSERT_TRUE(tap("buy_mc/buy_wb_bt1"));
  ASSERT_TRUE(tap("buy_mc/buy_re_bt10"));
  // Neither purchase button opened a question, so no DigBuy can be confirmed at an unknown price.
  EXPECT_EQ(said(), "");
  ASSERT_TRUE(tap("top_mc/login_award_bt"));
  ASSERT_TRUE(app.http().ok("DigDayAward"));
  EXPECT_EQ(said(), "领取每日奖励成功\n洛阳铲+0\n罗盘+0");
}

// None of the dig's own controls clicks: the shop, its purchases and close, the daily
// award, the re-deal and leaving (its opener plays the click).
TEST_F(WaBaoTest, TheDigsControlsAreSilent) {
  testing_support::Clicks clicks(app);
  open(state(Json::parse(R"([{"pos": 1, "val": "coin_5"}])")));
  EXPECT_EQ(clicks.tap(kRoot + std::string("bottom_mc/change_bt")), 0u);
  // Declining closes the question without a request, so the next tap is not covered.
  ASSERT_TRUE(app.tap("YXTS_MC/mcc/no_bt", GameGlobals::top.get()));
  EXPECT_EQ(clicks.tap(kRoot + std::string("top_mc/login_award_bt")), 0u);
  ASSERT_TRUE(app.http().ok("DigDayAward"));
  ASSERT_TRUE(okBox());
  // Both openers lead to the same shop, so the purchases are tried from each. The loop variable
  // hides the fixture's open() inside the loop.
  for (const char* open : {"top_mc/open_bt1", "top_mc/open_bt2"}) {
    SCOPED_TRACE(open);
    EXPECT_EQ(clicks.tap(kRoot + std::string(open)), 0u);
    app.advance(600);
    for (const char* buy : {"buy_mc/buy_wb_bt1", "buy_mc/buy_wb_bt10", "buy_mc/buy_re_bt1", "buy_mc/buy_re_bt10"}) {
      SCOPED_TRACE(buy);
      EXPECT_EQ(clicks.tap(kRoot + std::string(buy)), 0u);
      ASSERT_TRUE(app.tap("YXTS_MC/mcc/no_bt", GameGlobals::top.get()));
    }
    EXPECT_EQ(clicks.tap(kRoot + std::string("buy_mc/close_bt")), 0u);
  }
  EXPECT_EQ(clicks.tap(kRoot + std::string("back_bt")), 0u);
  EXPECT_EQ(w().parent(), nullptr);
}

}  // namespace
