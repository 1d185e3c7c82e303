// The gem sockets and the awakening panel of the equipment detail: how many sockets the
// base key gives, opening (a failure still charges), setting a gem from the gem bag and
// taking it out, the awakening's refusals and choice, and what GainAct books.
#include <gtest/gtest.h>

#include "core/SignedIn.h"
#include "gdata/Bag.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKuBaoShi.h"
#include "inventory/equipment_fixture.h"

namespace {

using namespace equipment_test;

// Probes for the sockets, and the shared road to a confirmed awakening. The panel is not loaded
// here as it is for the forging tests, so the checks look at the store and the detail.
class Gems : public EquipmentTest {
 protected:
  void tapAndYes(const std::string& button) {
    ASSERT_TRUE(app.tap(d(button)));
    yes();
  }
  // The awakening of the 5-star boots with the 4-star pair chosen, asked and confirmed.
  void awakenBoots() {
    // Stops once the GainAct command is waiting, so that each test can give its own reply, a
    // refusal or a closed detail.
    openDetail("ThingEquip", 50023);
    ASSERT_TRUE(app.tap(d("jueXing_bt")));
    run(600);
    ASSERT_TRUE(app.tap(d("jueXing_mc/select_bt")));
    // The choice is made by raising the bag's event instead of tapping an entry. Its values are
    // the template, the id, the grade and the level; the grade 4 matches the kept boots, which the
    // panel insists on.
    bag().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 25014, 50021, 4, 5));
    ASSERT_TRUE(app.tap(d("jueXing_mc/yes_bt")));
    yes();
  }
  std::string socketText(int i) { return text(d("gem_mc" + std::to_string(i) + "/txt")); }
  // A socket is locked as long as the lock over it is shown, whatever gem the record holds for it.
  bool locked(int i) { return shown(d("gem_mc" + std::to_string(i) + "/suo_mc")); }
};

TEST(GemSockets, TheBaseKeyGivesTheNumberOfSocketsUpToFour) {
  struct Case {
    const char* takeGem;
    int sockets;
  };
  // One socket for each entry of the key, but the detail has only four, so six entries still give
  // 4. An empty key gives none.
  const Case cases[] = {{"1_1000,2_5000,3_20000", 3}, {"1_1,2_2,3_3,4_4,5_5,6_6", 4}, {"1_1000", 1}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.takeGem);
    testing_support::TestApp app;  // the detail reads the key when it is made
    testing_support::loadUiSymbols();
    testing_support::addLayers();
    loadEquipmentTables();
    // Has to be set before the first getInstance() below, since a detail already made would keep
    // the number of sockets from the earlier key. For the same reason every row has its own app.
    GameGlobals::config["base"][2]["value"] = c.takeGem;
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::data->data = sampleStore();
    const Json r = QingLuo::data->data["EquipList"][0];
    ZhuangBeiXinXi::getInstance().show(*GameGlobals::top, "ThingEquip", GameGlobals::getThingInfo(24013), r);
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(testing_support::TestApp::shown(app.find("top/ZhuangBeiXinXi/ZBSX_MC/gem_mc" + std::to_string(i))), i <= c.sockets) << i;
    // Drops the static store before the app of this row goes away.
    QingLuo::data.reset();
  }
}

TEST_F(Gems, OpenSocketsShowTheirGemsAndTheRestAreLocked) {
  // gem maps a socket number to a pair of kind and level: {3, 2} is kind 3 at level 2. Kind 9 has
  // no name in the tables, so the label keeps only its level. The sample has two sockets open, so
  // the third entry stays hidden.
  store()["EquipList"][0]["gem"] = {{"1", {3, 2}}, {"2", {9, 1}}, {"3", {1, 1}}};
  openDetail("ThingEquip", 50012);
  EXPECT_EQ(socketText(1), "力胆石[2级]");
  EXPECT_FALSE(locked(1));
  EXPECT_EQ(socketText(2), "[1级]");  // no such kind: no name
  EXPECT_EQ(socketText(3), "");        // beyond gem_open: locked, whatever it holds
  EXPECT_TRUE(locked(3));
}

