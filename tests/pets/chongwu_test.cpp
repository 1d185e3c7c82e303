// The pet screen through the harness: the five lists from the store, the hatch
// countdown, purchases, hatching, collecting and abandoning, battle duty and the picker.
#include "pets/ChongWu.h"

#include <gtest/gtest.h>

#include "Item/PetBookItem.h"
#include "Item/PetBox.h"
#include "Item/PetEggHatchItem.h"
#include "Item/PetEggItem.h"
#include "Item/PetInfoItem.h"
#include "Item/PetItem.h"
#include "events/ShiJian.h"
#include "gevent/GameEvent.h"
#include "inventory/ShiYongDaoJu.h"
#include "pets/ChongWuXinXi.h"
#include "pets/pet_fixture.h"
#include "support/Clicks.h"

namespace {

using rt::Json;
using namespace pet_test;

// Path prefix that tap() and text() put before a control's name, so the tests name controls
// relative to the screen's own clip. Controls inside a row are found through that row's art()
// instead.
const std::string kCw = "top/ChongWu/CWJM_MC/";

// Drives the one shared ChongWu instance, so what a case leaves behind, such as the last tab
// shown, carries over to the next opening. Lists are numbered from 1 like the tabs: 1 nests, 2
// eggs, 3 pools, 4 books, 5 items. Rows count from 0 while the server's positions count from 1, so
// pool(1) is position "2".
class PetScreen : public PetTest {
 protected:
  ChongWu& screen() { return ChongWu::getInstance(); }
  // With select 0 the screen opens normally; another value opens it as a picker on that tab. The
  // 600 ms run is shorter than one second, which keeps the countdown figures below predictable.
  void open(int select = 0) {
    screen().show(top(), select);
    run(600);
  }
  bool tap(const std::string& path) { return app.tap(kCw + path); }
  // The cast is unchecked, so the path must lead to an existing text field.
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(app.find(kCw + path))->text(); }
  PetBox& list(int n) { return screen().list(n); }
  PetEggHatchItem& pool(size_t i) { return *list(3).row<PetEggHatchItem>(i); }
  std::string poolText(size_t i) { return static_cast<rt::TextField*>(app.find("egg_mc/type_txt", pool(i).art()))->text(); }
  PetInfoItem& nest(size_t i) { return *list(1).row<PetInfoItem>(i); }
  std::string nestText(size_t i, const char* child) {
    return static_cast<rt::TextField*>(app.find(std::string("pet_mc/") + child, nest(i).art()))->text();
  }
};

TEST_F(PetScreen, NestsShowThePetsTheirDutyAndTheEmptyNests) {
  // The take map pairs a key with the id of the pet in battle. Here key 2 holds pet 12, so the
  // second nest shows duty and the name (小烟); under key 1 the same pet shows (小萝), as the take-on
  // case below checks.
  petList()["take"] = {{"2", 12}};
  open();
  EXPECT_EQ(screen().tab(), 1);
  ASSERT_EQ(list(1).shownCount(), 3u);
  EXPECT_EQ(nestText(0, "name_txt"), "赤焰狐");
  EXPECT_EQ(nestText(1, "name_txt"), "火麟兽") << "the species name, never the given one";
  EXPECT_EQ(nestText(0, "type_txt"), "火");
  EXPECT_EQ(nestText(0, "jn_num_txt"), "2");
  EXPECT_EQ(static_cast<rt::MovieClip*>(app.find("jue_mc", nest(0).art()))->currentFrame(), 2);
  EXPECT_EQ(static_cast<rt::MovieClip*>(app.find("jue_mc", nest(1).art()))->currentFrame(), 6);
  // Frame 2 of the duty button stands for a pet out of battle, frame 1 for one in battle.
  EXPECT_EQ(nest(0).upDown()->currentFrame(), 2);
  EXPECT_EQ(nest(1).upDown()->currentFrame(), 1);
  EXPECT_EQ(nestText(1, "my_name_txt"), "(小烟)");
  EXPECT_EQ(nestText(0, "my_name_txt"), "");
  EXPECT_FALSE(nest(2).hasPet());
  EXPECT_TRUE(testing_support::TestApp::shown(app.find("null_mc", nest(2).art())));
  EXPECT_TRUE(testing_support::TestApp::shown(app.find("jue_mc", nest(1).art()))) << "未觉醒 for a pet without one";
  EXPECT_FALSE(testing_support::TestApp::shown(app.find("jue_mc", nest(2).art()))) << "no 未觉醒 on an empty nest";
  // The first figure counts the pets held, the second the nests opened, so two pets in three nests
  // read 2/3.
  EXPECT_EQ(text("add_mc/num"), "饲养数量:2/3");
  // An empty nest answers no tap.
  ASSERT_TRUE(app.tapObject(&nest(2)));
  EXPECT_FALSE(ChongWuXinXi::getInstance().isOpen());
  ASSERT_TRUE(app.tapObject(nest(0).art()));
  EXPECT_TRUE(ChongWuXinXi::getInstance().isOpen());
  EXPECT_EQ(rt::jint(ChongWuXinXi::getInstance().pet(), "id"), 11);
}

