// The HUD: its elements on the middle layer, the first-purchase button, the treasure-dig
// countdown, the activity badges and their gate, the purse's counts, and the portrait with its
// child switcher.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "arenas/HuoDong.h"
#include "arenas/WaBao.h"
#include "core/AdInterface.h"
#include "core/DianJiBangZhu.h"
#include "core/SignedIn.h"
#include "entry/DiBuCaiDan.h"
#include "entry/JKTEST.h"
#include "entry/RenWuTouXiang.h"
#include "entry/SheZhi.h"
#include "entry/hud_fixture.h"
#include "gdata/Purse.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/RenWuXinXi.h"
#include "social/JiangLi.h"
#include "social/ShangCheng.h"
#include "social/ShangChengSouChong.h"

using namespace hud_test;

namespace {

// Signs in through the fixture's enter and then checks what the HUD shows, what its buttons open
// and what it sends. Several tests write a clock, a flag, a day field or the payment counts, call
// addFace again and read visibility, frames and labels; balance changes must show without such a
// call. Requests wait until a test answers them, and countdowns and slides are moved on with
// app.advance. The calendar cases count from kSunday: adding n * 86400000 gives weekday n for n
// from 0 to 6.
constexpr double kSunday = 1798905600000;  // 2027-01-03 00:00 in the players' zone

// Child index is paint and hit order, so a later element covers an earlier one where they overlap.
// firstBt stands at x 385 and digBt at 390, so their order decides which of them gets a tap there.
TEST_F(HudTest, ElementsStackOnTheMiddleLayerInOrder) {
  enter();
  auto& layer = *GameGlobals::middle;
  // The first-purchase button comes last, over the dig button that lies nearly where it does.
  std::vector<rt::DisplayObject*> order = {hud().luckSpeed.get(), hud().renWu.get(), hud().goldMc.get(), &hud().menu(),
                                           hud().setBt(), hud().buyBt(), GameGlobals::guideTask.get(),
                                           hud().jiangLiMc, hud().weekMc(), hud().monthMc(), hud().digBt(),
                                           hud().firstBt()};
  // Starts below the first valid index, 0, so that the first element passes the comparison too.
  // Strictly rising indexes prove the order but allow other children in between.
  int last = -1;
  for (rt::DisplayObject* o : order) {
    // The parent is asserted first because the index below means something only for a child of
    // this layer.
    ASSERT_EQ(o->parent(), &layer) << o->name;
    EXPECT_GT(layer.getChildIndex(o), last) << o->name;
    last = layer.getChildIndex(o);
  }
  // luckSpeed keeps its place in the stack while hidden, whereas the console button exists but has
  // no parent.
  EXPECT_FALSE(hud().luckSpeed->visible);
  EXPECT_EQ(hud().testBt()->parent(), nullptr);
  const double topY = GameGlobals::topY, bottomY = GameGlobals::bottomY;
  struct Place {
    rt::DisplayObject* o;
    double x, y;
  };
  // Places hang on topY or bottomY, so they follow the visible screen's edges. The menu is
  // anchored by its lower edge, which ends 5 above bottomY whatever its height.
  for (const Place& p : {Place{hud().goldMc.get(), 0, topY + 10}, Place{hud().renWu.get(), 494, bottomY - 175},
                         Place{hud().setBt(), 550, topY}, Place{hud().buyBt(), 475, topY + 3},
                         Place{hud().firstBt(), 385, topY}, Place{hud().weekMc(), 250, topY + 3},
                         Place{hud().digBt(), 390, topY + 3}, Place{hud().jiangLiMc, 605, topY + 110},
                         Place{&hud().menu(), 5, bottomY - hud().menu().height() - 5}}) {
    EXPECT_DOUBLE_EQ(p.o->x, p.x) << p.o->name;
    EXPECT_DOUBLE_EQ(p.o->y, p.y) << p.o->name;
  }
  // The task panel stands on the menu: its lower edge ends 5 above the menu's top, so a change of
  // either height moves it.
  EXPECT_DOUBLE_EQ(GameGlobals::guideTask->y, hud().menu().y - GameGlobals::guideTask->height() - 5);
  EXPECT_EQ(rt::child<rt::TextField>(hud().goldMc.get(), "num_txt")->text(), "5230");
  EXPECT_EQ(rt::child<rt::TextField>(hud().goldMc.get(), "yb_txt")->text(), "120");
}

// The HUD's and the open mall's counts follow the store whatever changes them: a confirmed
// top-up, a premium award and a reload's snapshot.
TEST_F(HudTest, TheCountsFollowTheStoreAfterEveryChange) {
  enter();
  // The mall is opened before any change, so its counts must be refreshed in place and not merely
  // read when it opens.
  ShangCheng::getInstance().show(*GameGlobals::top);
  const auto counts = [](const rt::DisplayObject* where, const char* coin, const char* premium) {
    return rt::child<rt::TextField>(where, coin)->text() + " " + rt::child<rt::TextField>(where, premium)->text();
  };
  const auto hudCounts = [&] { return counts(hud().goldMc.get(), "num_txt", "yb_txt"); };
  const auto mallCounts = [&] { return counts(&ShangCheng::getInstance(), "YBSC_MC/buy_mc/coin_txt", "YBSC_MC/buy_mc/money_txt"); };
  ASSERT_EQ(hudCounts(), "5230 120");
  ASSERT_EQ(mallCounts(), "5230 120");
  // The row whose type_id equals the store's buyInt gives the amount: yb6 carries num 60, so 120
  // becomes 180.
  GameGlobals::recharge = Json::parse(R"([{"type_id": "yb6", "money": 6, "num": 60}])");
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* shown;
  };
  const Case cases[] = {
      {"a confirmed top-up",
       [this] {
         store()["orderID"] = "Q1";
         store()["buyInt"] = "yb6";
         // Verification works on the pending order in the store, so orderID and buyInt are written
         // before the call, and the reply names the same order.
         AdInterface::startVerifyPay();
         ASSERT_TRUE(http().ok("QuickPayVerifyPay", {{"orderId", "Q1"}}));
       },
       "5230 180"},
      {"a premium award", [] { HuoDeWuPing::book(AwardRecord{"yb", "0", 20}); }, "5230 200"},
      {"a later snapshot",
       [this] {
         main->loadUserInfo();
         // A snapshot replaces the balances and does not add to them: 200 falls to 150, and 5230
         // coins to 4000.
         Json info = qingluo_test::sampleInfo();
         info["yb_num"] = 150;
         info["playerInfo"]["coin"] = 4000;
         answerSnapshot(info);
       },
       "4000 150"},
  };
  // The cases share one sign-in and build on one another, so their order matters: 120 + 60 = 180,
  // then 180 + 20 = 200, then the snapshot's 150.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(hudCounts(), c.shown);
    EXPECT_EQ(mallCounts(), c.shown) << "the open mall";
    // substr(5) drops four coin digits and the space, so "5230 180" leaves "180". A new case needs
    // a four-digit coin balance for this to hold.
    EXPECT_EQ(rt::jstr(rt::jget(store(), "info"), "yb_num"), std::string(c.shown).substr(5));
  }
}