TEST_F(Gems, ALockedSocketOpensTheNextAtItsCostAndAFailureStillCharges) {
  struct Case {
    int tapped;
    Json reply;
    const char* message;
    long long open;
  };
  // Only succ 1 raises gem_open from 2 to 3. A reply without succ counts as a failure, and all
  // three rows cost the same 20000 coins and one talisman.
  const Case cases[] = {{3, {{"succ", 0}}, "很遗憾，开孔失败", 2},
                        {3, {{"succ", 1}}, "恭喜您，装备开孔成功，现在可以镶嵌宝石了", 3},
                        {3, Json::object(), "很遗憾，开孔失败", 2}};
  for (const Case& c : cases) {
    store() = sampleStore();
    openDetail("ThingEquip", 50012);
    ASSERT_TRUE(app.tap(d("gem_mc" + std::to_string(c.tapped))));
    // Two sockets open: the third is offered, at entry 2 of the key.
    EXPECT_EQ(said(), "是否花费20000铜钱和一张锻造符打开第3个孔，有较低机率成功,确定吗？");
    yes();
    EXPECT_EQ(field("GemOpen", "eid"), "50012");
    // The reply carries neither coin nor item count, so the cost is worked out here from the key
    // and booked: 100000 - 20000 coins, and 20 - 1 talismans.
    ok("GemOpen", c.reply);
    EXPECT_EQ(said(), c.message);
    EXPECT_EQ(coin(), 100000 - 20000);
    EXPECT_EQ(items(5008), 19);
    EXPECT_EQ(equip(50012)["gem_open"], c.open);
    EXPECT_EQ(locked(3), c.open < 3);
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
    detail().clickClose();
  }
}

TEST_F(Gems, ASocketBeyondTheKeysEntriesCostsNothingInTheQuestion) {
  // With three sockets open the fourth is next, which reads entry 3 of the key.
  store()["EquipList"][0]["gem_open"] = 3;
  // The fourth entry is a bare 4. It still counts as an entry, so the socket exists, but it has no
  // second field, and a missing field reads as 0 in the question. The key is changed before the
  // detail opens, in time to be read.
  GameGlobals::config["base"][2]["value"] = "1_1000,2_5000,3_20000,4";
  openDetail("ThingEquip", 50012);
  ASSERT_TRUE(app.tap(d("gem_mc4")));
  EXPECT_EQ(said(), "是否花费0铜钱和一张锻造符打开第4个孔，有较低机率成功,确定吗？");
}

TEST_F(Gems, AnOpenEmptySocketTakesAGemFromTheGemBag) {
  openDetail("ThingEquip", 50012);
  // Socket 2 is open and empty in the sample, so the tap leads to the gem bag and not to the
  // question about opening a socket or to the gem panel.
  ASSERT_TRUE(app.tap(d("gem_mc2")));
  run(600);
  CangKuBaoShi& gems = CangKuBaoShi::getInstance();
  ASSERT_TRUE(gems.isOpen());
  EXPECT_TRUE(gems.isZhuangBei);
  // The gem bag's event carries the kind and the level of the gem, here kind 1 at level 2. The
  // command adds the piece and the tapped socket, counted from 1.
  gems.dispatchEvent(GameEvent(GameEvent::SELECK_THING, 1, 2));
  EXPECT_EQ(field("GemTakeOn", "eid"), "50012");
  EXPECT_EQ(field("GemTakeOn", "pos"), "2");
  EXPECT_EQ(field("GemTakeOn", "id"), "1");
  EXPECT_EQ(field("GemTakeOn", "lv"), "2");
  Json piece = equip(50012);
  piece["gem"] = {{"1", {3, 2}}, {"2", {1, 2}}};
  // gem_list is the stock that remains, as kind, then level, then count: six gems of kind 1 at
  // level 1 and three of kind 3 at level 2. It replaces the stored stock as a whole.
  ok("GemTakeOn", {{"equipInfo", piece}, {"gem_list", {{"1", {{"1", 6}}}, {"3", {{"2", 3}}}}}});
  EXPECT_FALSE(gems.isOpen());
  EXPECT_EQ(socketText(2), "体魄石[2级]");
  EXPECT_EQ(equip(50012)["gem"]["2"], Json::array({1, 2}));
  EXPECT_EQ(store()["info"]["gem_list"], Json({{"1", {{"1", 6}}}, {"3", {{"2", 3}}}}));
  // The gem bag has to take over the new stock too, so each of the two kinds is left with its
  // single level.
  EXPECT_TRUE(gems.entries(1).size() == 1 && gems.entries(3).size() == 1);
  // The pick is over: another choice in the gem bag sends nothing.
  gems.dispatchEvent(GameEvent(GameEvent::SELECK_THING, 1, 1));
  EXPECT_EQ(app.http().count("GemTakeOn"), 0u);
}