TEST_F(PetScreen, OnlyAsManyNestsAsTheStoreCounts) {
  // Fewer nests than pets: the stored num alone sets the row count, so pet 12 gets no row, yet the
  // label still counts both pets and reads 2/1.
  petList()["num"] = 1;
  open();
  EXPECT_EQ(list(1).shownCount(), 1u);
  EXPECT_EQ(rt::jint(nest(0).obj, "id"), 11);
  EXPECT_EQ(text("add_mc/num"), "饲养数量:2/1");
}

TEST_F(PetScreen, AHatchCountsDownAndNeverRisesOnATabSwitch) {
  // Time left is etime less the stored serverTime, so this pool starts at 5 seconds. The first
  // pool's etime equals the server time, which leaves 0 and makes it ready.
  info()["pet_hatch"]["data"]["2"] = {{"star", 1}, {"etime", kNow + 5}};
  open();
  ASSERT_TRUE(tap("s_3"));
  EXPECT_EQ(poolText(0), "孵化完成，请点击领取") << "an etime of the server time is ready at once";
  EXPECT_EQ(pool(0).doControl()->currentFrame(), 2);
  EXPECT_EQ(poolText(1), "孵化中 剩余时间 00:00:05");
  EXPECT_EQ(text("add_mc/num"), "孵化数量:2/2");
  run(2000);
  EXPECT_EQ(pool(1).remaining(), 3);
  EXPECT_EQ(poolText(1), "孵化中 剩余时间 00:00:03");

  // Off tab 3 the rows pause; a clock that says more left is ignored, one that says less is taken.
  ASSERT_TRUE(tap("s_1"));
  run(2000);
  EXPECT_EQ(pool(1).remaining(), 3);
  // The stored clock gives 5 seconds again, more than the 3 already counted down to, so coming
  // back to the tab keeps 3.
  info()["serverTime"] = kNow;
  ASSERT_TRUE(tap("s_3"));
  EXPECT_EQ(pool(1).remaining(), 3);
  ASSERT_TRUE(tap("s_1"));
  // Now the clock gives 5 - 4 = 1 second, less than 3, and the switch takes it.
  info()["serverTime"] = kNow + 4;
  ASSERT_TRUE(tap("s_3"));
  EXPECT_EQ(pool(1).remaining(), 1);

  // Closing leaves the pools counting; the next tick makes the row ready.
  screen().clickBack();
  // One second after the close the count goes from 1 to 0, and the row turns ready with the screen
  // shut.
  run(1000);
  EXPECT_EQ(pool(1).remaining(), 0);
  EXPECT_EQ(poolText(1), "孵化完成，请点击领取");
  // Further seconds must neither take the count below 0 nor change the ready text.
  run(3000);
  EXPECT_EQ(poolText(1), "孵化完成，请点击领取");

  // A fill takes the stored clock even when it gives more than was counted.
  info()["serverTime"] = kNow;
  screen().setData();
  EXPECT_EQ(pool(1).remaining(), 5);
}

