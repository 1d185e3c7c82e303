// The herb garden: plots drawn from GardenInit, the local countdown, buying plots, the
// seed picker, sowing, harvesting into the store's bag lists, the bush and the storehouse.
#include <gtest/gtest.h>

#include "Item/ClickBox.h"
#include "core/DianJiBangZhu.h"
#include "core/qingluo_fixture.h"
#include "entry/GardenSeedPicker.h"
#include "entry/garden_fixture.h"
#include "inventory/CangKu.h"
#include "inventory/HuoDeWuPing.h"

using namespace garden_test;

namespace {

// The garden tests open the screen with a built GardenInit reply, tap controls by path, answer the
// requests those taps send, and then check the drawn plots and the shared store. In plot(herb,
// level, seconds) the last value drives the drawing: 7201 seconds gives stage 1, 7200 gives stage
// 2 and 0 gives stage 3 with the harvest button. The test pins that boundary, then lets the
// countdown cross it and run out.
TEST_F(GardenTest, PlotsAreDrawnByTheirStateAndCountDown) {
  open(own(4, {{"1", plot(1, 1, 7200)}, {"2", plot(2, 3, 7201)}, {"3", plot(3, 2, 0)}}));
  EXPECT_EQ(garden().title(), "萧紫烟的农场");
  struct Row {
    int plot;
    bool lock, sow, harvest, plant;
    int stage;
    const char* label;
    const char* time;  // "" = time label hidden
  };
  // Four plots are open and three are sown, so plot 4 offers sowing and the plots from 5 on show a
  // lock. Plot 3 is ripe and therefore has no time label.
  const Row rows[] = {
      {1, false, false, false, true, 2, "人参L1", "02:00:00成熟"},
      {2, false, false, false, true, 1, "灵芝L3", "02:00:01成熟"},
      {3, false, false, true, true, 3, "何首乌L2", ""},
      {4, false, true, false, false, 0, "", ""},
      {5, true, false, false, false, 0, "", ""},
      {8, true, false, false, false, 0, "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.plot);
    GardenPlotItem& p = garden().plot(r.plot);
    EXPECT_EQ(p.suo_mc()->visible, r.lock);
    EXPECT_EQ(p.zhong_mc()->visible, r.sow);
    EXPECT_EQ(p.shou_mc()->visible, r.harvest);
    EXPECT_EQ(p.food_mc()->visible, r.plant);
    // An unsown or locked plot has no plant, so its stage and labels are not compared.
    if (!r.plant) continue;
    EXPECT_EQ(p.stage(), r.stage);
    EXPECT_EQ(p.name_txt()->text(), r.label);
    EXPECT_EQ(p.time_mc()->visible, *r.time != 0);
    if (*r.time) { EXPECT_EQ(p.time_txt()->text(), r.time); }
  }
  // The grown plant's time label sits 36 higher than the young one's, and both stay on
  // their own plot, below the row of plots above.
  EXPECT_DOUBLE_EQ(garden().plot(2).time_mc()->y - garden().plot(1).time_mc()->y, 36);
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    GardenPlotItem& p = garden().plot(i);
    // Both sides are in global coordinates, because the label and the plot view sit at different
    // depths of the display tree.
    EXPECT_GE(p.time_mc()->getBounds(nullptr).y, p.view()->localToGlobal({0, 0}).y);
  }
  EXPECT_EQ(garden().counting(), 2u);

  // One second later the young plant has grown; two hours after that both are ripe.
  app.advance(400);
  // One tick turns 7201 into 7200, the value where stage 2 begins, while plot 1 drops to 7199 and
  // keeps its stage.
  EXPECT_EQ(garden().plot(2).stage(), 2);
  EXPECT_EQ(garden().plot(2).time_txt()->text(), "02:00:00成熟");
  EXPECT_EQ(garden().plot(1).time_txt()->text(), "01:59:59成熟");
  app.advance(7200 * 1000.0);
  for (int i : {1, 2}) {
    EXPECT_EQ(garden().plot(i).stage(), 3);
    EXPECT_TRUE(garden().plot(i).shou_mc()->visible);
    EXPECT_FALSE(garden().plot(i).time_mc()->visible);
  }
  // Ripe plots leave the countdown list, and the timer stops once the list is empty.
  EXPECT_EQ(garden().counting(), 0u);
  EXPECT_FALSE(garden().timerRunning());
}

// Two entries leave the countdown in the same tick. If removing them made the loop skip or repeat
// a neighbour, plot 3 would drift; it must read 10 - 3 = 7 seconds.
TEST_F(GardenTest, PlotsRipeningInTheSameSecondLeaveTheOthersCountingInStep) {
  open(own(3, {{"1", plot(1, 1, 3)}, {"2", plot(2, 1, 3)}, {"3", plot(3, 1, 10)}}));
  app.advance(3000);
  EXPECT_EQ(garden().plot(1).stage(), 3);
  EXPECT_EQ(garden().plot(2).stage(), 3);
  EXPECT_EQ(garden().plot(3).time_txt()->text(), "00:00:07成熟");
  EXPECT_EQ(garden().counting(), 1u);

  // Opening again counts only what the new reply says.
  garden().show(top());
  ASSERT_TRUE(http().ok("GardenInit", own(3, {{"2", plot(2, 1, 100)}})));
  // The list is rebuilt from the reply, not added to. Plot 3 was still counting before the
  // reopening, so a leftover entry would make this 2.
  EXPECT_EQ(garden().counting(), 1u);
  app.advance(2000);
  // 100 - 2 = 98 seconds, written as 1 minute 38. A second timer left from the first opening would
  // count faster than this.
  EXPECT_EQ(garden().plot(2).time_txt()->text(), "00:01:38成熟");
  EXPECT_FALSE(garden().plot(3).food_mc()->visible);
}

TEST_F(GardenTest, OwnRepliesSetTheCoinAndTheStealsLeft) {
  open(own(3, Json::object(), 4));
  // The store's coin is 5000 until a reply carries another value, so 4800 can only come from this
  // reply.
  EXPECT_EQ(rt::jint(store()["playerInfo"], "coin"), 4800);
  // Four steals reported by the reply leave six.
  EXPECT_EQ(garden().stealsLeft(), 6);
  EXPECT_EQ(rt::child<rt::TextField>(app.find(path("steal_mc")), "steal_num_txt")->text(), "6");
}

TEST_F(GardenTest, LocksSellTheNextPlotAtItsPrice) {
  struct Case {
    long long open;
    const char* price;   // from the base table's garden_need; "" = none
    const char* prompt;  // "" = no prompt
  };
  for (const Case& c : {Case{3, "1000", "开通第4块地需要铜钱1000，确定吗"}, Case{4, "2000", "开通第5块地需要铜钱2000，确定吗"},
                        Case{7, "20000", "开通第8块地需要铜钱20000，确定吗"}, Case{2, "", ""}}) {
    SCOPED_TRACE(c.open);
    // The price and the plot number in the prompt follow this stored count, not the reply, which
    // opens three plots in every case. With 4 stored, the prompt names plot 5 even though the lock
    // tapped is on plot 8. A count of 2 has no price, so no prompt appears.
    info()["garden_info"]["farmland_num"] = c.open;
    EXPECT_EQ(ZhongCaiXiTong::plotPrice(c.open), c.price);
    open(own(3, Json::object()));
    ASSERT_TRUE(tapGarden(plotPath(8, "suo_mc")));
    EXPECT_EQ(boxOpen(), *c.prompt != 0);
    if (*c.prompt) {
      EXPECT_EQ(boxText(), c.prompt);
      tapBox("no_bt");
    }
    // Neither showing the prompt nor answering no may send the purchase.
    EXPECT_EQ(http().sentCount("GardenOpen"), 0u);
  }
  // Eight open plots show no lock at all.
  open(own(8, Json::object()));
  for (int i = 1; i <= 8; ++i) EXPECT_FALSE(garden().plot(i).suo_mc()->visible);
}

TEST_F(GardenTest, BuyingAPlotCountsItInTheStoreAndReloads) {
  open(own(3, Json::object()));
  ASSERT_TRUE(tapGarden(plotPath(4, "suo_mc")));
  tapBox("yes_bt");
  ASSERT_TRUE(http().refuse("GardenOpen", 1, "铜钱不足"));
  EXPECT_EQ(rt::jint(info()["garden_info"], "farmland_num"), 3);
  // A refusal changes neither the stored count nor the screen, so no reload is waiting. Here count
  // gives the requests still unanswered, while sentCount includes those already answered.
  EXPECT_EQ(http().count("GardenInit"), 0u);

  // This closes the refusal message, which has to go before the lock is tapped again.
  tapBox("yes_bt");
  ASSERT_TRUE(tapGarden(plotPath(4, "suo_mc")));
  tapBox("yes_bt");
  ASSERT_TRUE(http().ok("GardenOpen"));
  EXPECT_EQ(boxText(), "开通成功");
  // The stored count rises from 3 to 4 as soon as the purchase is accepted, before the reload is
  // answered. The reload then redraws plot 4 as ready to sow.
  EXPECT_EQ(rt::jint(info()["garden_info"], "farmland_num"), 4);
  ASSERT_TRUE(http().ok("GardenInit", own(4, Json::object())));
  EXPECT_TRUE(garden().plot(4).zhong_mc()->visible);
}

TEST_F(GardenTest, SeedPickerShowsSowableAndLockedKinds) {
  open(own(3, Json::object()));
  ASSERT_TRUE(tapGarden(plotPath(2, "zhong_mc")));
  GardenSeedPicker& picker = garden().picker();
  ASSERT_TRUE(picker.isOpen());
  run(600);
  struct Row {
    int herb, frame, bg;
    bool lock;
    const char* name;
    const char* coin;
  };
  // Sowable kinds are on frame 1 with their quality after the name, and the background frame
  // follows that quality. Locked kinds are on frame 2 with the bare name. Prices are padded to
  // four digits, so 100 reads 0100.
  for (const Row& r : {Row{1, 1, 1, false, "人参[普通]", "0100"}, Row{3, 1, 2, false, "何首乌[珍品]", "0600"},
                       Row{2, 2, 1, true, "灵芝", "0200"}, Row{11, 2, 1, true, "甘草", "1100"}}) {
    SCOPED_TRACE(r.herb);
    rt::MovieClip* e = picker.entry(r.herb);
    EXPECT_EQ(e->currentFrame(), r.frame);
    EXPECT_EQ(rt::child<rt::MovieClip>(e, "bg")->currentFrame(), r.bg);
    EXPECT_EQ(rt::child<rt::DisplayObject>(e, "suo")->visible, r.lock);
    EXPECT_EQ(rt::child<rt::TextField>(e, "name_txt")->text(), r.name);
    EXPECT_EQ(rt::child<rt::TextField>(e, "coin_txt")->text(), r.coin);
    // Herb ids start at 1 and table rows at 0, hence the subtraction.
    EXPECT_EQ(rt::child<rt::TextField>(e, "desc_txt")->text(), std::string(rt::jstr(rt::jat(GameGlobals::garden_drug, r.herb - 1), "desc")));
  }
  EXPECT_FALSE(shown("plant_mc/mark"));

  ASSERT_TRUE(tapGarden("plant_mc/select_bt"));
  EXPECT_EQ(boxText(), "请先选择一种植物哦");
  tapBox("yes_bt");
  ASSERT_TRUE(tapGarden("plant_mc/zz_2"));
  EXPECT_EQ(boxText(), "请先通过培育解锁该植物哦");
  tapBox("yes_bt");
  // Tapping a locked kind only explains itself; it must not become the choice, or the next confirm
  // would send it.
  EXPECT_EQ(picker.chosen(), 0);
  EXPECT_EQ(http().sentCount("GardenSow"), 0u);

  // A refused sow leaves the picker open with its choice.
  ASSERT_TRUE(tapGarden("plant_mc/zz_3"));
  EXPECT_TRUE(shown("plant_mc/mark"));
  ASSERT_TRUE(tapGarden("plant_mc/select_bt"));
  const auto* sow = sent("GardenSow");
  ASSERT_NE(sow, nullptr);
  // The id is the chosen herb, the level is the one it can be sown at, and the position is the
  // plot whose sow button opened the picker.
  EXPECT_EQ(sow->field("id"), "3");
  EXPECT_EQ(sow->field("lv"), "2");
  EXPECT_EQ(sow->field("pos"), "2");
  ASSERT_TRUE(http().refuse("GardenSow", 1, "种子不足"));
  tapBox("yes_bt");
  EXPECT_TRUE(picker.isOpen());
  EXPECT_EQ(picker.chosen(), 3);
  ASSERT_TRUE(tapGarden("plant_mc/back_bt"));
  EXPECT_FALSE(picker.isOpen());
}

// One tap on a seed entry or a breeding slot clicks once, as every button does.
TEST_F(GardenTest, AnEntryOrASlotClicksOnce) {
  app.audio().lengths["sound_dj1"] = 100;
  struct Case {
    const char* opener;  // the garden button that brings the control up
    const char* control;
  };
  for (const Case& c : {Case{"mcc/food_mc1/zhong_mc", "plant_mc/zz_1"}, Case{"mcc/combine_bt", "combine_mc/select_bt1"}}) {
    SCOPED_TRACE(c.control);
    open(own(3, Json::object()));
    ASSERT_TRUE(tapGarden(c.opener));
    run(600);
    // The log is cleared after the opener's own click, so only the sound of the control under test
    // is counted.
    app.audio().log.clear();
    ASSERT_TRUE(tapGarden(c.control));
    int clicks = 0;
    for (const std::string& l : app.audio().log) clicks += l.rfind("play sound_dj1@", 0) == 0;
    EXPECT_EQ(clicks, 1);
    // The storehouse is a singleton and outlives the loop, so a breeding slot that opened it must
    // not leave it on screen.
    if (CangKu::getInstance().isOpen()) CangKu::getInstance().close();
  }
}

TEST_F(GardenTest, SowingOneOrEveryPlotReloadsTheGarden) {
  open(own(3, Json::object()));
  ASSERT_TRUE(tapGarden(plotPath(1, "zhong_mc")));
  run(600);
  ASSERT_TRUE(tapGarden("plant_mc/zz_1"));
  ASSERT_TRUE(tapGarden("plant_mc/select_bt"));
  ASSERT_TRUE(http().ok("GardenSow"));
  // An accepted sow closes the picker at once, without waiting for the reload.
  EXPECT_FALSE(garden().picker().isOpen());
  // A single plot is confirmed by a passing line, while sowing every plot is confirmed by a box.
  EXPECT_EQ(garden().word(), "种植成功");
  EXPECT_FALSE(boxOpen());
  ASSERT_TRUE(http().ok("GardenInit", own(3, {{"1", plot(1, 1, 43200)}})));

  ASSERT_TRUE(tapGarden("one_seed_bt"));
  run(600);
  ASSERT_TRUE(tapGarden("plant_mc/zz_1"));
  ASSERT_TRUE(tapGarden("plant_mc/select_bt"));
  // Position 0 stands for every plot; single plots are numbered from 1.
  EXPECT_EQ(sent("GardenSow")->field("pos"), "0");
  ASSERT_TRUE(http().ok("GardenSow"));
  EXPECT_EQ(boxText(), "批量种植成功，请12小时后再来收获哦");
  EXPECT_EQ(http().count("GardenInit"), 1u);
}

TEST_F(GardenTest, SowWaitAndHarvestBooksFruitsSeedsAndTheMagicHerb) {
  open(own(3, Json::object()));
  ASSERT_TRUE(tapGarden(plotPath(1, "zhong_mc")));
  run(600);
  ASSERT_TRUE(tapGarden("plant_mc/zz_1"));
  ASSERT_TRUE(tapGarden("plant_mc/select_bt"));
  ASSERT_TRUE(http().ok("GardenSow"));
  ASSERT_TRUE(http().ok("GardenInit", own(3, {{"1", plot(1, 1, 5)}})));
  EXPECT_FALSE(garden().plot(1).shou_mc()->visible);
  app.advance(5000);
  // The harvest button appears from the local countdown alone; no new reply is needed when the
  // five seconds are over.
  ASSERT_TRUE(garden().plot(1).shou_mc()->visible);

  ASSERT_TRUE(tapGarden(plotPath(1, "shou_mc")));
  EXPECT_EQ(sent("GardenHarvest")->field("pos"), "1");
  // The d object is keyed by plot number and gives the herb and its yields, while m is the count
  // of magic herbs for the whole harvest.
  ASSERT_TRUE(http().ok("GardenHarvest", {{"d", {{"1", {{"id", 1}, {"fruit_num", 120}, {"seed_num", 2}}}}}, {"m", 3}}));
  EXPECT_EQ(garden().word(), "人参+120 神奇草药+3,恭喜获得人参种子!");
  EXPECT_EQ(info()["garden_fruit"], Json({{"1", 120}}));
  // Fruits are keyed by herb id alone, seeds by herb id with a second key inside. A single harvest
  // books the seed count it was given, here 2.
  EXPECT_EQ(info()["garden_seed"], Json({{"1", {{"1", 2}}}}));
  EXPECT_EQ(store()["items"], Json::array({{{"id", ZhongCaiXiTong::kMagicHerb}, {"num", 3}}}));
  // The plot is emptied on the spot from the harvest reply, which is why no reload has to follow.
  EXPECT_FALSE(garden().plot(1).shou_mc()->visible);
  EXPECT_FALSE(garden().plot(1).food_mc()->visible);
  EXPECT_TRUE(garden().plot(1).zhong_mc()->visible);
  // A single harvest does not reload the garden.
  EXPECT_EQ(http().count("GardenInit"), 0u);

  // A second harvest adds to what the bag holds.
  open(own(3, {{"2", plot(1, 1, 0)}}));
  ASSERT_TRUE(tapGarden(plotPath(2, "shou_mc")));
  ASSERT_TRUE(http().ok("GardenHarvest", {{"d", {{"2", {{"id", 1}, {"fruit_num", 30}, {"seed_num", 0}}}}}, {"m", 0}}));
  // Yields of zero are left out of the line, so neither seeds nor magic herbs are mentioned.
  EXPECT_EQ(garden().word(), "人参+30");
  // The store keeps its fruits across openings: 120 + 30 = 150.
  EXPECT_EQ(info()["garden_fruit"], Json({{"1", 150}}));
}

// The replies hold the two ends of the 64-bit integer range, a double far beyond it, and strings
// that a floating-point parser may accept as not-a-number or infinity. None of them may reach the
// bag, and the oversized magic herb count must not create an item either.
TEST_F(GardenTest, HarvestOfExtremeHerbIdsAndCountsBooksNothing) {
  for (const char* d : {R"({"1": {"id": -9223372036854775808, "fruit_num": 9223372036854775807, "seed_num": 1}})",
                        R"({"1": {"id": 9223372036854775807, "fruit_num": -9223372036854775808, "seed_num": 1e308}})",
                        R"({"1": {"id": "nan", "fruit_num": "inf", "seed_num": "-inf"}})"}) {
    SCOPED_TRACE(d);
    open(own(3, {{"1", plot(1, 1, 0)}}));
    ASSERT_TRUE(tapGarden(plotPath(1, "shou_mc")));
    ASSERT_TRUE(http().ok("GardenHarvest", {{"d", Json::parse(d)}, {"m", 9223372036854775807LL}}));
    // The list may be absent or empty; both count as nothing booked.
    EXPECT_TRUE(rt::isEmptyValue(rt::jget(info(), "garden_fruit")));
    EXPECT_TRUE(rt::isEmptyValue(rt::jget(info(), "garden_seed")));
    EXPECT_TRUE(rt::jarr(store(), "items").empty());
  }
}

TEST_F(GardenTest, HarvestAllListsEveryPlotOnOneLine) {
  info()["garden_fruit"] = {{"2", 5}};
  open(own(3, {{"1", plot(1, 1, 0)}, {"2", plot(2, 1, 0)}}));
  ASSERT_TRUE(tapGarden("one_harvests_bt"));
  // Leaving out the position asks for every ripe plot, unlike sowing, where 0 is sent.
  EXPECT_FALSE(sent("GardenHarvest")->hasField("pos"));
  ASSERT_TRUE(http().ok("GardenHarvest", Json::parse(R"({"d": {"1": {"id": 1, "fruit_num": 10, "seed_num": 3},
                                                               "2": {"id": 2, "fruit_num": 5, "seed_num": 0}}, "m": 2})")));
  EXPECT_EQ(boxText(), "恭喜收获以下物品:\n人参+10,种子+1 灵芝+5 神奇草药+2");
  // Herb 2 adds to the stock, 5 + 5 = 10, and herb 1 gets a new entry of 10.
  EXPECT_EQ(info()["garden_fruit"], Json({{"2", 10}, {"1", 10}}));
  // One seed is booked for a plot that gave seeds, whatever their count.
  EXPECT_EQ(info()["garden_seed"], Json({{"1", {{"1", 1}}}}));
  // Harvesting everything asks for a reload, whereas a single harvest does not.
  EXPECT_EQ(http().count("GardenInit"), 1u);
}

TEST_F(GardenTest, BushSearchIsOneAtATimeAndFindsHerbsOrWords) {
  open(own(3, Json::object()));
  ASSERT_TRUE(tapGarden("getCaiBt"));
  EXPECT_EQ(rt::child<rt::MovieClip>(app.find(path("mcc")), "cao")->currentFrame(), 2);
  // The second tap falls within the running search and must be ignored; the sent count of 1 below
  // proves it.
  ASSERT_TRUE(tapGarden("getCaiBt"));
  // The request goes out only after the search animation: nothing has been sent at 599 ms, and it
  // is there by 601.
  app.advance(599);
  EXPECT_EQ(http().count("GardenFruitTree"), 0u);
  app.advance(2);
  ASSERT_EQ(http().count("GardenFruitTree"), 1u);
  EXPECT_EQ(http().sentCount("GardenFruitTree"), 1u);

  // The wording is picked at random, so a fixed source makes the expected line certain. The value
  // 0.999 further down covers the upper end of the range.
  app.rt().setRandomSource([] { return 0.2; });
  ASSERT_TRUE(http().ok("GardenFruitTree", {{"id", 4}, {"num", 20}}));
  auto& popup = HuoDeWuPing::getInstance();
  EXPECT_EQ(popup.parent(), &top());
  EXPECT_EQ(popup.text(), "找到猫主子藏在灌木丛中的药材：");
  EXPECT_EQ(popup.award(), (AwardRecord{"fruit", "4", 20}));
  popup.removeFromParent();

  // Nothing found: a line in the bubble for two seconds, then the bush is free again.
  app.rt().setRandomSource([] { return 0.999; });
  ASSERT_TRUE(tapGarden("getCaiBt"));
  app.advance(600);
  ASSERT_TRUE(http().ok("GardenFruitTree"));
  EXPECT_EQ(garden().speech(), "偷我药材的人，保佑他天天喝凉水都塞牙！");
  app.advance(700);  // faded in
  EXPECT_TRUE(shown("yu_speak"));
  // 700 + 1290 = 1990 ms after the reply the bubble is still up; 20 ms more takes it past two
  // seconds and it is gone.
  app.advance(1290);
  EXPECT_TRUE(shown("yu_speak"));
  app.advance(20);
  EXPECT_FALSE(shown("yu_speak"));
  ASSERT_TRUE(tapGarden("getCaiBt"));
  app.advance(600);
  // A new waiting request shows that the bush accepts searches again.
  EXPECT_EQ(http().count("GardenFruitTree"), 1u);
}

// An accepted reply frees the bush once its result has been shown, but a refusal does not. The
// second tap therefore sends nothing, and the total stays at one.
TEST_F(GardenTest, ARefusedBushSearchKeepsTheBushLocked) {
  open(own(3, Json::object()));
  ASSERT_TRUE(tapGarden("getCaiBt"));
  app.advance(600);
  ASSERT_TRUE(http().refuse("GardenFruitTree", 1, "今日次数已用完"));
  tapBox("yes_bt");
  ASSERT_TRUE(tapGarden("getCaiBt"));
  app.advance(600);
  EXPECT_EQ(http().sentCount("GardenFruitTree"), 1u);
}

TEST_F(GardenTest, StorehouseHelpAndBack) {
  open(own(3, {{"1", plot(1, 1, 50)}}));
  ASSERT_TRUE(tapGarden("mcc/warehouse_bt"));
  auto& bag = CangKu::getInstance();
  EXPECT_EQ(bag.parent(), &top());
  // The warehouse button opens the storehouse on the fruits for browsing, not for picking an item.
  EXPECT_EQ(bag.category(), CangKu::kFruits);
  EXPECT_FALSE(bag.isPicker());
  bag.close();

  ASSERT_TRUE(tapGarden("help_bt"));
  EXPECT_TRUE(DianJiBangZhu::getInstance().isOpen());
  EXPECT_EQ(DianJiBangZhu::getInstance().page(), 23);
  EXPECT_TRUE(garden().helpShown());
  DianJiBangZhu::getInstance().view()->removeFromParent();

  ASSERT_TRUE(tapGarden("back_mc/back_bt"));
  EXPECT_EQ(garden().parent(), nullptr);
  // The countdown runs on behind the closed screen until its list empties.
  EXPECT_TRUE(garden().timerRunning());
  // The single sown plot had 50 seconds left, so this is enough to empty the list and stop the
  // timer.
  app.advance(50 * 1000.0);
  EXPECT_FALSE(garden().timerRunning());
}

TEST_F(GardenTest, MalformedRepliesReadAsEmpty) {
  garden().show(top());
  ASSERT_TRUE(http().ok("FriendList", {{"info", {{"friendList", "none"}}}}));
  // A number sent as a string is still read, so two plots are open. Sow entries that are not
  // objects count as unsown plots, and steal records without a usable list add no lines to the
  // log.
  ASSERT_TRUE(http().ok("GardenInit", Json::parse(R"({"farmland_num": "2", "sow": {"1": "ripe", "2": [1, 2]},
                                                      "steal_info": {"x": 5, "y": {"name": 7, "data": "none"}}})")));
  EXPECT_EQ(rt::jint(store()["playerInfo"], "coin"), 5000);  // no coin in the reply: the mirror stays
  EXPECT_TRUE(garden().plot(1).zhong_mc()->visible);
  EXPECT_TRUE(garden().plot(2).zhong_mc()->visible);
  EXPECT_TRUE(garden().plot(3).suo_mc()->visible);
  run(600);
  ASSERT_TRUE(tapGarden("record_bt"));
  EXPECT_EQ(garden().stealLog(), "");
  ASSERT_TRUE(tapGarden("record_mc/back_bt"));
  ASSERT_TRUE(tapGarden(plotPath(1, "zhong_mc")));
  run(600);
  ASSERT_TRUE(tapGarden("plant_mc/zz_1"));
  ASSERT_TRUE(tapGarden("plant_mc/select_bt"));
  ASSERT_TRUE(http().ok("GardenSow"));
  ASSERT_TRUE(http().ok("GardenInit", own(3, {{"1", plot(1, 1, 0)}})));
  ASSERT_TRUE(tapGarden(plotPath(1, "shou_mc")));
  ASSERT_TRUE(http().ok("GardenHarvest", {{"d", "nothing"}, {"m", "x"}}));
  // Unreadable yields give an empty herb name and a zero count, and nothing is booked.
  EXPECT_EQ(garden().word(), "+0");
  EXPECT_TRUE(rt::isEmptyValue(info()["garden_fruit"]));
}

TEST_F(GardenTest, RepliesAfterCloseChangeNothing) {
  garden().show(top());
  ASSERT_TRUE(http().ok("FriendList", {{"info", {{"friendList", Json::array()}}}}));
  // The screen is closed while its garden request is still waiting, then opened and closed again,
  // so the reply below arrives with no garden on screen.
  garden().removeFromParent();
  garden().show(top());
  garden().removeFromParent();
  // Only the latest opening's reply draws.
  ASSERT_TRUE(http().ok("GardenInit", own(5, Json::object())));
  // The reply opens five plots. Had it been drawn, plot 5 would have lost its lock.
  EXPECT_TRUE(garden().plot(5).suo_mc()->visible);
}

// The stand-in server's sample replies play the player's road: open, sow, wait, harvest,
// visit a friend, steal, come home.
TEST_F(GardenTest, SampleRepliesPlayTheRoad) {
  // Without a step the sample file's single data block is used; with one, that entry of its
  // sequence. GardenInit is read in order: the first opening, after sowing, the friend's garden,
  // and home again.
  auto sample = [](const char* command, int step = -1) {
    Json file = qingluo_test::readSample(command);
    return step < 0 ? file["data"] : file["sequence"][step]["data"];
  };
  info()["garden_sow"] = qingluo_test::sampleInfo()["garden_sow"];
  open(sample("GardenInit", 0), "1", "", sample("FriendList")["info"]["friendList"]);
  ASSERT_EQ(garden().friendList().shownCount(), 3u);
  ASSERT_TRUE(garden().plot(1).zhong_mc()->visible);
  ASSERT_TRUE(tapGarden(plotPath(1, "zhong_mc")));
  run(600);
  ASSERT_TRUE(tapGarden("plant_mc/zz_1"));
  ASSERT_TRUE(tapGarden("plant_mc/select_bt"));
  ASSERT_TRUE(http().ok("GardenSow", sample("GardenSow")));
  ASSERT_TRUE(http().ok("GardenInit", sample("GardenInit", 1)));
  EXPECT_TRUE(garden().plot(1).food_mc()->visible);
  // Plot 2 ripens through the local countdown within these six seconds, so it can be harvested
  // without another reply.
  app.advance(6000);
  ASSERT_TRUE(garden().plot(2).shou_mc()->visible);
  ASSERT_TRUE(tapGarden(plotPath(2, "shou_mc")));
  ASSERT_TRUE(http().ok("GardenHarvest", sample("GardenHarvest")));
  EXPECT_EQ(garden().word(), "人参+120 神奇草药+1,恭喜获得人参种子!");

  ASSERT_TRUE(tapGarden("friend_bt"));
  run(600);
  ASSERT_TRUE(app.tapObject(garden().friendList().row(0)));
  ASSERT_TRUE(http().ok("GardenInit", sample("GardenInit", 2)));
  ASSERT_TRUE(garden().plot(1).shou_mc()->visible);
  ASSERT_TRUE(tapGarden(plotPath(1, "shou_mc")));
  ASSERT_TRUE(http().ok("GardenSteal", sample("GardenSteal")));
  // On a friend's garden the same harvest control sends a steal instead.
  EXPECT_EQ(garden().word(), "收获何首乌30个种子+1");
  ASSERT_TRUE(tapGarden("friend_mc/back_my_bt"));
  ASSERT_TRUE(http().ok("GardenInit", sample("GardenInit", 3)));
  EXPECT_TRUE(garden().isMy());
  EXPECT_EQ(garden().stealsLeft(), 7);
}

}  // namespace