TEST_F(HudTest, TheConsoleButtonShowsInTestBuildsOnly) {
  enter();
  GameGlobals::isTest = true;
  // The flag is raised after sign-in, so it takes effect through this second call.
  hud().addFace();
  EXPECT_EQ(hud().testBt()->parent(), GameGlobals::middle.get());
  // The console button goes in beneath the dig button, so it cannot cover it.
  EXPECT_LT(GameGlobals::middle->getChildIndex(hud().testBt()), GameGlobals::middle->getChildIndex(hud().digBt()));
  ASSERT_TRUE(app.tapObject(hud().testBt()));
  EXPECT_EQ(JKTEST::getInstance().parent(), GameGlobals::top.get());
}

// A count above zero under a pack key takes the button away; a missing key and a count of 0 both
// mean not bought. In the last case first5 at 2 outweighs first1 at 0.
TEST_F(HudTest, FirstPurchaseButtonOnlyUntilAPackIsBought) {
  struct Case {
    Json payTimes;
    bool shown;
  };
  for (const Case& c : {Case{{{"first1", 0}}, true}, Case{Json::object(), true}, Case{{{"first3", 1}}, false},
                        Case{{{"first5", 2}, {"first1", 0}}, false}}) {
    SCOPED_TRACE(c.payTimes.dump());
    GameGlobals::payTimes = c.payTimes;
    // Sign-in happens only while there is no main object; otherwise addFace judges the button
    // again from the counts set just above.
    if (main) hud().addFace();
    else enter({{"payTimes", c.payTimes}});
    EXPECT_EQ(hud().firstBt()->parent() != nullptr, c.shown);
  }
  GameGlobals::payTimes = Json::object();
  hud().addFace();
  // setFirstRecharge must take the button down by itself: addFace has just run with empty counts
  // and is not called again.
  main->setFirstRecharge();
  EXPECT_EQ(hud().firstBt()->parent(), nullptr);
}