// Closing the screen, or opening it as the detail's picker on another tab, leaves the pools
// counting: the next normal opening finds each pool where its count has got to, not where
// the stored clock (unmoved without a poll) would put it back.
TEST_F(PetScreen, APoolCountsOnWhileTheScreenIsClosedOrPicking) {
  struct Case {
    const char* name;
    int picker;  // 0: only closed; else also opened as a picker on this tab meanwhile
    long long left;
  };
  // Each case counts from 100. Closed: 10 s open and 10 s shut leave 80, the 0.6 s of reopening
  // being no full second. With a picker there are 30 s plus two openings of 0.6 s, 31.2 s in all,
  // so 31 ticks leave 69.
  const Case cases[] = {{"closed", 0, 80}, {"a partner picker", 1, 69}, {"a book picker", 4, 69}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    info()["pet_hatch"]["data"]["2"] = {{"star", 1}, {"etime", kNow + 100}};
    // A fill takes the stored clock even when it is higher, which puts the pool back to 100 after
    // the previous case ran it down.
    screen().setData();
    open();
    // The screen reopens on the tab shown last, which is 3 after the first case but the picker's
    // tab after a picker case.
    if (screen().tab() != 3) { ASSERT_TRUE(tap("s_3")); }
    run(10000);
    ASSERT_EQ(pool(1).remaining(), 90);
    screen().clickBack();
    run(10000);
    if (c.picker) {
      open(c.picker);
      run(10000);
      screen().clickBack();
    }
    open();
    if (screen().tab() != 3) { ASSERT_TRUE(tap("s_3")); }
    EXPECT_EQ(pool(1).remaining(), c.left);
    EXPECT_EQ(poolText(1), "孵化中 剩余时间 " + GameGlobals::returnTime(c.left));
    screen().clickBack();
  }
}

TEST_F(PetScreen, AReadyPoolIsCollectedAtOnceAndAnotherAbandonedAfterAsking) {
  info()["pet_hatch"]["data"]["2"] = {{"star", 1}, {"etime", kNow + 60}};
  open();
  ASSERT_TRUE(tap("s_3"));
  // This pool still has time to run, so its button asks before giving the egg up.
  ASSERT_TRUE(app.tapObject(pool(1).doControl()));
  EXPECT_EQ(boxText(), "舍弃后宠物蛋将遭到损坏，不可再进行孵化哦！您确定要舍弃该宠物蛋吗？");
  ASSERT_TRUE(answerBox());
  ASSERT_TRUE(app.http().find("PetHatchStop"));
  EXPECT_EQ(app.http().find("PetHatchStop")->field("pos"), "2");
  // The reply's map has no entry "2", and that absence is what frees the second pool.
  ASSERT_TRUE(app.http().ok("PetHatchStop", {{"num", 2}, {"data", {{"1", {{"star", 2}, {"etime", kNow}}}}}}));
  EXPECT_EQ(boxText(), "您已舍弃宠物蛋，现在可以孵化新的宠物了");
  EXPECT_FALSE(pool(1).filled());
  ASSERT_TRUE(answerBox());
  // Rebuilding from the store proves that the stored map changed too, not just the row on view.
  screen().setData();
  EXPECT_FALSE(pool(1).filled()) << "a later rebuild still shows the pool free";

  // A ready pool sends its request without a question.
  ASSERT_TRUE(app.tapObject(pool(0).doControl()));
  EXPECT_FALSE(TiShi::getInstance().isOpen());
  ASSERT_TRUE(app.http().find("PetHatchGet"));
  EXPECT_EQ(app.http().find("PetHatchGet")->field("pos"), "1");
  Json born = pet(13, 103, 1, 1, 1);
  Json home = {{"num", 3}, {"data", petList()["data"]}};
  home["data"]["13"] = born;
  // One reply updates three things: the pools left, the pet born and the full nest map. An empty
  // array counts as an empty map, so both pools become free.
  ASSERT_TRUE(app.http().ok("PetHatchGet", {{"hatch", {{"num", 2}, {"data", Json::array()}}}, {"info", born}, {"home", home}}));
  EXPECT_FALSE(pool(0).filled());
  EXPECT_TRUE(ShiJian::getInstance().isOpen());
  EXPECT_EQ(petList()["data"].size(), 3u);
  EXPECT_EQ(rt::jint(nest(2).obj, "id"), 13);
}