TEST_F(Gems, LeavingTheGemBagEndsThePick) {
  openDetail("ThingEquip", 50012);
  ASSERT_TRUE(app.tap(d("gem_mc2")));
  run(600);
  // Closing the bag has to end the waiting for a choice. Otherwise the event raised next would
  // send a gem to a socket the player is no longer filling.
  CangKuBaoShi::getInstance().clickClose();
  CangKuBaoShi::getInstance().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 1, 1));
  EXPECT_EQ(app.http().sentCount("GemTakeOn"), 0u);
}

TEST_F(Gems, AFilledSocketShowsTheGemPanelAndTakesTheGemOut) {
  struct Case {
    Json gem;
    const char* attr;
    const char* effect;
  };
  // The attribute and the effect both depend on the kind and the level. Kind 3 gives +12 strength
  // with an effect at level 2, but +5 and no effect at level 1.
  const Case cases[] = {{{3, 2}, "力量+12", "破甲+1%"}, {{3, 1}, "力量+5", "无"}, {{5, 3}, "敏捷+25", "闪避+2%"}};
  for (const Case& c : cases) {
    store() = sampleStore();
    store()["EquipList"][0]["gem"]["1"] = c.gem;
    openDetail("ThingEquip", 50012);
    ASSERT_TRUE(app.tap(d("gem_mc1")));
    EXPECT_TRUE(detail().gemPanelShown());
    // The gem panel and the socket have to name the gem alike, so one is checked against the
    // other.
    EXPECT_EQ(text(d("gem_mc/name_txt")), socketText(1));
    EXPECT_EQ(text(d("gem_mc/attr_txt")), c.attr);
    EXPECT_EQ(text(d("gem_mc/effect_txt")), c.effect);
    ASSERT_TRUE(app.tap(d("gem_mc/close")));
    EXPECT_FALSE(detail().gemPanelShown());
    detail().clickClose();
  }
  // The store still holds the last row's gem, kind 5 at level 3. That is why the reply below
  // returns one gem of that kind and level to the stock.
  openDetail("ThingEquip", 50012);
  ASSERT_TRUE(app.tap(d("gem_mc1")));
  ASSERT_TRUE(app.tap(d("gem_mc/xieXia")));
  EXPECT_EQ(said(), "卸下宝石后，宝石将不能发挥作用，确定吗？");
  yes();
  EXPECT_EQ(field("GemTakeOff", "pos"), "1");
  Json piece = equip(50012);
  // With the last gem gone the field arrives as an empty array instead of a map, and the socket
  // has to read that as empty.
  piece["gem"] = Json::array();
  ok("GemTakeOff", {{"equipInfo", piece}, {"gem_list", {{"5", {{"3", 1}}}}}});
  EXPECT_FALSE(detail().gemPanelShown());
  EXPECT_EQ(said(), "宝石拆除成功，请到内宅的宝箱内查看");
  EXPECT_EQ(socketText(1), "");
  EXPECT_EQ(CangKuBaoShi::getInstance().entries(5).size(), 1u);
}