// More than 86400 seconds reads as whole days plus one: 86401 / 86400 is 1, which gives 2, and
// 172800 gives 2 + 1 = 3. From 86400 down it is a clock, so exactly one day reads 24:00:00.
TEST_F(HudTest, DigLabelReadsDaysOrClock) {
  struct Case {
    long long seconds;
    const char* label;
  };
  for (const Case& c : {Case{172800, "剩余3天"}, Case{86401, "剩余2天"}, Case{86400, "剩余24:00:00"},
                        Case{3661, "剩余01:01:01"}, Case{0, "剩余00:00:00"}})
    EXPECT_EQ(GameFace::digLabel(c.seconds), c.label) << c.seconds;
}

TEST_F(HudTest, DigWindowBoundsAreLocalDaysWhateverTodayIs) {
  // The device stands on a 31st: the window still falls on the configured days.
  app.rt().setEpochMs(1801324800000 + 3600000);  // 2027-01-31 01:00
  // Moving a date that stands on the 31st to February would roll it over into March. The expected
  // value is kSunday + 56 * 86400000, which is February 28.
  EXPECT_DOUBLE_EQ(GameFace::localDayStart("2027/2/28"), 1803744000000);
  EXPECT_DOUBLE_EQ(GameFace::localDayStart("2027/1/3"), kSunday);
  // The second argument is added to the day's start in milliseconds; 86399000 gives 23:59:59, the
  // moment at which a window's last day ends.
  EXPECT_DOUBLE_EQ(GameFace::localDayStart("2027/1/3", 86399000), kSunday + 86399000);
  // A missing or extra part, month 13, day 0 or a letter gives NaN and not a rolled-over day, so a
  // bad date can be told from a real time.
  for (const char* bad : {"", "2027/1", "2027/13/1", "2027/1/0", "2027/x/3", "2027/1/3/4"})
    EXPECT_TRUE(std::isnan(GameFace::localDayStart(bad))) << bad;
}

TEST_F(HudTest, DigButtonCountsDownInsideTheWindowOnly) {
  enter({}, {{"dig_conf", Json::parse(R"([{"key": "start_time", "value": "2027/1/3"}, {"key": "end_time", "value": "2027/1/5"}])")}});
  const double end = kSunday + 3 * 86400000.0 - 1000;  // 2027-01-05 23:59:59
  struct Case {
    double now;
    bool shown;
    const char* label;
  };
  // Both bounds are exclusive: a clock exactly at the start or the end hides the button. At
  // kSunday + 1000 there are 259198 seconds left, 2 whole days plus one, hence 3. With 86400.5
  // seconds left the half is dropped and the clock reads 24:00:00.
  for (const Case& c : {Case{kSunday + 1000, true, "剩余3天"}, Case{end - 86400000 - 500, true, "剩余24:00:00"},
                        Case{kSunday, false, ""}, Case{end, false, ""}, Case{kSunday - 5000, false, ""}}) {
    SCOPED_TRACE(c.label);
    main->nowDate = c.now;
    hud().addFace();
    EXPECT_EQ(hud().digBt()->visible, c.shown);
    // The timer runs exactly while the button shows, so a hidden button keeps no tick from the
    // case before.
    EXPECT_EQ(hud().dig_timer->running(), c.shown);
    if (c.shown) { EXPECT_EQ(rt::child<rt::TextField>(hud().digBt(), "txt")->text(), c.label); }
  }
  // Each second takes one off; the last one hides the button.
  main->nowDate = end - 2500;
  // 2500 ms is cut to 2 whole seconds, and the ticks then count 2, 1, 0. Reaching 0 hides the
  // button and stops the timer.
  hud().addFace();
  EXPECT_EQ(rt::child<rt::TextField>(hud().digBt(), "txt")->text(), "剩余00:00:02");
  app.advance(1000);
  EXPECT_EQ(rt::child<rt::TextField>(hud().digBt(), "txt")->text(), "剩余00:00:01");
  app.advance(1000);
  EXPECT_FALSE(hud().digBt()->visible);
  EXPECT_FALSE(hud().dig_timer->running());
  // Less than a second left: gone at the first tick.
  main->nowDate = end - 400;
  hud().addFace();
  // 400 ms is cut to 0 whole seconds, yet the window is still open, so the button has to show
  // until the tick comes.
  EXPECT_TRUE(hud().digBt()->visible);
  app.advance(1000);
  EXPECT_FALSE(hud().digBt()->visible);
}