// The reply is taken whole or not at all. Each entry spoils one part: hatch itself, the data of
// hatch, the data of home, then info. Had the good parts been stored before the bad one was found,
// the comparison with the earlier store would fail.
TEST_F(PetScreen, RepliesWhoseMapsAreNoMapsChangeNothing) {
  open();
  ASSERT_TRUE(tap("s_3"));
  const Json before = info();
  const Json bad[] = {
      {{"hatch", "x"}, {"info", pet(13, 103, 1, 1, 1)}, {"home", {{"num", 3}, {"data", Json::object()}}}},
      {{"hatch", {{"num", 2}, {"data", 7}}}, {"info", pet(13, 103, 1, 1, 1)}, {"home", {{"num", 3}, {"data", Json::object()}}}},
      {{"hatch", {{"num", 2}, {"data", Json::array()}}}, {"info", pet(13, 103, 1, 1, 1)}, {"home", {{"num", 3}, {"data", "x"}}}},
      {{"hatch", {{"num", 2}, {"data", Json::array()}}}, {"info", 5}, {"home", {{"num", 3}, {"data", Json::object()}}}},
  };
  for (const Json& reply : bad) {
    SCOPED_TRACE(reply.dump());
    ASSERT_TRUE(app.tapObject(pool(0).doControl()));
    ASSERT_TRUE(app.http().ok("PetHatchGet", reply));
    EXPECT_EQ(info(), before);
    // The next round taps this same pool, so it has to remain collectable after a rejected reply.
    EXPECT_TRUE(pool(0).filled()) << "the pool stays ready to collect";
  }
}

TEST_F(PetScreen, HatchingAnEggMovesItToAPoolAndTheLastOfAQualityGoes) {
  open();
  ASSERT_TRUE(tap("s_2"));
  ASSERT_EQ(list(2).shownCount(), 2u);
  PetEggItem& purple = *list(2).row<PetEggItem>(1);
  EXPECT_EQ(static_cast<rt::TextField*>(app.find("name_txt", purple.art()))->text(), "紫色宠物蛋");
  EXPECT_EQ(static_cast<rt::TextField*>(app.find("num_txt", purple.art()))->text(), "数量X1");
  ASSERT_TRUE(app.tapObject(purple.doButton()));
  EXPECT_EQ(boxText(), "确定开始孵化紫色宠物蛋吗？");
  ASSERT_TRUE(answerBox());
  ASSERT_TRUE(app.http().find("PetHatchEgg"));
  EXPECT_EQ(app.http().find("PetHatchEgg")->field("star"), "3");
  // The reply's time must be stored before the pools are filled: kNow + 70 less kNow + 10 gives 60
  // seconds, whereas the old server time would give 70.
  ASSERT_TRUE(app.http().ok("PetHatchEgg", {{"time", kNow + 10},
                                            {"hatch", {{"num", 2}, {"data", {{"1", {{"star", 2}, {"etime", kNow}}},
                                                                             {"2", {{"star", 3}, {"etime", kNow + 70}}}}}}}}));
  EXPECT_EQ(rt::jint(info(), "serverTime"), kNow + 10);
  EXPECT_EQ(boxText(), "宠物蛋已经开始孵化，孵化完成后记得过来领取宠物哦");
  EXPECT_EQ(screen().tab(), 3);
  EXPECT_EQ(pool(1).remaining(), 60);
  EXPECT_TRUE(list(3).counting());
  // The reply says nothing about eggs, so the screen takes the egg off itself. The single egg of
  // quality 3 drops to none and its key is removed, not kept at 0, which also removes its row.
  EXPECT_EQ(info()["pet_egg"], Json({{"1", 2}}));
  EXPECT_EQ(list(2).shownCount(), 1u);
}