// ----- awakening -----

TEST_F(Gems, TheAwakeningIsRefusedBeforeThePanelOpens) {
  struct Case {
    const char* kind;
    long long id;
    std::function<void(Json&)> edit;
    const char* message;
  };
  // The order of the checks shows in the rows. The worn sword has only 2 stars, yet is refused for
  // being worn. The green equipment is first given 5 stars, so that its grade is the only thing
  // left to refuse. Equipment needs 5 stars, while a treasure needs strengthening to level 5.
  const Case cases[] = {
      {"ThingEquip", 50012, [](Json&) {}, "配戴中的装备不能进行开光操作"},
      {"ThingTreasure", 701, [](Json&) {}, "配戴中的宝物不能进行通灵操作"},
      {"ThingEquip", 50024, [](Json& s) { s["EquipList"][5]["star_lv"] = 5; }, "绿色品质不能进行开光操作"},
      {"ThingTreasure", 702, [](Json& s) { s["TreasureList"][1]["tpl_tid"] = 41011; }, "绿色品质不能进行通灵操作"},
      {"ThingEquip", 50021, [](Json&) {}, "开光前请先将装备打造至5星"},
      {"ThingTreasure", 702, [](Json&) {}, "通灵前请先将宝物强化至5级"},
  };
  // Adds the grade 1 template that the fourth row gives to treasure 702. It has to be in the table
  // before openDetail() looks the template up.
  GameGlobals::itemInfo.push_back({{"id", 41011}, {"name", "玉佩"}, {"slv", 1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    store() = sampleStore();
    c.edit(store());
    openDetail(c.kind, c.id);
    ASSERT_TRUE(app.tap(d("jueXing_bt")));
    EXPECT_EQ(said(), c.message);
    EXPECT_FALSE(detail().jueXingShown());
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
    detail().clickClose();
  }
}

TEST_F(Gems, ThePanelNamesTheKeptPieceAndTheGainOfItsGrade) {
  openDetail("ThingEquip", 50023);
  ASSERT_TRUE(app.tap(d("jueXing_bt")));
  run(600);
  ASSERT_TRUE(detail().jueXingShown());
  EXPECT_EQ(text(d("jueXing_mc/name1")), "追风靴[Lv4]");
  // No second piece is chosen yet, so its name stays empty until the bag returns a choice.
  EXPECT_EQ(text(d("jueXing_mc/name2")), "");
  // The boots are grade 4, with four awakenings of 40 points each. The treasure below is grade 3,
  // with three of 8 percent: the number of times equals the grade in both.
  EXPECT_EQ(text(d("jueXing_mc/show_txt")), "橙色品质可觉醒4次,每次增加40点体力");
  EXPECT_EQ(text(d("jueXing_mc/title_txt")), "开光");
  EXPECT_EQ(text(d("jueXing_mc/title_txt2")), "消耗装备");
  ASSERT_TRUE(app.tap(d("jueXing_mc/close_bt")));
  EXPECT_FALSE(detail().jueXingShown());
  detail().clickClose();
  openDetail("ThingTreasure", 703);
  ASSERT_TRUE(app.tap(d("jueXing_bt")));
  run(600);
  EXPECT_EQ(text(d("jueXing_mc/show_txt")), "紫色品质可觉醒3次,每次增加8%的基础属性");
  EXPECT_EQ(text(d("jueXing_mc/title_txt1")), "通灵宝物");
}

TEST_F(Gems, TheChoiceRefusesTheKeptPieceAndAnotherGrade) {
  openDetail("ThingEquip", 50023);
  ASSERT_TRUE(app.tap(d("jueXing_bt")));
  run(600);
  // Confirming without a second piece only brings up the request to choose one, and the panel
  // stays open for it.
  ASSERT_TRUE(app.tap(d("jueXing_mc/yes_bt")));
  EXPECT_EQ(said(), "请选择副装备");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_TRUE(app.tap(d("jueXing_mc/select_bt")));
  run(600);
  ASSERT_TRUE(bag().isOpen());
  EXPECT_EQ(bag().category(), 8);
  EXPECT_TRUE(bag().isDispatchEvent);
  EXPECT_EQ(bag().select_type, 1);
  struct Case {
    Json tpl, id, grade, level;
    const char* message;  // "" when taken
  };
  // The first row offers the kept piece itself, the second a grade 5 piece against the kept grade
  // 4, and the third another piece of grade 4. Differing levels do not matter: 5 is taken beside
  // 4.
  const Case cases[] = {{25014, 50023, 4, 4, "不能选择同一件装备进行开光"},
                        {25015, 50025, 5, 0, "只能选择同级别的装备进行开光"},
                        {25014, 50021, 4, 5, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    bag().dispatchEvent(GameEvent(GameEvent::SELECK_THING, c.tpl, c.id, c.grade, c.level));
    EXPECT_EQ(said(), c.message);
    if (*c.message) {
      // A refused choice leaves the bag open for another try; only the accepted one closes it.
      EXPECT_TRUE(bag().isOpen());
      ASSERT_TRUE(app.tap(tishi("yes_bt")));
    }
  }
  EXPECT_FALSE(bag().isOpen());
  EXPECT_EQ(text(d("jueXing_mc/name2")), "追风靴[Lv5]");
  ASSERT_TRUE(app.tap(d("jueXing_mc/yes_bt")));
  // Grade 4 costs 100000 coins and 3 pieces of iron. A grade 3 treasure is asked for 50000 coins
  // and 2 jades in the treasure test below.
  EXPECT_EQ(said(), "开光操作不可逆转，使用后右边的装备将会彻底消失，同时需要消耗铜钱100000、千年玄铁3个，确定吗？");
  yes();
  EXPECT_EQ(field("GainAct", "id1"), "50023");
  EXPECT_EQ(field("GainAct", "id2"), "50021");
  // Equipment is type 2 here and a treasure type 1. EquipForgeChg uses 0 for equipment, so the two
  // numberings must not be mixed.
  EXPECT_EQ(field("GainAct", "type"), "2");
}

TEST_F(Gems, GainActBooksTheCostsAndWhatTheConsumedPieceGivesBack) {
  struct Case {
    const char* what;
    Json fj;
    const char* message;
    long long coin, crystals;
  };
  // The purse pays 100000 and then receives what the consumed piece gives back: 100000 - 100000 +
  // 2000 = 2000. The message lists only what came back and drops the heading when nothing did.
  const Case cases[] = {
      {"items and coin", {{"itemId", 7004}, {"itemNum", 5}, {"coin", 2000}}, "恭喜，开光成功!\n副装备返回以下物品:\n橙玄晶+5\n铜钱2000",
       100000 - 100000 + 2000, 5},
      {"nothing back", Json::object(), "恭喜，开光成功!", 0, 0},
      // A coin given back without items is booked and listed as well.
      {"a coin alone", {{"coin", 3000}}, "恭喜，开光成功!\n副装备返回以下物品:\n铜钱3000", 3000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store() = sampleStore();
    model().setData();
    awakenBoots();
    Json kept = equip(50023);
    // One entry in gain stands for one awakening done, so the detail shows 1/4 for a grade 4
    // piece.
    kept["gain"] = Json::array({{{"k", "attr:hp"}, {"v", 40}}});
    // info is the kept piece after the awakening and fj what the consumed piece returns. Neither
    // names the consumed piece, so its removal goes by the choice made in the panel.
    ok("GainAct", {{"info", kept}, {"fj", c.fj}});
    EXPECT_EQ(said(), c.message);
    EXPECT_EQ(coin(), c.coin);
    EXPECT_EQ(items(7004), c.crystals);
    EXPECT_EQ(items(5042), 9 - 3);
    EXPECT_TRUE(equip(50021).is_null());
    EXPECT_EQ(equip(50023)["gain"], kept["gain"]);
    EXPECT_EQ(text(d("jue")), "1/4");
    EXPECT_FALSE(detail().jueXingShown());
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
    detail().clickClose();
  }
}

TEST_F(Gems, ATreasureAwakeningSpendsJadeAndFindsItsRecordsByTid) {
  // A second treasure of the same grade to consume. It is a copy, so it needs its own t_id, or the
  // panel would take it for the kept piece.
  Json twin = treasure(703);
  twin["t_id"] = 704;
  twin["strengthen"] = 2;
  store()["TreasureList"].push_back(twin);
  openDetail("ThingTreasure", 703);
  ASSERT_TRUE(app.tap(d("jueXing_bt")));
  run(600);
  ASSERT_TRUE(app.tap(d("jueXing_mc/select_bt")));
  EXPECT_EQ(bag().category(), 10);
  bag().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 43013, 704, 3, 2));
  ASSERT_TRUE(app.tap(d("jueXing_mc/yes_bt")));
  EXPECT_EQ(said(), "通灵操作不可逆转，使用后右边的宝物将会彻底消失，同时需要消耗铜钱50000、灵山宝玉2个，确定吗？");
  yes();
  EXPECT_EQ(field("GainAct", "type"), "1");
  Json kept = treasure(703);
  kept["gain"] = Json::array({{{"k", "attr:dex"}, {"v", 8}}});
  // fj has no coin this time, so the purse shows the cost alone, 100000 - 50000. The materials
  // rise from 60 to 64 and the jade falls from 9 to 7.
  ok("GainAct", {{"info", kept}, {"fj", {{"itemId", 7006}, {"itemNum", 4}}}});
  EXPECT_EQ(said(), "恭喜，通灵成功!\n副宝物返回以下物品:\n宝物材料+4");
  EXPECT_EQ(items(5041), 9 - 2);
  EXPECT_EQ(items(7006), 64);
  EXPECT_EQ(coin(), 50000);
  EXPECT_TRUE(treasure(704).is_null());
  EXPECT_EQ(treasure(703)["gain"], kept["gain"]);
  // A treasure's gain is shown as a percentage, whereas the 40 of the boots is a number of points.
  EXPECT_EQ(text(d("jue_txt")), "敏+8%");
}

TEST_F(Gems, AGainActForAnotherPieceBooksNothing) {
  awakenBoots();
  // Taken after the awakening was confirmed but before its reply, so it also shows that asking
  // alone charges nothing. The reply names eid 1, not the kept 50023, and none of its parts may be
  // booked.
  const Json before = store();
  ok("GainAct", {{"info", {{"eid", 1}}}, {"fj", {{"itemId", 7004}, {"itemNum", 5}, {"coin", 2000}}}});
  EXPECT_EQ(store(), before);
}

// The socket and awakening replies answered after the detail closed, or moved to another
// piece, still book on the piece they were asked for; none of their messages shows.
TEST_F(Gems, RepliesAfterTheDetailLeftThePieceStillBookOnIt) {
  {
    SCOPED_TRACE("a socket opened, the detail closed");
    store() = sampleStore();
    model().setData();
    openDetail("ThingEquip", 50012);
    ASSERT_TRUE(app.tap(d("gem_mc3")));
    yes();
    detail().clickClose();
    // This reply names no piece at all. The piece, the socket and the cost have to be remembered
    // from the time of the question, since the closed detail can no longer supply them.
    ok("GemOpen", {{"succ", 1}});
    EXPECT_EQ(coin(), 100000 - 20000);
    EXPECT_EQ(items(5008), 19);
    EXPECT_EQ(equip(50012)["gem_open"], 3);
    EXPECT_EQ(said(), "");
  }
  {
    SCOPED_TRACE("a gem set, another piece shown");
    store() = sampleStore();
    model().setData();
    openDetail("ThingEquip", 50012);
    ASSERT_TRUE(app.tap(d("gem_mc2")));
    run(600);
    CangKuBaoShi::getInstance().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 1, 2));
    // The command is already on its way, so leaving the gem bag ends only the choosing and must
    // not drop the reply.
    CangKuBaoShi::getInstance().clickClose();
    openDetail("ThingEquip", 50020);
    Json piece = equip(50012);
    piece["gem"] = {{"1", {3, 2}}, {"2", {1, 2}}};
    // The record in the reply is the sword's. It goes into the store, while the detail, now on
    // 50020, must not draw the sword's gem in its own socket 2.
    ok("GemTakeOn", {{"equipInfo", piece}, {"gem_list", {{"1", {{"1", 6}}}}}});
    EXPECT_EQ(equip(50012)["gem"]["2"], Json::array({1, 2}));
    EXPECT_EQ(store()["info"]["gem_list"], Json({{"1", {{"1", 6}}}}));
    EXPECT_EQ(socketText(2), "") << "the piece shown stays as it was";
    detail().clickClose();
  }
  {
    SCOPED_TRACE("a gem taken out, the detail closed");
    store() = sampleStore();
    store()["EquipList"][0]["gem"]["1"] = {3, 2};
    model().setData();
    openDetail("ThingEquip", 50012);
    // Tapping a filled socket opens the gem panel, whose button asks the question that is
    // confirmed here. The detail then closes before the reply comes.
    ASSERT_TRUE(app.tap(d("gem_mc1")));
    ASSERT_TRUE(app.tap(d("gem_mc/xieXia")));
    yes();
    detail().clickClose();
    Json piece = equip(50012);
    piece["gem"] = Json::array();
    ok("GemTakeOff", {{"equipInfo", piece}, {"gem_list", {{"5", {{"3", 1}}}}}});
    EXPECT_EQ(equip(50012)["gem"], Json::array());
    EXPECT_EQ(store()["info"]["gem_list"], Json({{"5", {{"3", 1}}}}));
    EXPECT_EQ(said(), "");
  }
  {
    SCOPED_TRACE("an awakening, the detail closed");
    store() = sampleStore();
    model().setData();
    awakenBoots();
    detail().clickClose();
    Json kept = equip(50023);
    kept["gain"] = Json::array({{{"k", "attr:hp"}, {"v", 40}}});
    // Everything an open detail would book has to happen here too: the costs, the returned
    // crystals and coin, the removal of the consumed boots and the new gain. Only the message is
    // left out.
    ok("GainAct", {{"info", kept}, {"fj", {{"itemId", 7004}, {"itemNum", 5}, {"coin", 2000}}}});
    EXPECT_EQ(coin(), 2000);
    EXPECT_EQ(items(7004), 5);
    EXPECT_EQ(items(5042), 9 - 3);
    EXPECT_TRUE(equip(50021).is_null());
    EXPECT_EQ(equip(50023)["gain"], kept["gain"]);
    EXPECT_EQ(said(), "");
  }
}

