// The equipment detail through the harness: what it shows of each kind of piece, the
// wear button and every wear reply mirrored into the store, the bag and the panel, the
// two replace chains and their refusals, pieces of the other child, the lock and the rank.
#include <gtest/gtest.h>

#include "core/SignedIn.h"
#include "gdata/Bag.h"
#include "gdata/BagCategory.h"
#include "inventory/equipment_fixture.h"
#include "support/Clicks.h"

namespace {

using namespace equipment_test;

// Fixture for the tests of this file. The panel is initialised but not shown, so a test that
// depends on an open panel calls show() itself; the others drive the detail directly and read the
// panel's slots as plain data.
class Detail : public EquipmentTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, then init() fills the panel's slots. Several tests count on the
    // result: sword 50012 in equips[4], amulet 801 in equips[6] and treasure 701 in treasures[1].
    EquipmentTest::SetUp();
    panel().init();
  }
  // The flag and wearer of a stored row, as "flag/baby".
  std::string worn(const Json& r) { return rt::jstr(r, "flag") + "/" + rt::jstr(r, "baby"); }
  // What the bag lists of category n, as the rebuild after a reply made it.
  const Json* bagRow(int n, const char* key, long long id) {
    // A plain search by id under the key the caller names, since equipment is keyed by "eid" and
    // treasures and amulets by "t_id". The pointer refers to a row of the list itself, so use it
    // before another reply rebuilds the bag.
    for (const Json& r : model().category(n))
      if (rt::jint(r, key) == id) return &r;
    // Null means the category does not list the piece. A test that cannot take the row for granted
    // asserts on this before it dereferences.
    return nullptr;
  }
};

TEST_F(Detail, EachKindShowsItsRowOfTheRenderingTable) {
  struct Case {
    // A row names just the children that matter for its piece, and a child it leaves out is not
    // checked. An empty text is a real expectation: the field must be blank, not merely unlisted.
    const char* kind;
    long long id;
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::string> visible, hidden;
  };
  // The rows differ by kind as well as by piece. Neither 50020 nor 702 names a wearer, yet the
  // equipment shows the wear button and the treasure hides it. An amulet shows compose_bt, which
  // is hidden for sword 50012 and treasure 701.
  const Case cases[] = {
      {"ThingEquip", 50012,
       {{"name_txt", "龙泉剑"}, {"intr_txt", "剑"}, {"lian_int", "12级"}, {"show_txt", "力+12 "}, {"lian_txt", "力+6 "},
        {"xing_txt", "力+3 "}, {"ping_txt", "奇品"}, {"ping_0", "力 +2"}, {"ping_1", "敏 +3%"}, {"ping_2", ""},
        {"jue", "1/3"}, {"jue_txt", "力+4"}, {"score_txt", "320"}, {"baby_txt", "[ 萧青萝 ]"}},
       {"xing", "xls_0", "xls_1", "upStar_bt", "upStrengthen_bt", "upBlood_bt", "jueXing_bt", "fengJie", "tiHuan",
        "forging_bt", "suo_mc", "jingLian", "see_rank_bt", "gem_mc1", "gem_mc3"},
       {"xls_2", "compose_bt", "rank_txt", "gem_mc4"}},
      {"ThingEquip", 50020,
       {{"lian_int", "0级"}, {"ping_0", ""}, {"jue", ""}, {"jue_txt", ""}, {"score_txt", "0"}, {"baby_txt", ""}},
       {"upStar_bt", "tiHuan", "forging_bt"},
       {"xls_0", "jingLian"}},
      {"ThingEquip", 50023, {{"jue", "0/4"}}, {"upStrengthen_bt"}, {"upStar_bt"}},
      {"ThingTreasure", 701,
       {{"lian_int", "1级"}, {"show_txt", "体+20 "}, {"lian_txt", "回内+22"}, {"xing_txt", ""}, {"ping_txt", ""},
        {"jue", "1/2"}, {"jue_txt", "体+5%"}, {"score_txt", "暂无"}, {"baby_txt", "[ 萧青萝 ]"}},
       {"upStrengthen_bt", "jueXing_bt", "fengJie", "tiHuan", "jingLian"},
       {"xing", "upStar_bt", "upBlood_bt", "compose_bt", "forging_bt", "suo_mc", "see_rank_bt", "gem_mc1", "xls_0"}},
      {"ThingTreasure", 702, {{"jue", "0/3"}, {"baby_txt", ""}}, {"upStrengthen_bt"}, {"tiHuan"}},
      {"Amulet", 801,
       {{"lian_int", ""}, {"show_txt", "敏+20 "}, {"lian_txt", ""}, {"ping_txt", "良品"}, {"ping_0", "对方闪避概率-4%"},
        {"ping_1", ""}, {"jue", ""}, {"score_txt", "暂无"}, {"baby_txt", "[ 萧青萝 ]"}},
       {"compose_bt", "tiHuan"},
       {"xing", "upStar_bt", "upStrengthen_bt", "upBlood_bt", "jueXing_bt", "fengJie", "forging_bt", "suo_mc",
        "jingLian", "see_rank_bt", "gem_mc1"}},
  };
  // All rows run through the same detail, one after another, so the test also catches leftovers
  // from the piece before: xls_0 is visible for 50012 and must be hidden again for 50020.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.id));
    openDetail(c.kind, c.id);
    for (auto& [child, want] : c.texts) EXPECT_EQ(text(d(child)), want) << child;
    for (auto& child : c.visible) EXPECT_TRUE(shown(d(child))) << child;
    for (auto& child : c.hidden) EXPECT_FALSE(shown(d(child))) << child;
    detail().clickClose();
  }
}