// A window that ends further off than a count of seconds can hold reads as the
// furthest it can, and counts down from there.
TEST_F(HudTest, AFarDigWindowReadsInDaysAndKeepsCounting) {
  enter({}, {{"dig_conf", Json::parse(R"([{"key": "start_time", "value": "2027/1/3"}, {"key": "end_time", "value": "2200/1/5"}])")}});
  main->nowDate = kSunday + 1000;
  hud().addFace();
  auto label = [&] { return rt::child<rt::TextField>(hud().digBt(), "txt")->text(); };
  ASSERT_TRUE(hud().digBt()->visible);
  // The count stops at 2147483647 seconds, the largest signed 32-bit value: divided by 86400 that
  // is 24855 whole days, plus one.
  EXPECT_EQ(label(), "剩余24856天");
  // One second less leaves the day count as it is; the tick must neither wrap the count nor hide
  // the button.
  app.advance(1000);
  EXPECT_TRUE(hud().digBt()->visible);
  EXPECT_TRUE(hud().dig_timer->running());
  EXPECT_EQ(label(), "剩余24856天");
}

TEST_F(HudTest, WithoutDigDatesTheButtonStaysHidden) {
  enter();
  // NaN marks a missing date. A 0 would be a real moment in 1970 and could pass for a window that
  // has long begun.
  EXPECT_TRUE(std::isnan(hud().dig_start_time));
  EXPECT_FALSE(hud().digBt()->visible);
}

TEST_F(HudTest, BadgeDaysComeFromConfiguration) {
  enter({}, Json::parse(R"({"soul_conf": [{"key": "week_day", "value": "5"}], "camp_map_conf": [{"key": "week_day", "value": "3"}],
                           "sect_arena_conf": [{"key": "month_day", "value": "15"}], "server_arena_conf": []})"));
  // The configured texts become numbers, and a table without rows leaves 0.
  EXPECT_EQ(hud().soulDate, 5);
  EXPECT_EQ(hud().campDate, 3);
  EXPECT_EQ(hud().sectDate, 15);
  EXPECT_EQ(hud().serverDate, 0);
}