// A locked socket beyond the next one still opens the next, at the next one's cost: with
// one socket open, a tap on socket 3 offers socket 2 at entry 1 of the key.
TEST_F(Gems, ALockedSocketPastTheNextOpensTheNextAtItsCost) {
  // With one socket open, both 2 and 3 are locked, so a tap on 3 passes over the one that is next.
  store()["EquipList"][0]["gem_open"] = 1;
  openDetail("ThingEquip", 50012);
  ASSERT_TRUE(locked(2) && locked(3));
  ASSERT_TRUE(app.tap(d("gem_mc3")));
  EXPECT_EQ(said(), "是否花费5000铜钱和一张锻造符打开第2个孔，有较低机率成功,确定吗？");
  yes();
  ok("GemOpen", {{"succ", 1}});
  EXPECT_EQ(coin(), 100000 - 5000);
  EXPECT_EQ(equip(50012)["gem_open"], 2);
  EXPECT_FALSE(locked(2));
  EXPECT_TRUE(locked(3)) << "the tapped socket stays locked";
}

// A refused socket opening or awakening books nothing: no coin, no talisman or iron, no
// piece gone, nothing opened; the error is the command client's to show.
TEST_F(Gems, RefusedOpeningsAndAwakeningsBookNothing) {
  // What the two operations book: the purse, the items, the pieces.
  auto booked = [this] { return Json{{"player", store()["playerInfo"]}, {"items", store()["items"]},
                                     {"pieces", store()["EquipList"].size()}, {"open", equip(50012)["gem_open"]}}; };
  // One copy serves both refusals. The store is not reset in between, so a cost booked by either
  // attempt would make a later comparison fail.
  const Json before = booked();
  openDetail("ThingEquip", 50012);
  ASSERT_TRUE(app.tap(d("gem_mc3")));
  yes();
  // A refusal runs another path than a reply with succ 0: that one is a failed attempt and is
  // charged, while this one never took place and costs nothing.
  ASSERT_TRUE(app.http().refuse("GemOpen", 1, "锻造符不足"));
  EXPECT_EQ(said(), "锻造符不足");
  EXPECT_EQ(booked(), before);
  EXPECT_TRUE(locked(3));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  detail().clickClose();

  awakenBoots();
  ASSERT_TRUE(app.http().refuse("GainAct", 1, "铜钱不足"));
  EXPECT_EQ(said(), "铜钱不足");
  EXPECT_EQ(booked(), before);
  // The count of pieces is compared already; this makes sure that the piece chosen for consumption
  // is still among them.
  EXPECT_FALSE(equip(50021).is_null());
  EXPECT_TRUE(detail().jueXingShown()) << "the panel stays for another try";
}