TEST_F(Detail, FramesOfTheStarsTheLocksTheWearButtonAndTheLock) {
  openDetail("ThingEquip", 50012);
  EXPECT_EQ(frame(d("xing")), 3);
  EXPECT_EQ(frame(d("xls_0")), 1);
  EXPECT_EQ(frame(d("xls_1")), 2);
  // Frame 2 goes with a worn piece and frame 1 with one that is not worn, matching what the button
  // sends: EquipTakeOff for 50012 and EquipTakeOn for 50020.
  EXPECT_EQ(frame(d("tiHuan")), 2);
  // Frame 2 is the open padlock; the lock tests below expect frame 1 once a reply has set lock to
  // 1.
  EXPECT_EQ(frame(d("suo_mc")), 2);
  detail().clickClose();
  openDetail("ThingEquip", 50020);
  EXPECT_EQ(frame(d("tiHuan")), 1);
  // The base key hides the line locks.
  detail().clickClose();
  // The value is changed while the detail is closed, and the next opening has to take it in. It is
  // the string "0", as configuration values are held here, not a number.
  GameGlobals::config["base"][1]["value"] = "0";
  openDetail("ThingEquip", 50012);
  EXPECT_FALSE(shown(d("xls_0")));
}

// The detail's controls (wearing, the lock, the rank, forging, sockets, awakening, close)
// play no click of their own, whatever they open or send.
TEST_F(Detail, NoControlClicks) {
  app.audio().lengths["sound_dj1"] = 100;
  const char* controls[] = {"tiHuan",     "suo_mc",   "see_rank_bt", "upStrengthen_bt", "upStar_bt",
                            "forging_bt", "upBlood_bt", "jingLian",  "fengJie",         "compose_bt",
                            "jueXing_bt", "gem_mc1",  "gem_mc3",     "xls_1",           "close_mc"};
  size_t tapped = 0;
  for (const char* control : controls) {
    // The detail is opened afresh for every control, because a tap may close it, bring up another
    // screen or send a request, and the next control needs the same starting point.
    openDetail("ThingEquip", 50012);
    // Some controls in the list are hidden for this piece, such as compose_bt, and cannot be
    // tapped. They are passed over, and the counter records how many were really tried.
    if (shown(d(control))) {
      ++tapped;
      EXPECT_FALSE(testing_support::tapSounds(app, app.find(d(control)), control)) << control;
    }
    run(600);
    // Boxes are dismissed on both sides of the drain, since settling the outstanding requests can
    // bring up another one. Whatever screens the tap opened are then closed, so that nothing
    // covers the next control.
    testing_support::dismissBoxAndHelp(app);
    drain();
    testing_support::dismissBoxAndHelp(app);
    if (bag().isOpen()) bag().close();
    if (detail().isOpen()) detail().clickClose();
    if (panel().isOpen()) panel().close();
  }
  // Without this floor the loop would pass even if the detail showed none of its controls. Eight
  // of the fifteen must have been tapped.
  EXPECT_GE(tapped, 8u) << "most controls are shown on a socketed piece";
}