TEST_F(HudTest, BadgesFollowTheDeviceCalendar) {
  enter();
  struct Case {
    const char* name;
    double day;  // device time
    int soul, camp, sect, server;
    int week, month;  // frame shown, 0 = hidden
  };
  const double day = 86400000;
  // Weekly keys count from Sunday as 0, so kSunday + 3 days is Wednesday and matches 3. Monthly
  // keys are days of the month: 40 never matches, nor does 0. Frame 2 shows when both weekly keys
  // match and frame 1 for the camp key alone; frame 3 stands for both monthly keys and frame 4 for
  // the cross-server key alone.
  const Case cases[] = {
      {"Sunday, both weekly keys 0", kSunday, 0, 0, 40, 40, 2, 0},
      {"camp war only", kSunday + 3 * day, 0, 3, 0, 0, 1, 0},
      {"no weekly match", kSunday + day, 0, 3, 0, 0, 0, 0},
      {"both monthly keys", kSunday + 12 * day, 6, 6, 15, 15, 0, 3},  // 2027-01-15
      {"cross-server only", kSunday + 12 * day, 6, 6, 14, 15, 0, 4},
      {"missing month_day matches no day", kSunday + 12 * day, 6, 6, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One hour into the day keeps the device clock off the midnight boundary.
    app.rt().setEpochMs(c.day + 3600000);
    hud().soulDate = c.soul;
    hud().campDate = c.camp;
    hud().sectDate = c.sect;
    hud().serverDate = c.server;
    hud().addFace();
    EXPECT_EQ(hud().weekMc()->visible, c.week != 0);
    // The frame is compared only while the badge shows; a hidden badge may stand on any frame.
    if (c.week) { EXPECT_EQ(hud().weekMc()->currentFrame(), c.week); }
    EXPECT_EQ(hud().monthMc()->visible, c.month != 0);
    if (c.month) { EXPECT_EQ(hud().monthMc()->currentFrame(), c.month); }
  }
}

TEST_F(HudTest, BadgeTapsAreGatedForOneChildBelowLevel11) {
  enter({{"babysNum", 1}});
  app.rt().setEpochMs(kSunday + 3600000);
  // Both badges share one anchor: the test shows one of them at a time.
  auto showOnly = [this](bool weekly) {
    // The clock stands on Sunday, January 3, so soulDate 0 and sectDate 3 match today, while 6 and
    // 0 do not.
    hud().soulDate = weekly ? 0 : 6;
    hud().sectDate = weekly ? 0 : 3;
    hud().addFace();
  };
  showOnly(true);
  // The gate takes the level and the number of children from the store at the tap, so they can be
  // written after addFace has run.
  store()["playerInfo"]["lv"] = 10;
  ASSERT_TRUE(app.tapObject(hud().weekMc()));
  EXPECT_EQ(boxText(), "参于活动人数众多，高手云集\n请少侠先提升至11级!");
  EXPECT_EQ(extraLabel(), "前往出游升级");
  EXPECT_FALSE(HuoDong::getInstance().isOpen());
  // The refusal box has an extra button, which leads on to the room page.
  tapBox("zl_1");
  EXPECT_EQ(GameGlobals::nowPage, "room");

  showOnly(false);
  store()["playerInfo"]["lv"] = 11;
  ASSERT_TRUE(app.tapObject(hud().monthMc()));
  EXPECT_TRUE(HuoDong::getInstance().isOpen());
  EXPECT_EQ(HuoDong::getInstance().page(), 3);
  // Closed so that the parent check further down proves a new opening.
  HuoDong::getInstance().close();

  // With two children the level does not matter.
  showOnly(true);
  store()["info"]["babysNum"] = 2;
  store()["playerInfo"]["lv"] = 1;
  ASSERT_TRUE(app.tapObject(hud().weekMc()));
  EXPECT_EQ(HuoDong::getInstance().parent(), GameGlobals::top.get());
  EXPECT_EQ(HuoDong::getInstance().page(), 2);
}

TEST_F(HudTest, ButtonsOpenTheirScreensOnTheTopLayer) {
  // The window has to span the sample's clock, since a hidden dig button could be neither hit nor
  // tapped.
  enter({}, {{"dig_conf", Json::parse(R"([{"key": "start_time", "value": "2025/1/1"}, {"key": "end_time", "value": "2035/1/1"}])")}});
  struct Case {
    const char* name;
    rt::DisplayObject* button;
    rt::DisplayObject* screen;
  };
  // The first-purchase button lies over the dig button while the dig runs; the dig button
  // shows its countdown strip below it and takes the taps there.
  ASSERT_TRUE(hud().digBt()->visible);
  // Bounds taken against nullptr are stage coordinates, the ones hitTarget and tapAt work in.
  const rt::Rect strip = app.find("txt_bg", hud().digBt())->getBounds(nullptr);
  for (const Case& c : {Case{"coin", hud().goldMc.get(), &ShangCheng::getInstance()},
                        Case{"mall", hud().buyBt(), &ShangCheng::getInstance()},
                        Case{"first purchase", hud().firstBt(), &ShangChengSouChong::getInstance()},
                        Case{"settings", hud().setBt(), &SheZhi::getInstance()},
                        Case{"treasure dig", hud().digBt(), &WaBao::getInstance()}}) {
    SCOPED_TRACE(c.name);
    size_t before = app.audio().log.size();
    if (c.button == hud().digBt()) {
      // The hit is checked before the tap, so a covered strip fails here and not as a screen that
      // did not open.
      ASSERT_EQ(rt::hitTarget(app.stage(), {strip.x + strip.width / 2, strip.y + strip.height / 2}), c.button);
      app.tapAt(strip.x + strip.width / 2, strip.y + strip.height / 2);
    } else {
      ASSERT_TRUE(app.tapObject(c.button));
    }
    EXPECT_EQ(c.screen->parent(), GameGlobals::top.get());
    EXPECT_NE(app.audio().log.size(), before);  // the tap's sound
    // A screen left on the top layer would lie over the HUD and catch the next case's tap.
    c.screen->removeFromParent();
  }
  // The dig asks for its state and shows its help page.
  EXPECT_EQ(http().sentCount("DigInit"), 1u);
  EXPECT_EQ(DianJiBangZhu::getInstance().page(), 39);
}

// ----- the purse -----

TEST_F(HudTest, TheCountsFollowEveryChangeOfThePurseAndTheLaterSnapshot) {
  enter();
  auto hudCount = [this](const char* name) { return rt::child<rt::TextField>(hud().goldMc.get(), name)->text(); };
  auto mallCount = [](const char* name) {
    return rt::child<rt::TextField>(&ShangCheng::getInstance(), std::string("YBSC_MC/buy_mc/") + name)->text();
  };
  ASSERT_EQ(hudCount("yb_txt"), "120");
  ShangCheng::getInstance().show(*GameGlobals::top);
  app.advance(600);
  ASSERT_EQ(mallCount("money_txt"), "120");
  // A top-up of 60, confirmed: the HUD and the open mall show the new balance.
  GameGlobals::recharge = Json::parse(R"([{"type_id": 1, "num": 60}])");
  QingLuo::data->data["orderID"] = "Q5";
  QingLuo::data->data["buyInt"] = "1";
  AdInterface::startVerifyPay();
  ASSERT_TRUE(http().ok("QuickPayVerifyPay", {{"orderId", "Q5"}}));
  EXPECT_EQ(hudCount("yb_txt"), "180");
  EXPECT_EQ(mallCount("money_txt"), "180");
  // A coin booked by a screen shows at once as well.
  SignedIn::purse("test").book(Purse::Currency::Coin, -230);
  EXPECT_EQ(hudCount("num_txt"), "5000");
  EXPECT_EQ(mallCount("coin_txt"), "5000");
  // A later account snapshot is what both show.
  main->loadUserInfo();
  Json info = qingluo_test::sampleInfo();
  info["yb_num"] = 200;
  info["playerInfo"]["coin"] = 4321;
  // The snapshot wins over what was booked before it: 180 becomes 200, and 5000 becomes 4321.
  answerSnapshot(info);
  EXPECT_EQ(hudCount("yb_txt"), "200");
  EXPECT_EQ(hudCount("num_txt"), "4321");
  EXPECT_EQ(mallCount("money_txt"), "200");
  EXPECT_EQ(mallCount("coin_txt"), "4321");
  ShangCheng::getInstance().close();
}

// ----- portrait -----

TEST_F(HudTest, PortraitShowsTheCurrentChildsLooks) {
  storeAccount();
  enter({{"curBaby", 2}});
  // Looks are lists with one entry per child, read at curBaby - 1, so child 2 gets dress 5 and
  // face 4. They are written after sign-in, which is why setRenWu has to draw the portrait again.
  store()["dressID"] = {3, 5};
  store()["emojiID"] = {0, 4};
  main->setRenWu();
  auto* head = hud().renWu->view()->getChildByName("head_mc");
  auto* clip = static_cast<rt::MovieClip*>(head);
  EXPECT_EQ(clip->currentFrame(), 2);  // child 2 is a girl
  auto* man = rt::child<rt::MovieClip>(head, "man");
  EXPECT_EQ(man->currentFrame(), 5);
  // Exactly one of the eight faces may show; a second one left visible would be drawn over or
  // under it.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(rt::child<rt::DisplayObject>(man, "face_" + std::to_string(k))->visible, k == 4);
  EXPECT_EQ(rt::child<rt::TextField>(hud().renWu->view(), "txt")->text(), "萧紫烟");
}

TEST_F(HudTest, OneChildHasNoSwitcherAndTheHeadOpensTheCharacter) {
  Json info = qingluo_test::sampleInfo();
  info["babysInfo"].erase("2");
  enter({{"babysNum", 1}, {"babysInfo", info["babysInfo"]}});
  EXPECT_FALSE(rt::child<rt::DisplayObject>(hud().renWu->view(), "switch_bt")->visible);
  // With no switcher to close, a head tap goes straight to the character screen.
  ASSERT_TRUE(app.tapObject(rt::child<rt::DisplayObject>(hud().renWu->view(), "head_mc")));
  EXPECT_EQ(RenWuXinXi::getInstance().parent(), GameGlobals::top.get());
}

TEST_F(HudTest, TwoChildrenFanOutAndChoosingTheOtherReloads) {
  enter();
  RenWuTouXiang& p = *hud().renWu;
  auto* sw = rt::child<rt::DisplayObject>(p.view(), "switch_bt");
  ASSERT_TRUE(sw->visible);
  auto* other = rt::findByPath(p.view(), "mcc/2");
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(other->visible);
  ASSERT_TRUE(app.tapObject(sw));
  EXPECT_TRUE(p.isShow());
  EXPECT_TRUE(other->visible);
  // Child 1 is the current one and already in the head, so its entry stays hidden and the fan
  // offers the other child.
  EXPECT_FALSE(rt::findByPath(p.view(), "mcc/1")->visible);
  // 300 ms lets the entry finish its glide from 0 up to -110.
  app.advance(300);
  EXPECT_DOUBLE_EQ(other->y, -110);

  // With the switcher open a head tap only closes it.
  ASSERT_TRUE(app.tapObject(rt::child<rt::DisplayObject>(p.view(), "head_mc")));
  EXPECT_FALSE(p.isShow());
  EXPECT_FALSE(other->visible);
  // Closing puts the entry back at 0 at once, with no time advanced, so the next opening starts
  // from there.
  EXPECT_DOUBLE_EQ(other->y, 0);
  EXPECT_FALSE(RenWuXinXi::getInstance().isOpen());

  ASSERT_TRUE(app.tapObject(sw));
  app.advance(300);
  ASSERT_TRUE(app.tapObject(other));
  EXPECT_FALSE(p.isShow());
  const auto* set = http().find("BabySet");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->field("babyid"), "2");
  EXPECT_EQ(set->field("type"), "0");
  // Sign-in has already sent UserInfo, so the count is taken just before the reply and compared
  // with one more after it. The reload follows the accepted BabySet, not the tap.
  size_t reloads = sent("UserInfo");
  ASSERT_TRUE(http().ok("BabySet"));
  EXPECT_EQ(sent("UserInfo"), reloads + 1);
}