TEST_F(PetScreen, BuyingANestOrAPoolBooksTheCountAndTheCoin) {
  struct Case {
    const char* tab;
    const char* question;
    const char* command;
    const char* key;
    long long price;
    const char* message;
  };
  // The question names the stored count plus one: the 4th nest when three are open, the 3rd pool
  // when two are.
  const Case cases[] = {
      {"s_1", "开通第4个宠物巢穴需要铜钱20000，确定吗？", "PetAddHome", "pet_list", 20000, "恭喜，巢穴已开通，您可以多居住一只宠物啦"},
      {"s_3", "开通第3个宠物孵化池需要铜钱30000，确定吗？", "PetAddHatch", "pet_hatch", 30000,
       "恭喜，孵化池已开通，您每次可以多孵化一只宠物啦"},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // The digit in a name such as "s_3" is the tab number.
    if (screen().tab() != (c.tab[2] - '0')) {
      ASSERT_TRUE(tap(c.tab));
    }
    long long had = coin();
    long long num = rt::jint(info()[c.key], "num");
    // A refusal books nothing. The buy control plays no click.
    app.audio().lengths["sound_dj1"] = 100;
    EXPECT_FALSE(testing_support::tapSounds(app, app.find(kCw + std::string("add_mc/buy_bt"))));
    EXPECT_EQ(boxText(), c.question);
    ASSERT_TRUE(answerBox());
    ASSERT_TRUE(app.http().refuse(c.command, 1, "铜钱不足"));
    EXPECT_EQ(coin(), had);
    EXPECT_EQ(rt::jint(info()[c.key], "num"), num);
    // The refusal leaves a message box open, which must be answered before the purchase is tried
    // again.
    ASSERT_TRUE(answerBox());

    ASSERT_TRUE(tap("add_mc/buy_bt"));
    ASSERT_TRUE(answerBox());
    size_t coins = appShell.count("setCoin");
    // The reply carries just the new count, so the price comes off the coins on the client, and
    // the shell hears of the new sum exactly once.
    ASSERT_TRUE(app.http().ok(c.command, {{"num", num + 1}}));
    EXPECT_EQ(boxText(), c.message);
    EXPECT_EQ(rt::jint(info()[c.key], "num"), num + 1);
    EXPECT_EQ(coin(), had - c.price);
    EXPECT_EQ(appShell.count("setCoin"), coins + 1);
    ASSERT_TRUE(answerBox());
  }
  EXPECT_EQ(list(1).shownCount(), 4u);
  EXPECT_EQ(list(3).shownCount(), 3u);
  EXPECT_EQ(text("add_mc/num"), "孵化数量:1/3");
}