TEST_F(Detail, AMissingSocketCountBecomesZeroInTheStore) {
  openDetail("ThingEquip", 50020);
  // Opening the detail is enough to write the 0; no reply is involved. A key that was still
  // missing would read as null, which does not equal 0, so the check cannot pass by accident.
  EXPECT_EQ(equip(50020)["gem_open"], 0);
  EXPECT_TRUE(shown(d("gem_mc1/suo_mc")));
}

TEST_F(Detail, AMaxedPieceOffersNeitherStarsNorStrengthening) {
  // Row 0 of the sample list has to be 50012, the piece opened below. If the sample rows are
  // reordered, these two lines change some other piece and the expectations fail.
  store()["EquipList"][0]["star_lv"] = 5;
  store()["EquipList"][0]["strengthen"] = 20;
  openDetail("ThingEquip", 50012);
  EXPECT_FALSE(shown(d("upStar_bt")));
  EXPECT_FALSE(shown(d("upStrengthen_bt")));
  // The star clip's frame is one above the level: star level 5 is frame 6.
  EXPECT_EQ(frame(d("xing")), 6);
}

// ----- the wear button -----

TEST_F(Detail, TheWearButtonClosesAtOnceAndSendsTheOperationOfTheSlot) {
  struct Case {
    const char* kind;
    long long id;
    const char* command;
    std::vector<std::pair<std::string, std::string>> fields;
  };
  // The operation follows from the state of the piece and of its slot. 50020 is unworn and goes on
  // the current child, 1; 50012 is worn and comes off; 802 meets the worn 801, so 801 has to come
  // off first. Fields that are not listed are not checked.
  const Case cases[] = {
      {"ThingEquip", 50020, "EquipTakeOn", {{"eid", "50020"}, {"baby", "1"}}},
      {"ThingEquip", 50012, "EquipTakeOff", {{"eid", "50012"}}},
      {"ThingEquip", 50013, "EquipTakeOff", {{"eid", "50013"}}},  // the other child's, taken off all the same
      // A cap goes straight on: the current child wears none.
      {"ThingEquip", 50024, "EquipTakeOn", {{"eid", "50024"}}},
      {"ThingTreasure", 701, "TreasureTakeOff", {{"tid", "701"}}},
      {"Amulet", 801, "AmuletTakeOff", {{"tid", "801"}}},
      {"Amulet", 802, "AmuletTakeOff", {{"tid", "801"}}},  // replace: the panel's amulet first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.id));
    openDetail(c.kind, c.id);
    ASSERT_TRUE(app.tap(d("tiHuan")));
    // The detail is gone before any reply has come, so the handlers of these requests cannot count
    // on it being open.
    EXPECT_FALSE(detail().isShow);
    EXPECT_FALSE(detail().isOpen());
    // One request even for a replacement: the take-on waits until the take-off is granted.
    ASSERT_EQ(app.http().pending.size(), 1u);
    EXPECT_EQ(app.http().pending[0].command(), c.command);
    for (auto& [k, v] : c.fields) EXPECT_EQ(app.http().pending[0].field(k), v) << k;
    // Empties the queue, so that the next case can again expect one pending request and find its
    // own at index 0.
    drain();
  }
}

