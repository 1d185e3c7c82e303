// The equipment panel through the harness: the slots it builds for the current child
// from the store, its placing operations, and where each slot's buttons lead.
#include <gtest/gtest.h>

#include "Item/ThingBox.h"
#include "core/DianJiBangZhu.h"
#include "gdata/BagCategory.h"
#include "inventory/equipment_fixture.h"
#include "support/Clicks.h"
#include "support/Lifetime.h"

namespace {

using namespace equipment_test;

// Adds an opener and two probes of slot controls to EquipmentTest. The probes find their controls
// by path on the displayed panel, so they are of use only after open() has run.
class Panel : public EquipmentTest {
 protected:
  // init() builds the slots from the store before show() puts the panel on the top layer, so a
  // test has to make its edits to the store before it calls open(). The run afterwards lets the
  // opening go on before controls are read or tapped.
  void open() {
    panel().init();
    panel().show(top());
    run(600);
  }
  // Returns the colour of a slot's label, to be compared with GameGlobals::equipColor(grade); an
  // empty slot has the colour of grade 0.
  uint32_t colour(int slot) {
    return dynamic_cast<rt::TextField*>(app.find(p("equip_txt" + std::to_string(slot))))->textColor();
  }
  // Counts what hangs in a treasure slot's holder: one child when a treasure is worn there, none
  // when the slot is empty.
  size_t pictures(int slot) {
    return dynamic_cast<rt::Sprite*>(app.find(p("treasure_mc" + std::to_string(slot))))->numChildren();
  }
};

TEST_F(Panel, NothingWornShowsSixGreyEmptySlotsAndNoTreasure) {
  // Three forms of having nothing are tried at once: a missing key, an empty array and a string
  // where a list belongs. All three have to end as empty slots.
  store().erase("EquipList");
  store()["TreasureList"] = Json::array();
  store()["AmuletList"] = "none";
  open();
  for (int s = 1; s <= 6; ++s) {
    EXPECT_EQ(text(p("equip_txt" + std::to_string(s))), "暂无") << s;
    EXPECT_EQ(colour(s), GameGlobals::equipColor(0)) << s;
  }
  // There are four treasure slots but six equipment slots, the sixth of which holds the amulet.
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(pictures(s), 0u) << s;
}

TEST_F(Panel, TheCurrentChildsPiecesTakeTheirSlots) {
  open();
  // The sword (slot 4, grade 3) strengthened to 12, the amulet at its grade, the jade in slot 1.
  EXPECT_EQ(text(p("equip_txt4")), "龙泉剑+12");
  EXPECT_EQ(colour(4), GameGlobals::equipColor(3));
  EXPECT_EQ(text(p("equip_txt6")), "灵犀符");
  EXPECT_EQ(colour(6), GameGlobals::equipColor(1));
  EXPECT_EQ(pictures(1), 1u);
  // The slot arrays are indexed by the slot number itself, counted from 1. treasures holds the
  // worn record and treasureInfos the template's data, such as its name.
  EXPECT_EQ(rt::jint(panel().treasures[1], "t_id"), 701);
  EXPECT_EQ(rt::jstr(panel().treasureInfos[1], "name"), "玉佩·良");
  EXPECT_EQ(rt::jstr(panel().equipInfos[4], "name"), "龙泉剑");
  // The other child's cap, mirror and amulet stay off.
  EXPECT_EQ(text(p("equip_txt1")), "暂无");
  // An empty slot keeps a null record, and later tests rely on that to tell empty from worn.
  EXPECT_TRUE(panel().equips[1].is_null());
  EXPECT_EQ(pictures(3), 0u);
}

TEST_F(Panel, AStrengthenOfZeroShowsTheBareName) {
  // Entry 0 of the sample EquipList is the worn sword. At level zero the label drops the suffix
  // altogether instead of showing +0.
  store()["EquipList"][0]["strengthen"] = 0;
  open();
  EXPECT_EQ(text(p("equip_txt4")), "龙泉剑");
}

TEST_F(Panel, TheSecondChildSeesOnlyItsOwnPieces) {
  // The current child decides which records open() places, so it has to be changed before the
  // panel loads.
  store()["info"]["curBaby"] = "2";
  open();
  EXPECT_EQ(text(p("equip_txt1")), "青纱冠+1");
  EXPECT_EQ(text(p("equip_txt4")), "暂无");
  EXPECT_EQ(rt::jint(panel().treasures[3], "t_id"), 705);
  EXPECT_EQ(rt::jint(panel().equips[6], "t_id"), 806);
  EXPECT_TRUE(panel().treasures[1].is_null());
}

TEST_F(Panel, RecordsOutsideTheSlotsAreNotPlaced) {
  struct Case {
    const char* what;
    Json record;
  };
  // The slot is the second digit of a five-digit template id: 20013 gives 0 and 27013 gives 7,
  // both outside the equipment slots 1 to 5. 2401 has a 4 in that place, so its length alone has
  // to keep it out.
  const Case cases[] = {
      {"slot digit 0", {{"eid", 1}, {"tpl_eid", 20013}, {"flag", 1}, {"baby", 1}}},
      {"slot digit 7", {{"eid", 2}, {"tpl_eid", 27013}, {"flag", 1}, {"baby", 1}}},
      {"four digits", {{"eid", 3}, {"tpl_eid", 2401}, {"flag", 1}, {"baby", 1}}},
      {"no template", {{"eid", 4}, {"flag", 1}, {"baby", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store()["EquipList"] = Json::array({c.record});
    // A treasure's slot comes from pos, not from its template. 5 and 0 lie just outside 1 to 4,
    // and both records are otherwise worn by child 1.
    store()["TreasureList"] = Json::array({{{"t_id", 9}, {"tpl_tid", 41012}, {"flag", 1}, {"baby", 1}, {"pos", 5}},
                                           {{"t_id", 10}, {"tpl_tid", 41012}, {"flag", 1}, {"baby", 1}, {"pos", 0}}});
    panel().init();
    // Slot 6 is let through because AmuletList is left as the sample has it, so the amulet may
    // still be worn there.
    for (int s = 1; s <= 6; ++s) EXPECT_TRUE(s == 6 || panel().equips[static_cast<size_t>(s)].is_null()) << s;
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(panel().treasures[static_cast<size_t>(s)].is_null()) << s;
  }
}

TEST_F(Panel, PlacingAndEmptyingFollowTheTemplateDigitsAndThePos) {
  open();
  // setEquip() finds the slot by the template: 50021 has template 25014, so it lands in slot 5
  // with the colour of grade 4, although the store does not count it as worn.
  panel().setEquip(equip(50021));
  EXPECT_EQ(text(p("equip_txt5")), "追风靴+5");
  EXPECT_EQ(colour(5), GameGlobals::equipColor(4));
  panel().offEquip(25999);  // any id of slot 5
  EXPECT_EQ(text(p("equip_txt5")), "暂无");
  EXPECT_TRUE(panel().equips[5].is_null());
  // With the second argument true the amulet slot is emptied, and the id needs no slot digit, so 0
  // will do.
  panel().offEquip(0, true);
  EXPECT_EQ(text(p("equip_txt6")), "暂无");
  // The copy gets its own pos, so setTreasure() has to place it in slot 4 by that value, while the
  // stored record stays as it was.
  Json mirror = treasure(703);
  mirror["pos"] = 4;
  panel().setTreasure(mirror);
  EXPECT_EQ(pictures(4), 1u);
  panel().offTreasure(4);
  EXPECT_EQ(pictures(4), 0u);
  EXPECT_TRUE(panel().treasureInfos[4].is_null());
  panel().offTreasure(9);  // no such slot: nothing
}

TEST_F(Panel, ASlotsButtonsOpenThePickerOnItsCategoryOrTheWornPiecesDetail) {
  struct Case {
    const char* button;
    int category;
    int slotFilter;  // 0: no filter
    const char* detailKind;  // "" when the picker opens
  };
  // The replace buttons and treasure_bt1 lead to the picker even for a worn slot. The show buttons
  // lead to the detail only where something is worn (4, 6 and treasure 1); for the empty slot 2
  // and treasure slot 2 they fall back to the picker.
  const Case cases[] = {
      {"replace_bt4", BagCategory::kEquipment, 4, ""},      {"replace_bt2", BagCategory::kEquipment, 2, ""},
      {"show_bt2", BagCategory::kEquipment, 2, ""},          {"show_bt4", 0, 0, "ThingEquip"},
      {"replace_bt6", BagCategory::kAmulets, 0, ""},         {"show_bt6", 0, 0, "Amulet"},
      {"treasure_bt1", BagCategory::kTreasures, 0, ""},      {"show_treasure_bt1", 0, 0, "ThingTreasure"},
      {"show_treasure_bt2", BagCategory::kTreasures, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open();
    ASSERT_TRUE(app.tap(p(c.button)));
    run(600);
    // An empty detailKind starts with the terminating zero, which sends the row to the picker
    // branch.
    if (*c.detailKind) {
      EXPECT_TRUE(detail().isShow);
      EXPECT_EQ(detail().kind(), c.detailKind);
      EXPECT_FALSE(bag().isOpen());
      detail().clickClose();
    } else {
      ASSERT_TRUE(bag().isOpen());
      EXPECT_TRUE(bag().isPicker());
      EXPECT_EQ(bag().category(), c.category);
      // The filtered list holds the one piece of that slot in the store.
      if (c.slotFilter) { EXPECT_EQ(bag().list(c.category)->content->numChildren(), 1u); }
      EXPECT_FALSE(detail().isShow);
      bag().close();
    }
    panel().close();
  }
}

TEST_F(Panel, ATappedTreasureSlotStaysTheTargetAfterThePickerIsLeft) {
  open();
  ASSERT_TRUE(app.tap(p("treasure_bt3")));
  run(600);
  ASSERT_TRUE(app.tap("top/CangKu/CK_MC/close_mc"));
  // Leaving the picker does not clear now_pos. The take-on started from the detail afterwards
  // reads it, so treasure 702 is sent with pos 3, the slot tapped before.
  EXPECT_EQ(panel().now_pos, 3);
  detail().startTreasureTakeOn(702);
  EXPECT_EQ(field("TreasureTakeOn", "pos"), "3");
  EXPECT_EQ(field("TreasureTakeOn", "tid"), "702");
}

TEST_F(Panel, BeforeTheFirstLoadEveryButtonOpensThePicker) {
  // show() without init() leaves the slots unfilled, so even show_bt4 and show_bt6, which open the
  // detail with the sample store loaded, find nothing worn.
  panel().show(top());
  run(600);
  for (const char* b : {"show_bt1", "show_bt4", "show_bt6", "show_treasure_bt4"}) {
    SCOPED_TRACE(b);
    ASSERT_TRUE(app.tap(p(b)));
    EXPECT_TRUE(bag().isOpen());
    EXPECT_FALSE(detail().isShow);
    bag().close();
  }
}

TEST_F(Panel, HelpAndTheTwoCloses) {
  open();
  ASSERT_TRUE(app.tap(p("help_bt")));
  EXPECT_EQ(DianJiBangZhu::getInstance().page(), 13);
  ASSERT_TRUE(app.tap("top/BZX_MC/close_mc"));
  // Closing the help page must leave the panel beneath it open.
  EXPECT_TRUE(panel().isShow);
  ASSERT_TRUE(app.tap(p("back")));
  EXPECT_FALSE(panel().isShow);
  EXPECT_FALSE(panel().isOpen());
  open();
  ASSERT_TRUE(app.tap(p("close_mc")));
  EXPECT_FALSE(panel().isShow);
}

// The panel's controls play no click of their own, whatever they open.
TEST_F(Panel, NoControlClicks) {
  // The click sound is given a length first, so that silence is not due to the sound being unknown
  // to the test audio.
  app.audio().lengths["sound_dj1"] = 100;
  for (const char* control :
       {"replace_bt4", "show_bt4", "replace_bt2", "treasure_bt1", "show_treasure_bt1", "help_bt", "back", "close_mc"}) {
    open();
    EXPECT_FALSE(testing_support::tapSounds(app, app.find(p(control)), control)) << control;
    run(600);
    // Depending on the control, a help page, the picker or the detail may now be open. Each has to
    // go before the next round opens the panel again.
    testing_support::dismissBoxAndHelp(app);
    if (bag().isOpen()) bag().close();
    if (detail().isOpen()) detail().clickClose();
    panel().close();
  }
}

TEST(EquipmentLifetime, ThePanelAndTheDetailLeaveNothingBehindAtThreeSizes) {
  for (auto [w, h] : {std::pair{640, 960}, std::pair{1080, 2160}, std::pair{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    // The order matters: app, symbols, layers, tables and store all come before the singletons are
    // fetched, because the detail reads its base key when it is made.
    testing_support::TestApp app(w, h);
    testing_support::loadUiSymbols();
    testing_support::addLayers();
    loadEquipmentTables();
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::data->data = sampleStore();
    auto& top = *GameGlobals::top;
    ZhuangBei& panel = ZhuangBei::getInstance();
    ZhuangBeiXinXi& detail = ZhuangBeiXinXi::getInstance();
    panel.init();
    // Opens the detail on entry i of a store list. The field with the template id differs by kind
    // (tpl_eid, tpl_tid, tpl_id), so the caller names it.
    auto showDetail = [&](const char* kind, const char* list, const char* tplKey, size_t i) {
      const Json& r = QingLuo::data->data[list][i];
      detail.show(top, kind, GameGlobals::getThingInfo(r[tplKey]), r);
    };
    panel.show(top);  // the first openings make what is kept for the run
    panel.close();
    showDetail("ThingEquip", "EquipList", "tpl_eid", 0);
    detail.clickClose();
    // Each row gives a name, the window, a way to open it and a tap on its own close button. The
    // three detail rows share one instance and differ in the kind shown.
    testing_support::expectNothingOutlivesTheClose(
        app, {{"panel", [&] { return &panel; }, [&] { panel.show(top); },
               [](testing_support::TestApp& a) { a.tap("top/ZhuangBei/ZB_MC/close_mc"); }},
              {"equipment", [&] { return &detail; }, [&] { showDetail("ThingEquip", "EquipList", "tpl_eid", 0); },
               [](testing_support::TestApp& a) { a.tap("top/ZhuangBeiXinXi/ZBSX_MC/close_mc"); }},
              {"treasure", [&] { return &detail; }, [&] { showDetail("ThingTreasure", "TreasureList", "tpl_tid", 2); },
               [](testing_support::TestApp& a) { a.tap("top/ZhuangBeiXinXi/ZBSX_MC/close_mc"); }},
              {"amulet", [&] { return &detail; }, [&] { showDetail("Amulet", "AmuletList", "tpl_id", 1); },
               [](testing_support::TestApp& a) { a.tap("top/ZhuangBeiXinXi/ZBSX_MC/close_mc"); }}});
    // The store pointer is static and would outlive this round's app, so it is dropped before the
    // next size sets up its own.
    QingLuo::data.reset();
  }
}

}  // namespace