// A nest or pool reply that does not carry the count of nests or pools keeps the stored
// count: the screen goes on showing as many as the player has.
TEST_F(PetScreen, RepliesWithoutTheCountKeepTheStoredCount) {
  const long long nests = rt::jint(info()["pet_list"], "num");
  const long long pools = rt::jint(info()["pet_hatch"], "num");
  info()["pet_hatch"]["data"]["2"] = {{"star", 1}, {"etime", kNow + 60}};
  open();
  for (const char* tab : {"s_1", "s_3"}) {
    SCOPED_TRACE(tab);
    ASSERT_TRUE(tap(tab));
    ASSERT_TRUE(tap("add_mc/buy_bt"));
    ASSERT_TRUE(answerBox());
    // A success with an empty body. Both counts are checked after each purchase, so a reply for
    // one kind can't disturb the other.
    ASSERT_TRUE(app.http().ok(tab[2] == '1' ? "PetAddHome" : "PetAddHatch", Json::object()));
    ASSERT_TRUE(answerBox());
    EXPECT_EQ(rt::jint(info()["pet_list"], "num"), nests);
    EXPECT_EQ(rt::jint(info()["pet_hatch"], "num"), pools);
  }
  ASSERT_EQ(list(3).shownCount(), static_cast<size_t>(pools));

  ASSERT_TRUE(app.tapObject(pool(1).doControl()));
  ASSERT_TRUE(answerBox());
  // The map arrives without num. Replacing the stored object outright would lose the count that
  // decides how many pools are shown.
  ASSERT_TRUE(app.http().ok("PetHatchStop", {{"data", {{"1", {{"star", 2}, {"etime", kNow}}}}}}));
  EXPECT_EQ(rt::jint(info()["pet_hatch"], "num"), pools);
  EXPECT_FALSE(pool(1).filled()) << "the rest of the reply is taken";
  ASSERT_TRUE(answerBox());

  ASSERT_TRUE(app.tapObject(pool(0).doControl()));
  Json born = pet(13, 103, 1, 1, 1);
  Json home = {{"data", petList()["data"]}};
  home["data"]["13"] = born;
  // Both halves lack num here, so the two counts have to survive while the pool empties and the
  // third pet moves in.
  ASSERT_TRUE(app.http().ok("PetHatchGet", {{"hatch", {{"data", Json::array()}}}, {"info", born}, {"home", home}}));
  EXPECT_EQ(rt::jint(info()["pet_list"], "num"), nests);
  EXPECT_EQ(rt::jint(info()["pet_hatch"], "num"), pools);
  EXPECT_EQ(petList()["data"].size(), 3u);
  EXPECT_EQ(list(3).shownCount(), static_cast<size_t>(pools));
}

TEST_F(PetScreen, TakingOnAndOffReplacesTheWholeTakeMap) {
  open();
  ASSERT_TRUE(app.tapObject(nest(1).upDown()));
  EXPECT_EQ(boxText(), "是否上阵该宠物，如果当前角色已上阵宠物，将会被替换，确定吗？");
  ASSERT_TRUE(answerBox());
  EXPECT_EQ(app.http().find("PetTakeOn")->field("id"), "12");
  // The reply is the complete take map and replaces the stored one, so a pet it doesn't name is
  // out of battle.
  ASSERT_TRUE(app.http().ok("PetTakeOn", {{"1", 12}}));
  EXPECT_EQ(boxText(), "上阵成功");
  EXPECT_EQ(petList()["take"], Json({{"1", 12}}));
  EXPECT_EQ(nest(0).upDown()->currentFrame(), 2);
  EXPECT_EQ(nest(1).upDown()->currentFrame(), 1);
  EXPECT_EQ(nestText(1, "my_name_txt"), "(小萝)");
  ASSERT_TRUE(answerBox());

  ASSERT_TRUE(app.tapObject(nest(1).upDown()));
  EXPECT_EQ(boxText(), "确定要下阵该宠物吗，下阵后宠物将不会参于战斗哦，确定吗？");
  ASSERT_TRUE(answerBox());
  EXPECT_EQ(app.http().find("PetTakeOff")->field("id"), "12");
  // The empty array is stored as an empty object, which keeps take a map for later reads.
  ASSERT_TRUE(app.http().ok("PetTakeOff", Json::array()));
  EXPECT_EQ(boxText(), "宠物已下阵");
  EXPECT_EQ(petList()["take"], Json::object()) << "a take that is no map puts no pet in battle";
  EXPECT_EQ(nest(1).upDown()->currentFrame(), 2);
}