TEST_F(Detail, ASwordReplacesTheWornSword) {
  // The second sword is a copy of the worn one, which puts it in the same slot. It gets its own id
  // and the flag and baby of an unworn piece, so that tapping its button means a replacement.
  Json sword = equip(50012);
  sword["eid"] = 50030;
  sword["flag"] = 0;
  sword["baby"] = 0;
  sword["strengthen"] = 0;
  store()["EquipList"].push_back(sword);
  openDetail("ThingEquip", 50030);
  ASSERT_TRUE(app.tap(d("tiHuan")));
  // The chain runs in two steps driven by replies: the old sword's take-off goes out first, and
  // the take-on of 50030 is sent from the handler of its reply.
  EXPECT_EQ(field("EquipTakeOff", "eid"), "50012");
  ok("EquipTakeOff", {{"eid", 50012}});
  // Taking off clears the flag but keeps the wearer: "1/1" becomes "0/1", not "0/0". The flag
  // alone says whether a piece is worn.
  EXPECT_EQ(worn(equip(50012)), "0/1");
  EXPECT_EQ(field("EquipTakeOn", "eid"), "50030");
  ok("EquipTakeOn", {{"eid", 50030}, {"baby", 1}});
  EXPECT_EQ(worn(equip(50030)), "1/1");
  EXPECT_EQ(rt::jint(panel().equips[4], "eid"), 50030);
  EXPECT_EQ(rt::jint(*bagRow(BagCategory::kEquipment, "eid", 50030), "flag"), 1);
}

// ----- the wear replies -----