// A socket reply without the gem stock keeps the stock the store holds, as the gem
// combination's reply does; the stock a reply carries, an empty one included, replaces it.
TEST_F(Gems, ASocketReplyWithoutTheGemStockKeepsTheStoredOne) {
  // A copy taken before the commands, since the stored stock itself may change under the test.
  const Json stock = store()["info"]["gem_list"];
  // Fills the gem bag from the store, so that the count of entries after the reply can show
  // whether its own stock was kept too.
  CangKuBaoShi::getInstance().setData();
  openDetail("ThingEquip", 50012);
  ASSERT_TRUE(app.tap(d("gem_mc2")));
  run(600);
  CangKuBaoShi::getInstance().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 1, 2));
  Json piece = equip(50012);
  piece["gem"] = {{"1", {3, 2}}, {"2", {1, 2}}};
  // gem_list is missing here. That must not be read as an empty stock, or setting one gem would
  // wipe the others from view: kind 1 keeps its two entries.
  ok("GemTakeOn", {{"equipInfo", piece}});
  EXPECT_EQ(equip(50012)["gem"]["2"], Json::array({1, 2}));
  EXPECT_EQ(store()["info"]["gem_list"], stock);
  EXPECT_EQ(CangKuBaoShi::getInstance().entries(1).size(), 2u);

  ASSERT_TRUE(app.tap(d("gem_mc1")));
  ASSERT_TRUE(app.tap(d("gem_mc/xieXia")));
  yes();
  // The record from the first step is used again, now with only the gem of socket 2, as it stands
  // after socket 1 is emptied.
  piece["gem"] = {{"2", {1, 2}}};
  // The key is present this time, with an empty array. What decides is whether the reply has the
  // key, not whether it holds any gems, so the stored stock becomes empty.
  ok("GemTakeOff", {{"equipInfo", piece}, {"gem_list", Json::array()}});
  EXPECT_EQ(store()["info"]["gem_list"], Json::array()) << "the server's empty stock";
}

}  // namespace