TEST_F(PetScreen, ThePickerKeepsItsTabsAndBuyInertAndSendsBooks) {
  open(1);
  EXPECT_TRUE(screen().isPicker());
  // The tap itself lands, but in a picker it opens no question, and the tab tap below changes
  // nothing either.
  ASSERT_TRUE(tap("add_mc/buy_bt"));
  EXPECT_FALSE(TiShi::getInstance().isOpen());
  ASSERT_TRUE(tap("s_2"));
  EXPECT_EQ(screen().tab(), 1);
  screen().clickBack();

  open(4);
  EXPECT_EQ(screen().tab(), 4);
  Json got;
  // Tapping a book in the picker raises this event with the choice as its data, and the listener
  // keeps it in a local.
  rt::ListenerId id = screen().addEventListener(GameEvent::CLICK_STUDY, [&](rt::Event& e) { got = static_cast<GameEvent&>(e).data; });
  ASSERT_TRUE(app.tapObject(list(4).row<PetBookItem>(0)));
  EXPECT_EQ(got, Json(4));
  // The screen outlives the test while the listener refers to a local variable, so it must come
  // off before the test ends.
  screen().removeEventListener(id);
  screen().clickBack();

  open();
  EXPECT_FALSE(screen().isPicker());
  EXPECT_EQ(screen().tab(), 4) << "the picker's tab is the last one shown";
  ASSERT_TRUE(tap("s_5"));
  EXPECT_EQ(screen().tab(), 5);
}

TEST_F(PetScreen, AnItemOpensTheQuantityDialogWithItsCountAndItsTableHidesTheButton) {
  open();
  ASSERT_TRUE(tap("s_5"));
  ASSERT_EQ(list(5).shownCount(), 2u);
  PetItem& core = *list(5).row<PetItem>(0);
  PetItem& box = *list(5).row<PetItem>(1);
  EXPECT_FALSE(core.doButton()->visible) << "isuse 0";
  EXPECT_TRUE(box.doButton()->visible);
  ASSERT_TRUE(app.tapObject(box.doButton()));
  ShiYongDaoJu& dialog = ShiYongDaoJu::getInstance();
  ASSERT_TRUE(dialog.isOpen());
  EXPECT_EQ(dialog.type, 9);
  EXPECT_EQ(rt::jint(dialog.itemId), 2001);
  // The dialog gets the two limits apart: the 2 boxes held and the 1 that may be used at a time.
  EXPECT_EQ(dialog.old_max, 2) << "the count held";
  EXPECT_EQ(dialog.maxNum, 1) << "boxes are opened one at a time";
}

TEST_F(PetScreen, TheListsFillFromAnyStoreWithoutFailing) {
  // The stores get subtler: nothing at all, then wrong types at the top level, then proper objects
  // with bad contents. In the last, num 1e15 must be held to kMaxRows, and num -4 gives no pools
  // although data has an entry.
  const Json stores[] = {
      Json::object(),
      {{"pet_list", "x"}, {"pet_egg", 5}, {"pet_hatch", Json::array()}, {"pet_book", "y"}, {"pet_item", nullptr}},
      {{"pet_list", {{"num", 1e15}, {"data", Json::array({1, 2})}, {"take", 3}}},
       {"pet_hatch", {{"num", -4}, {"data", {{"1", "egg"}}}}}},
  };
  for (const Json& s : stores) {
    SCOPED_TRACE(s.dump());
    // The whole store is replaced, serverTime included, so the fill has to manage without that as
    // well.
    info() = s;
    screen().setData();
    EXPECT_LE(list(1).shownCount(), static_cast<size_t>(PetBox::kMaxRows));
    EXPECT_EQ(list(2).shownCount(), 0u);
    EXPECT_EQ(list(3).shownCount(), 0u);
    for (size_t i = 0; i < list(1).shownCount(); ++i) EXPECT_FALSE(nest(i).hasPet());
  }
  // Opens on the last of these stores, so the opening and the switch to the pools are tried on bad
  // data too, not just the fill.
  open();
  ASSERT_TRUE(tap("s_3"));
  EXPECT_EQ(list(3).shownCount(), 0u);
}

}  // namespace
