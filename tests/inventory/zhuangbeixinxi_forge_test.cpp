// The forging operations of the equipment detail: the costs as tables, each question,
// each reply with what it books, the line locks, re-forging, separation and the amulet
// upgrade.
#include <gtest/gtest.h>

#include "inventory/equipment_fixture.h"

namespace {

using namespace equipment_test;

TEST(ForgeCosts, StrengtheningEquipmentDoublesWithEachGrade) {
  // The cost is 5000 times two to the power of grade minus one, with the grade held within 1 to 5.
  // Grade 3 gives 5000 x 4 = 20000; 0 and -3 cost the same as grade 1, and 9 the same as grade 5.
  const std::pair<long long, long long> cases[] = {{1, 5000}, {2, 10000}, {3, 20000}, {4, 40000}, {5, 80000},
                                                   {0, 5000}, {-3, 5000}, {9, 80000}};
  for (auto [slv, cost] : cases) EXPECT_EQ(ZhuangBeiXinXi::strengthenCost(slv), cost) << slv;
}

TEST(ForgeCosts, TheStarTableIsAThousandTimesLevelTimesTwoToTheStars) {
  // Rows are levels 1 to 5 and columns are 0 to 4 stars. Level 3 at 2 stars is 1000 x 3 x 4 =
  // 12000, the sum the star question states for the sample sword.
  const long long table[5][5] = {{1000, 2000, 4000, 8000, 16000},
                                 {2000, 4000, 8000, 16000, 32000},
                                 {3000, 6000, 12000, 24000, 48000},
                                 {4000, 8000, 16000, 32000, 64000},
                                 {5000, 10000, 20000, 40000, 80000}};
  for (int lv = 1; lv <= 5; ++lv)
    for (int star = 0; star <= 4; ++star) EXPECT_EQ(ZhuangBeiXinXi::starCoins(lv, star), table[lv - 1][star]) << lv << star;
  // Outside the table the cost is 0. The arguments are not pulled back into range as
  // strengthenCost() does with the grade.
  EXPECT_EQ(ZhuangBeiXinXi::starCoins(0, 1), 0);
  EXPECT_EQ(ZhuangBeiXinXi::starCoins(6, 1), 0);
  EXPECT_EQ(ZhuangBeiXinXi::starCoins(3, 5), 0);
}

TEST(ForgeCosts, FieldsOfPackedLists) {
  struct Case {
    const char* list;
    long long entry;
    size_t field;
    long long want;
  };
  // Entries are split by commas and fields by underscores, both counted from 0, so entry 1, field
  // 1 of the first list is 5000. An entry past the end, a negative entry, a missing field, an
  // empty list and text that is no number all give 0.
  const Case cases[] = {{"1_1000,2_5000,3_20000", 1, 1, 5000}, {"1_1000,2_5000", 2, 1, 0}, {"1_1000", -1, 1, 0},
                        {"1_1000", 0, 4, 0},                    {"", 0, 0, 0},           {"10000_50000", 0, 1, 50000},
                        {"a_b", 0, 1, 0}};
  for (const Case& c : cases) EXPECT_EQ(ZhuangBeiXinXi::listField(c.list, c.entry, c.field), c.want) << c.list;
}

// Loads the panel before each test, so that worn pieces sit in their slots and a booking can be
// checked there as well as in the store. A test that replaces the store and then looks at the
// panel has to call panel().init() again.
class Forge : public EquipmentTest {
 protected:
  // The base SetUp() has to run first, because init() fills the slots from the store it prepares.
  void SetUp() override {
    EquipmentTest::SetUp();
    panel().init();
  }
  // Taps a button of the detail and confirms the question it raises. A failed ASSERT leaves only
  // this helper, so the calling test goes on without the confirmation.
  void tapAndYes(const std::string& button) {
    ASSERT_TRUE(app.tap(d(button)));
    yes();
  }
};

TEST_F(Forge, EveryQuestionStatesItsCost) {
  // edit changes a fresh sample store before the detail opens, and kind and id choose the piece
  // whose button is tapped.
  struct Case {
    const char* what;
    std::function<void(Json&)> edit;
    const char* kind;
    long long id;
    const char* button;
    const char* question;
  };
  // The warning about failure appears at level 10 but not at 9. Forging takes one talisman and
  // 10000 coins at grade 3, ten and 50000 at grade 5. Blood essence is 10 for one locked line and
  // 20 for two; five locks run past the key's entries, so the question says 0.
  const Case cases[] = {
      {"strengthen at 9", [](Json& s) { s["EquipList"][0]["strengthen"] = 9; }, "ThingEquip", 50012, "upStrengthen_bt",
       "强化需要花费20000铜钱"},
      {"strengthen at 10", [](Json& s) { s["EquipList"][0]["strengthen"] = 10; }, "ThingEquip", 50012, "upStrengthen_bt",
       "强化需要花费20000铜钱,+10再强化可能会失败!"},
      {"a treasure at level 4", [](Json& s) { s["TreasureList"][2]["strengthen"] = 4; }, "ThingTreasure", 703,
       "upStrengthen_bt", "强化需要花费50000铜钱和宝物材料x25"},
      {"stars of lv 3 at 2 stars", [](Json&) {}, "ThingEquip", 50012, "upStar_bt", "升星需要12000铜钱和15颗同颜色的玄晶！"},
      {"forging grade 3", [](Json&) {}, "ThingEquip", 50012, "forging_bt", "消耗一张锻造符和10000铜钱可增加一点基础属性,确定锻造吗？"},
      {"forging grade 5", [](Json& s) { s["EquipList"][4]["tpl_eid"] = 25015; }, "ThingEquip", 50023, "forging_bt",
       "消耗十张锻造符和50000铜钱可增加一点基础属性,确定锻造吗？"},
      {"blood, one line locked", [](Json&) {}, "ThingEquip", 50012, "upBlood_bt",
       "血炼需要9000铜钱和1颗同颜色的玄晶,锁定当前属性需要血精10颗，锁定位置属性不会变化，装备品相也不会变化，确定血炼？"},
      {"blood, two lines locked", [](Json& s) { s["EquipList"][0]["blood_attr_lock"] = Json::array({"0", "1"}); },
       "ThingEquip", 50012, "upBlood_bt",
       "血炼需要9000铜钱和1颗同颜色的玄晶,锁定当前属性需要血精20颗，锁定位置属性不会变化，装备品相也不会变化，确定血炼？"},
      {"blood, five locks beyond the key", [](Json& s) { s["EquipList"][0]["blood_attr_lock"] = Json::array({"0", "1", "2", "3", "4"}); },
       "ThingEquip", 50012, "upBlood_bt",
       "血炼需要9000铜钱和1颗同颜色的玄晶,锁定当前属性需要血精0颗，锁定位置属性不会变化，装备品相也不会变化，确定血炼？"},
      {"blood, nothing locked", [](Json& s) { s["EquipList"][0].erase("blood_attr_lock"); }, "ThingEquip", 50012, "upBlood_bt",
       "血炼需要9000铜钱和1颗同颜色的玄晶,血炼后属性将会全部改变，确定血炼？"},
      {"re-forging a sword", [](Json&) {}, "ThingEquip", 50012, "jingLian", "重铸武器可改变其类型，需要消耗3张锻造符与15000铜钱，确定吗？"},
      {"re-forging a treasure", [](Json&) {}, "ThingTreasure", 702, "jingLian", "重铸宝物可改变其五行，需要消耗3个宝物材料与40000铜钱，确定吗？"},
      {"separating equipment", [](Json&) {}, "ThingEquip", 50020, "fengJie", "分解后装备将不复存在，您确定要分解吗？"},
      {"separating a treasure", [](Json&) {}, "ThingTreasure", 702, "fengJie", "分解后宝物将不复存在，您确定要分解吗？"},
      {"the amulet upgrade", [](Json&) {}, "Amulet", 802, "compose_bt", "消耗两个完全相同的护符可以打造成下一个品级，确定吗？"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts from a new sample, so an edit such as the five locks does not reach the next
    // question.
    store() = sampleStore();
    c.edit(store());
    openDetail(c.kind, c.id);
    ASSERT_TRUE(app.tap(d(c.button)));
    EXPECT_EQ(said(), c.question);
    ASSERT_TRUE(app.tap(tishi("no_bt")));
    // Answering no must send nothing; the command belongs to the yes alone.
    EXPECT_TRUE(app.http().pending.empty());
    detail().clickClose();
  }
}

TEST_F(Forge, StrengtheningWithTooFewCoinsIsRefusedBeforeAsking) {
  // One coin less than the 20000 that a grade 3 piece costs.
  store()["playerInfo"]["coin"] = 19999;
  openDetail("ThingEquip", 50012);
  ASSERT_TRUE(app.tap(d("upStrengthen_bt")));
  EXPECT_EQ(said(), "铜钱不足20000,不能强化哦！");
  // The yes of a refusal only closes the box. No strengthening command may follow from it.
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_TRUE(app.http().pending.empty());
  // Having exactly the cost is enough. The detail stays open in between, so the purse is read at
  // the tap and not when the detail opens.
  store()["playerInfo"]["coin"] = 20000;
  ASSERT_TRUE(app.tap(d("upStrengthen_bt")));
  EXPECT_EQ(said(), "强化需要花费20000铜钱,+10再强化可能会失败!");
}

TEST_F(Forge, StrengtheningEquipmentRendersTheNewRecordAndTakesTheCoinOfTheReply) {
  openDetail("ThingEquip", 50012);
  // The rank is asked for first, so that the check of see_rank_bt further down speaks of a detail
  // that has already had its rank answer.
  ASSERT_TRUE(app.tap(d("see_rank_bt")));
  ok("EquipRank", Json::array({{{"rank", 3}}}));
  tapAndYes("upStrengthen_bt");
  EXPECT_EQ(field("EquipStrengthen", "eid"), "50012");
  // equip() gives a record that is copied here, changed and sent back, so the store keeps the old
  // level until the reply is booked.
  Json piece = equip(50012);
  piece["strengthen"] = 13;
  // coin is the new total, not a difference, and may come as text with a fraction: "12345.7" is
  // booked as 12345. rate chooses the sentence on the card.
  ok("EquipStrengthen", {{"equipInfo", piece}, {"rate", 2}, {"coin", "12345.7"}});
  EXPECT_EQ(resultCard(), shijian::frame::EquipStrengthen);
  EXPECT_EQ(cardText("title_txt"), "装备");
  EXPECT_EQ(cardText("show_txt"), "恭喜，装备炼器成功，属性获得大幅度提升！") << "the rate";
  EXPECT_EQ(cardText("strengthen_txt"), "13级");
  EXPECT_EQ(text(d("lian_int")), "13级");
  EXPECT_EQ(equip(50012)["strengthen"], 13);
  EXPECT_EQ(coin(), 12345);
  EXPECT_TRUE(shown(d("see_rank_bt")));
  // The worn sword is renewed on the panel as well.
  EXPECT_EQ(rt::jint(panel().equips[4], "strengthen"), 13);
}

TEST_F(Forge, StrengtheningATreasureTakesMaterialsAndFiftyThousandCoinsNeverBelowZero) {
  struct Case {
    long long coinBefore, coinAfter;
  };
  // Unlike equipment, a treasure is not refused for too few coins: with 30000 the command still
  // goes out, and the purse stops at 0 where the subtraction would give -20000.
  for (Case c : {Case{100000, 50000}, Case{30000, 0}}) {
    store() = sampleStore();
    store()["playerInfo"]["coin"] = c.coinBefore;
    store()["TreasureList"][2]["strengthen"] = 4;
    panel().init();
    openDetail("ThingTreasure", 703);
    tapAndYes("upStrengthen_bt");
    EXPECT_EQ(field("TreasureStrengthen", "tid"), "703");
    Json t = treasure(703);
    t["strengthen"] = 5;
    // This reply is the bare treasure record, with neither coin nor item, so the 50000 coins and
    // the 25 materials are worked out on this side: 60 - 25 = 35 are left.
    ok("TreasureStrengthen", t);
    EXPECT_EQ(items(7006), 60 - 25);
    EXPECT_EQ(coin(), c.coinAfter);
    EXPECT_EQ(treasure(703)["strengthen"], 5);
    EXPECT_EQ(text(d("lian_int")), "5级");
    detail().clickClose();
  }
}

TEST_F(Forge, StarsForgingAndBloodBookTheCoinAndTheItemTheReplyNames) {
  struct Case {
    const char* button;
    const char* command;
    const char* changed;
    Json value;
    int card;
  };
  // The three operations share one form of reply and differ in the button, the command, the field
  // that changes and the frame of the result card.
  const Case cases[] = {{"upStar_bt", "EquipUpStar", "star_lv", 3, shijian::frame::EquipUpStar},
                        {"forging_bt", "EquipForge", "attr", {{"str", 13}}, shijian::frame::EquipForging},
                        {"upBlood_bt", "EquipBlood", "quality", 4, shijian::frame::EquipBlood}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    store() = sampleStore();
    panel().init();
    openDetail("ThingEquip", 50012);
    tapAndYes(c.button);
    Json piece = equip(50012);
    piece[c.changed] = c.value;
    // coin is the new total, while num is the amount of item_id that was used up: 40 - 15 leaves
    // 25.
    ok(c.command, {{"equipInfo", piece}, {"coin", 777}, {"item_id", 7003}, {"num", 15}});
    EXPECT_EQ(resultCard(), c.card);
    // The blood card reads the stored record (quality 3) before the detail replaces it.
    if (c.card == shijian::frame::EquipBlood) {
      EXPECT_EQ(cardText("show_txt"), "灵光一现，您的装备洗练成功，品相提升");
    }
    EXPECT_EQ(equip(50012)[c.changed], c.value);
    EXPECT_EQ(coin(), 777);
    EXPECT_EQ(items(7003), 25);
    // The sword is worn, so the panel's copy has to be renewed along with the stored one, or the
    // panel would go on showing the old values.
    EXPECT_EQ(panel().equips[4][c.changed], c.value);
    detail().clickClose();
  }
}

// A reply that comes after the player left the piece (the detail closed, or opened on
// another) books what it carries all the same; only the card and the detail's view wait.
TEST_F(Forge, AReplyAfterTheDetailLeftThePieceStillBooksIt) {
  struct Case {
    const char* what;
    const char* button;
    const char* command;
    const char* changed;
    Json value;
    long long itemsAfter;  // of 7003, 40 before
    bool another;          // the detail opened on another piece, else closed
  };
  // All four replies carry item_id and num, yet strengthening leaves 7003 at 40: of the two kinds
  // of cost, only the coin is taken from its reply.
  const Case cases[] = {{"strengthening, closed", "upStrengthen_bt", "EquipStrengthen", "strengthen", 13, 40, false},
                        {"stars, closed", "upStar_bt", "EquipUpStar", "star_lv", 3, 25, false},
                        {"forging, another piece shown", "forging_bt", "EquipForge", "attr", {{"str", 13}}, 25, true},
                        {"blood, closed", "upBlood_bt", "EquipBlood", "quality", 4, 25, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store() = sampleStore();
    panel().init();
    model().setData();
    openDetail("ThingEquip", 50012);
    tapAndYes(c.button);
    // The detail moves on while the command is still pending, so the booking has to go by the
    // piece the command was sent for and not by the one on display.
    if (c.another) openDetail("ThingEquip", 50020);
    else detail().clickClose();
    Json piece = equip(50012);
    piece[c.changed] = c.value;
    ok(c.command, {{"equipInfo", piece}, {"coin", 777}, {"item_id", 7003}, {"num", 15}});
    EXPECT_EQ(equip(50012)[c.changed], c.value);
    EXPECT_EQ(coin(), 777);
    EXPECT_EQ(items(7003), c.itemsAfter);
    EXPECT_EQ(panel().equips[4][c.changed], c.value) << "the worn sword on the panel";
    EXPECT_EQ(resultCard(), 0) << "no card for a piece not shown";
    if (c.another) {
      // 50020 is at level 0. A reply drawn without regard to the piece shown would put the sword's
      // level here.
      EXPECT_EQ(text(d("lian_int")), "0级") << "the piece shown stays as it was";
    }
    detail().clickClose();
  }
}

TEST_F(Forge, ATreasureStrengthenedAfterTheDetailClosedIsBookedAllTheSame) {
  store() = sampleStore();
  store()["playerInfo"]["coin"] = 100000;
  store()["TreasureList"][2]["strengthen"] = 4;
  panel().init();
  model().setData();
  openDetail("ThingTreasure", 703);
  tapAndYes("upStrengthen_bt");
  // The reply brings level 5, but the cost due is the one stated at level 4, 25 materials and
  // 50000 coins. It must not depend on the detail being open, nor be worked out from the new
  // level.
  detail().clickClose();
  Json t = treasure(703);
  t["strengthen"] = 5;
  ok("TreasureStrengthen", t);
  EXPECT_EQ(items(7006), 60 - 25);
  EXPECT_EQ(coin(), 50000);
  EXPECT_EQ(treasure(703)["strengthen"], 5);
  EXPECT_EQ(resultCard(), 0);
}

TEST_F(Forge, AReplyForAnotherPieceOrWithoutOneBooksNothing) {
  // The first reply has no piece, the second names another one along with a coin and an item, and
  // the third has text where the record belongs. The coin and the item count only when the piece
  // matches.
  const Json replies[] = {Json::object(), {{"equipInfo", {{"eid", 50020}}}, {"coin", 1}, {"item_id", 7003}, {"num", 1}},
                          {{"equipInfo", "x"}, {"coin", 1}}};
  for (const Json& reply : replies) {
    openDetail("ThingEquip", 50012);
    // A copy of the whole store, so that a stray change anywhere in it is noticed and not only one
    // in the piece.
    const Json before = store();
    tapAndYes("upStar_bt");
    ok("EquipUpStar", reply);
    EXPECT_EQ(store(), before);
    EXPECT_EQ(text(d("lian_int")), "12级");
    detail().clickClose();
  }
}

TEST_F(Forge, ALineLockSaysWhatItsToggleShowedBeforeTheCommand) {
  struct Case {
    int line;
    const char* question;
    Json replyLocks;  // null: the reply has none
    const char* message;
    int frame0, frame1;
  };
  const Case cases[] = {
      {0, "开启该血炼锁后，每次血炼会消耗一定的血精，该条血炼属性不会改变，装备品级也不会发生改变，确定吗？", Json::array({"0", "1"}),
       "已锁定该血炼位置，每次血炼会消耗一定的血精，该条血炼属性不会改变，装备品级也不会发生改变！", 2, 2},
      // The reply's locks win, whatever the message says.
      {1, "确定取消该血炼位置的锁定吗？", Json::array({"1"}), "注意，该条血炼锁定已取消，下次血炼将会改变其属性！", 1, 2},
      {1, "确定取消该血炼位置的锁定吗？", nullptr, "注意，该条血炼锁定已取消，下次血炼将会改变其属性！", 1, 1},
  };
  for (const Case& c : cases) {
    store() = sampleStore();
    openDetail("ThingEquip", 50012);
    ASSERT_TRUE(app.tap(d("xls_" + std::to_string(c.line))));
    EXPECT_EQ(said(), c.question);
    yes();
    // index is the line counted from 0, the same number as in the toggle's name.
    EXPECT_EQ(field("EquipBloodLock", "index"), std::to_string(c.line));
    Json piece = equip(50012);
    // The last row sends a record without the lock field. The stored record has to lose the field
    // too, which happens only if it is replaced as a whole; merging would keep the old lock.
    if (c.replyLocks.is_null()) piece.erase("blood_attr_lock");
    else piece["blood_attr_lock"] = c.replyLocks;
    ok("EquipBloodLock", {{"equipInfo", piece}});
    EXPECT_EQ(said(), c.message);
    EXPECT_EQ(frame(d("xls_0")), c.frame0);
    EXPECT_EQ(frame(d("xls_1")), c.frame1);
    EXPECT_EQ(equip(50012).contains("blood_attr_lock"), !c.replyLocks.is_null());
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
    detail().clickClose();
  }
}

TEST_F(Forge, ReForgingShowsBothPiecesAndClosesWithoutTouchingTheStore) {
  const Json stored = store();
  openDetail("ThingTreasure", 702);
  tapAndYes("jingLian");
  // The field is called eid for both kinds and carries a treasure's t_id as well; type tells them
  // apart, 1 for a treasure and 0 for equipment.
  EXPECT_EQ(field("EquipForgeChg", "eid"), "702");
  EXPECT_EQ(field("EquipForgeChg", "type"), "1");
  // The new record comes under info, with another template, so the card can show the old name
  // beside the new one.
  ok("EquipForgeChg", {{"info", {{"t_id", 702}, {"tpl_tid", 41012}, {"attr", {{"hp", 5}}}}}});
  // The card shows the treasure as it was and as it came back.
  EXPECT_EQ(resultCard(), shijian::frame::EquipForgeChg);
  EXPECT_EQ(cardText("show_txt"), "恭喜，宝物重铸成功，属性发生了改变！");
  EXPECT_EQ(cardText("name_txt1"), "铜镜·奇");
  EXPECT_EQ(cardText("name_txt2"), "玉佩·良");
  EXPECT_EQ(appShell.count("loadUserInfo"), 1u) << "the new record and the costs come with the account";
  EXPECT_FALSE(detail().isShow);
  EXPECT_EQ(store(), stored);
  openDetail("ThingEquip", 50012);
  tapAndYes("jingLian");
  EXPECT_EQ(field("EquipForgeChg", "type"), "0");
  EXPECT_EQ(field("EquipForgeChg", "eid"), "50012");
}

TEST_F(Forge, SeparationAsksOnceAtLevelZeroAndTwiceWhenStrengthened) {
  // This piece has level 0, so a single yes sends the command.
  openDetail("ThingEquip", 50020);
  tapAndYes("fengJie");
  EXPECT_EQ(field("EquipSeparate", "eid"), "50020");
  // Clears the command just sent. Otherwise the check for an empty queue below would find it and
  // say nothing about the second piece.
  drain();
  detail().clickClose();
  openDetail("ThingEquip", 50021);
  tapAndYes("fengJie");
  EXPECT_EQ(said(), "注意！\n该装备已强化至5级，您真的需要分解吗？");
  // For a strengthened piece the first yes leads only to a second question that names the level;
  // nothing may be sent until that one is confirmed too.
  EXPECT_TRUE(app.http().pending.empty());
  yes();
  EXPECT_EQ(field("EquipSeparate", "eid"), "50021");
  drain();
  detail().clickClose();
  openDetail("ThingTreasure", 703);
  tapAndYes("fengJie");
  EXPECT_EQ(said(), "注意！\n该宝物已强化至5级，您真的需要分解吗？");
}

TEST_F(Forge, SeparatingWornEquipmentEmptiesItsSlotAndBooksTheCrystals) {
  app.audio().lengths["sound_fj"] = 100;
  const long long coinBefore = coin();
  openDetail("ThingEquip", 50012);
  tapAndYes("fengJie");
  // The sword is at level 12, so tapAndYes() answers the first question and this answers the
  // second.
  yes();
  // Here coin is an amount gained and is added to the purse, whereas the star and forging replies
  // carry the new total. The crystals are added as well: 40 + 5 = 45.
  ok("EquipSeparate", {{"eid", 50012}, {"crystalt_id", 7003}, {"num", 5}, {"coin", 1000}});
  EXPECT_EQ(resultCard(), shijian::frame::SeparateEquip);
  EXPECT_EQ(cardText("title_txt"), "装备");
  EXPECT_EQ(cardText("num_txt"), "+5");
  EXPECT_EQ(cardText("show_txt"), "分解成功,获得铜钱+1000,获得物品");
  EXPECT_EQ(coin(), coinBefore + 1000) << "the card books the coin";
  EXPECT_TRUE(equip(50012).is_null());
  EXPECT_TRUE(panel().equips[4].is_null());
  EXPECT_EQ(items(7003), 45);
  EXPECT_FALSE(detail().isShow);
  bool sound = false;
  // The log entry is searched only up to the @, so whatever follows it has no part in the check.
  for (auto& l : app.audio().log) sound = sound || l.find("play sound_fj@") != std::string::npos;
  EXPECT_TRUE(sound);
}

TEST_F(Forge, SeparatingAWornTreasureEmptiesItsSlotToo) {
  openDetail("ThingTreasure", 701);
  tapAndYes("fengJie");
  yes();
  // A treasure's reply names its piece with tid and the gain with item_id, where the equipment
  // reply has eid and crystalt_id. The materials go from 60 to 68.
  ok("TreasureSeparate", {{"tid", 701}, {"item_id", 7006}, {"num", 8}});
  EXPECT_TRUE(treasure(701).is_null());
  EXPECT_TRUE(panel().treasures[1].is_null());
  EXPECT_EQ(items(7006), 68);
  EXPECT_FALSE(detail().isShow);
}

TEST_F(Forge, ASeparationOfAnUnknownPieceChangesNothingAndStaysOpen) {
  openDetail("ThingEquip", 50020);
  const Json before = store();
  tapAndYes("fengJie");
  // No record has eid 12, so neither the crystals nor the coin may be booked, and the detail stays
  // on the piece that still exists.
  ok("EquipSeparate", {{"eid", 12}, {"crystalt_id", 7003}, {"num", 5}, {"coin", 1000}});
  EXPECT_EQ(store(), before);
  EXPECT_TRUE(detail().isShow);
}

TEST_F(Forge, TheAmuletUpgradeCongratulatesAndCloses) {
  openDetail("Amulet", 802);
  tapAndYes("compose_bt");
  EXPECT_EQ(field("AmuletUp", "tid"), "802");
  // The reply has no data at all, so the name in the message has to come from the amulet on
  // display, before the detail closes.
  ok("AmuletUp", nullptr);
  EXPECT_EQ(said(), "恭喜灵犀符的品质上升了一级");
  EXPECT_FALSE(detail().isShow);
}

}  // namespace