TEST_F(Detail, EachWearReplyIsMirroredIntoTheStoreTheBagAndThePanel) {
  struct Case {
    const char* what;
    std::function<void(ZhuangBeiXinXi&)> start;
    const char* command;
    Json reply;
    const char* list;
    const char* key;
    long long id;
    std::string storeWant;  // flag/baby of the row after the reply
    // Checks the slot in the panel, which shows one child. An operation on the other child's piece
    // must change the store and the bag while the panel's slot stays as it was.
    std::function<bool(ZhuangBei&)> panelWant;
  };
  // The child comes from the reply, not from the request. Both take-ons of 50021 start alike, but
  // with baby 2 in the reply the row becomes "1/2" and equips[5] stays empty. Take-off replies
  // carry just the id, so the row keeps its baby, as in "0/2" for 50013.
  const Case cases[] = {
      {"equipment on", [](ZhuangBeiXinXi& x) { x.startEquipTakeOn(50021); }, "EquipTakeOn", {{"eid", 50021}, {"baby", 1}},
       "EquipList", "eid", 50021, "1/1", [](ZhuangBei& p) { return rt::jint(p.equips[5], "eid") == 50021; }},
      {"equipment on the other child", [](ZhuangBeiXinXi& x) { x.startEquipTakeOn(50021); }, "EquipTakeOn",
       {{"eid", 50021}, {"baby", 2}}, "EquipList", "eid", 50021, "1/2", [](ZhuangBei& p) { return p.equips[5].is_null(); }},
      {"equipment off", [](ZhuangBeiXinXi& x) { x.startEquipTakeOff(50012); }, "EquipTakeOff", {{"eid", 50012}},
       "EquipList", "eid", 50012, "0/1", [](ZhuangBei& p) { return p.equips[4].is_null(); }},
      {"the other child's equipment off", [](ZhuangBeiXinXi& x) { x.startEquipTakeOff(50013); }, "EquipTakeOff",
       {{"eid", 50013}}, "EquipList", "eid", 50013, "0/2", [](ZhuangBei& p) { return !p.equips[4].is_null(); }},
      {"treasure on", [](ZhuangBeiXinXi& x) { x.startTreasureTakeOn(702); }, "TreasureTakeOn",
       {{"t_id", 702}, {"flag", 1}, {"baby", 1}, {"pos", 2}}, "TreasureList", "t_id", 702, "1/1",
       [](ZhuangBei& p) { return rt::jint(p.treasures[2], "t_id") == 702 && !p.treasures[1].is_null(); }},
      {"treasure off", [](ZhuangBeiXinXi& x) { x.startTreasureTakeOff(701, 1); }, "TreasureTakeOff", {{"t_id", 701}},
       "TreasureList", "t_id", 701, "0/1", [](ZhuangBei& p) { return p.treasures[1].is_null(); }},
      {"the other child's treasure off", [](ZhuangBeiXinXi& x) { x.startTreasureTakeOff(705, 3); }, "TreasureTakeOff",
       {{"t_id", 705}}, "TreasureList", "t_id", 705, "0/2", [](ZhuangBei& p) { return !p.treasures[1].is_null(); }},
      {"amulet on", [](ZhuangBeiXinXi& x) { x.startAmuletTakeOn(802); }, "AmuletTakeOn", {{"t_id", 802}, {"baby", 1}},
       "AmuletList", "t_id", 802, "1/1", [](ZhuangBei& p) { return rt::jint(p.equips[6], "t_id") == 802; }},
      {"amulet off", [](ZhuangBeiXinXi& x) { x.startAmuletTakeOff(801); }, "AmuletTakeOff", {{"t_id", 801}},
       "AmuletList", "t_id", 801, "0/1", [](ZhuangBei& p) { return p.equips[6].is_null(); }},
      {"the other child's amulet off", [](ZhuangBeiXinXi& x) { x.startAmuletTakeOff(806); }, "AmuletTakeOff",
       {{"t_id", 806}}, "AmuletList", "t_id", 806, "0/2", [](ZhuangBei& p) { return !p.equips[6].is_null(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from fresh rows. The store has to be replaced before init() and setData(),
    // because the panel and the bag are rebuilt from it.
    store() = sampleStore();
    panel().init();
    model().setData();
    // A treasure take-on is sent for the slot tapped last, so one must be set; 2 is free in the
    // sample, and 701 stays in slot 1 beside the new treasure.
    panel().now_pos = 2;
    c.start(detail());
    ok(c.command, c.reply);
    EXPECT_EQ(worn(row(c.list, c.key, c.id)), c.storeWant);
    int category = std::string(c.list) == "EquipList" ? BagCategory::kEquipment
                   : std::string(c.list) == "TreasureList" ? BagCategory::kTreasures
                                                           : BagCategory::kAmulets;
    // An assertion, not an expectation, because the next line dereferences the row. A piece worn
    // or taken off stays listed in the bag; what changes is its flag.
    ASSERT_NE(bagRow(category, c.key, c.id), nullptr);
    EXPECT_EQ(worn(*bagRow(category, c.key, c.id)), c.storeWant);
    EXPECT_TRUE(c.panelWant(panel()));
  }
}

TEST_F(Detail, ATreasureMovedBetweenSlotsLeavesItsOldSlot) {
  // 701 sits in slot 1 and slot 4 is the one tapped. The reply's pos decides the new place, and
  // slot 1 must be cleared or the same treasure would show twice.
  panel().now_pos = 4;
  detail().startTreasureTakeOn(701, 1, 1);
  EXPECT_EQ(field("TreasureTakeOn", "pos"), "4");
  ok("TreasureTakeOn", {{"t_id", 701}, {"flag", 1}, {"baby", 1}, {"pos", 4}});
  EXPECT_TRUE(panel().treasures[1].is_null());
  EXPECT_EQ(rt::jint(panel().treasures[4], "t_id"), 701);
  EXPECT_EQ(rt::jint(treasure(701), "pos"), 4);
}

TEST_F(Detail, ATreasureTakeOnWithoutATappedSlotIsNotSent) {
  // The slots run from 1 to 4, so these are the values just outside on both sides and a negative
  // one. The count is not reset between them: a single request would fail the rest as well.
  for (int pos : {0, 5, -1}) {
    panel().now_pos = pos;
    detail().startTreasureTakeOn(702);
    EXPECT_EQ(app.http().sentCount("TreasureTakeOn"), 0u) << pos;
  }
}

TEST_F(Detail, AnAmuletWornOrTakenOffWhileThePanelIsOpenReopensItsPicker) {
  panel().show(top());
  run(600);
  detail().startAmuletTakeOff(801);
  ok("AmuletTakeOff", {{"t_id", 801}});
  EXPECT_TRUE(bag().isOpen());
  EXPECT_EQ(bag().category(), BagCategory::kAmulets);
  // Closed by hand, so that the next isOpen() can be true only if the take-on reply opened the
  // picker again.
  bag().close();
  detail().startAmuletTakeOn(802);
  ok("AmuletTakeOn", {{"t_id", 802}, {"baby", 1}});
  EXPECT_TRUE(bag().isOpen());
  EXPECT_EQ(rt::jint(panel().equips[6], "t_id"), 802);
  bag().close();
  // Replacing goes without the picker in between.
  detail().startReplaceAmulet(801);
  ok("AmuletTakeOff", {{"t_id", 802}});
  // In a replacement the take-off reply leads straight to the take-on. The slot is empty for that
  // moment, but the picker must not come up in between.
  EXPECT_FALSE(bag().isOpen());
  EXPECT_TRUE(panel().equips[6].is_null());
  EXPECT_EQ(field("AmuletTakeOn", "tid"), "801");
  ok("AmuletTakeOn", {{"t_id", 801}, {"baby", 1}});
  EXPECT_EQ(worn(amulet(802)), "0/1");
  EXPECT_EQ(worn(amulet(801)), "1/1");
}

TEST_F(Detail, RefusalsAndUnknownIdsChangeNothing) {
  // A copy taken before the first case. The store is not reset between the cases, so a change made
  // by one of them would also show in those after it.
  const Json before = store();
  struct Case {
    const char* what;
    std::function<void(ZhuangBeiXinXi&)> start;
    const char* command;
    Json reply;  // null: refused
  };
  // A null reply marks a refusal; the rest are granted but unusable: an id that is not in the
  // store, no id at all, an array in place of an object. "7011" merely begins like 701 and must
  // not be taken for it.
  const Case cases[] = {
      {"take-on refused", [](ZhuangBeiXinXi& x) { x.startEquipTakeOn(50021); }, "EquipTakeOn", nullptr},
      {"take-on of an unknown piece", [](ZhuangBeiXinXi& x) { x.startEquipTakeOn(50021); }, "EquipTakeOn",
       {{"eid", 99}, {"baby", 1}}},
      {"take-off without an id", [](ZhuangBeiXinXi& x) { x.startEquipTakeOff(50012); }, "EquipTakeOff", Json::object()},
      {"treasure of another id", [](ZhuangBeiXinXi& x) { x.startTreasureTakeOff(701, 1); }, "TreasureTakeOff",
       {{"t_id", "7011"}}},
      {"amulet refused", [](ZhuangBeiXinXi& x) { x.startAmuletTakeOn(802); }, "AmuletTakeOn", nullptr},
      {"a list for a record", [](ZhuangBeiXinXi& x) { x.startAmuletTakeOff(801); }, "AmuletTakeOff", Json::array({1, 2})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    panel().now_pos = 1;
    c.start(detail());
    if (c.reply.is_null()) { ASSERT_TRUE(app.http().refuse(c.command, 1, "装备不存在")); }
    else { ASSERT_TRUE(app.http().ok(c.command, c.reply)); }
    run(50);
    EXPECT_EQ(store(), before);
    EXPECT_EQ(rt::jint(panel().equips[4], "eid"), 50012);
    EXPECT_EQ(rt::jint(panel().equips[6], "t_id"), 801);
    EXPECT_EQ(rt::jint(panel().treasures[1], "t_id"), 701);
    // A refusal puts up a message box, which has to be closed before the next case starts.
    if (TiShi::getInstance().isOpen()) { ASSERT_TRUE(app.tap(tishi("yes_bt"))); }
  }
}

TEST_F(Detail, AReplaceStopsWhereItIsRefused) {
  // A refused take-off sends no take-on.
  detail().startReplaceEquip(4, 50024);
  ASSERT_TRUE(app.http().refuse("EquipTakeOff", 1, "不能卸下"));
  run(50);
  EXPECT_EQ(app.http().sentCount("EquipTakeOn"), 0u);
  EXPECT_EQ(worn(equip(50012)), "1/1");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // A refused take-on after a granted take-off leaves the slot empty and the old piece in the bag.
  detail().startReplaceEquip(4, 50024);
  ok("EquipTakeOff", {{"eid", 50012}});
  ASSERT_TRUE(app.http().refuse("EquipTakeOn", 1, "不能穿戴"));
  run(50);
  EXPECT_TRUE(panel().equips[4].is_null());
  EXPECT_EQ(worn(equip(50012)), "0/1");
  EXPECT_EQ(worn(equip(50024)), "0/0");
}

TEST_F(Detail, AReplaceTakeOnFollowsEvenWhenNoLocalRecordMatched) {
  detail().startReplaceEquip(4, 50024);
  // The reply names a piece the store does not have, so no row changes. The take-on still goes
  // out, because the chain depends on the take-off being granted and not on finding the row.
  ok("EquipTakeOff", {{"eid", 1}});
  EXPECT_EQ(field("EquipTakeOn", "eid"), "50024");
}

// ----- lock and rank -----

TEST_F(Detail, TheLockFollowsTheReply) {
  openDetail("ThingEquip", 50012);
  // Locks, unlocks and locks again. Ending on 1 matters for the loop below: a missing lock wrongly
  // read as 0 would show there as a change.
  for (int lock : {1, 0, 1}) {
    ASSERT_TRUE(app.tap(d("suo_mc")));
    EXPECT_EQ(field("EquipLock", "eid"), "50012");
    ok("EquipLock", {{"equipInfo", {{"lock", lock}}}});
    EXPECT_EQ(equip(50012)["lock"], lock);
    EXPECT_EQ(frame(d("suo_mc")), lock == 0 ? 2 : 1);
  }
  // A reply that does not say the lock keeps it, on the piece and on the padlock.
  for (const Json& reply : {Json::object(), Json{{"equipInfo", Json::object()}}, Json{{"equipInfo", {{"lock", "x"}}}}}) {
    SCOPED_TRACE(reply.dump());
    ASSERT_TRUE(app.tap(d("suo_mc")));
    ok("EquipLock", reply);
    EXPECT_EQ(equip(50012)["lock"], 1);
    EXPECT_EQ(frame(d("suo_mc")), 1);
  }
}

TEST_F(Detail, ALockReplyBooksThePieceItWasAskedForWhetherShownOrNot) {
  // The two cases use different pieces, since 50012 is left locked by the first and the second
  // needs pieces that are still unlocked.
  struct Case {
    const char* what;
    long long piece;
    long long shownInstead;  // 0: the detail closed before the reply
  } cases[] = {{"closed", 50012, 0}, {"another piece shown", 50021, 50020}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openDetail("ThingEquip", c.piece);
    ASSERT_TRUE(app.tap(d("suo_mc")));
    // The reply arrives when the detail is closed or shows something else, so the handler must go
    // by the piece it asked for, not by the one on display.
    if (c.shownInstead) openDetail("ThingEquip", c.shownInstead);
    else detail().clickClose();
    ok("EquipLock", {{"equipInfo", {{"lock", 1}}}});
    EXPECT_EQ(equip(c.piece)["lock"], 1);
    if (c.shownInstead) {
      EXPECT_EQ(rt::jint(equip(c.shownInstead), "lock"), 0);
      EXPECT_EQ(frame(d("suo_mc")), 2) << "the piece shown keeps its padlock";
    }
    openDetail("ThingEquip", c.piece);
    EXPECT_EQ(frame(d("suo_mc")), 1) << "locked when shown again";
    detail().clickClose();
  }
}

TEST_F(Detail, TheRankShowsTheFirstRowOrNotRanked) {
  struct Case {
    Json reply;
    const char* want;
  };
  // Of several rows the first counts: 7 is shown, not 9. An empty list and an object in place of a
  // list both read as not ranked.
  const Case cases[] = {{Json::array({{{"rank", 7}}, {{"rank", 9}}}), "排名:7"},
                        {Json::array(), "排名:未上榜"},
                        {Json::object(), "排名:未上榜"}};
  for (const Case& c : cases) {
    openDetail("ThingEquip", 50012);
    ASSERT_TRUE(app.tap(d("see_rank_bt")));
    // The position sent is the slot number the panel uses, 4 for a sword.
    EXPECT_EQ(field("EquipRank", "pos"), "4");
    EXPECT_EQ(field("EquipRank", "eid"), "50012");
    ok("EquipRank", c.reply);
    EXPECT_FALSE(shown(d("see_rank_bt")));
    EXPECT_TRUE(shown(d("rank_txt")));
    EXPECT_EQ(text(d("rank_txt")), c.want);
    detail().clickClose();
  }
  // Every opening resets the rank display.
  openDetail("ThingEquip", 50012);
  EXPECT_TRUE(shown(d("see_rank_bt")));
  EXPECT_FALSE(shown(d("rank_txt")));
}

}  // namespace