TEST_F(HudTest, ChoosingTheCurrentChildOrARefusalChangesNothing) {
  enter();
  RenWuTouXiang& p = *hud().renWu;
  auto* sw = rt::child<rt::DisplayObject>(p.view(), "switch_bt");
  ASSERT_TRUE(app.tapObject(sw));
  app.advance(300);
  // The store has made child 2 current meanwhile: its head sends nothing.
  store()["info"]["curBaby"] = 2;
  ASSERT_TRUE(app.tapObject(rt::findByPath(p.view(), "mcc/2")));
  EXPECT_EQ(sent("BabySet"), 0u);

  // Child 1 is current again, so the same tap is now a real change and sends BabySet.
  store()["info"]["curBaby"] = 1;
  ASSERT_TRUE(app.tapObject(sw));
  app.advance(300);
  ASSERT_TRUE(app.tapObject(rt::findByPath(p.view(), "mcc/2")));
  size_t reloads = sent("UserInfo");
  ASSERT_TRUE(http().refuse("BabySet", 1, "娃正在出游"));
  EXPECT_EQ(boxText(), "娃正在出游");
  // A refused change shows the server's message and leaves the loaded child as it is, without a
  // reload.
  EXPECT_EQ(sent("UserInfo"), reloads);
}

}  // namespace
