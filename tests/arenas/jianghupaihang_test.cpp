// The rankings on the harness: the tab shown and asked for, the rows' medals, names and
// stripes, only-mine packing the player's rows from the top without asking again, and both
// detail panels filled from a row tap.
#include <gtest/gtest.h>

#include <string>

#include "Item/JiangHuRankBox.h"
#include "Item/JiangHuRankItem.h"
#include "arenas/JiangHuPaiHang.h"
#include "support/Clicks.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;

// Feeds the ranking screen canned replies and reads the outcome back from its frames, texts and
// request counts. The fixture signs in and swaps in small item and pet tables, the row builders
// make reply rows whose ids point into those tables, and taps go through the stage by path. Order
// matters: a tab's reply has to be delivered before its rows can be read or tapped, and the list
// helpers follow whichever tab is selected at that moment.
const char* const kRoot = "top/JiangHuPaiHang/JHPH_MC/";

// The score is derived from the rank, so rank 1 scores 999. `tpl` is Json rather than a number so
// that a row can be sent with "" for its template.
Json equipRow(int rank, const std::string& uid, const Json& tpl, int strengthen) {
  return {{"rank", rank}, {"uid", uid}, {"name", "主人" + std::to_string(rank)}, {"score", 1000 - rank}, {"slv", 4},
          {"equip",
           {{"tpl_eid", tpl}, {"strengthen", strengthen}, {"attr", {{"str", 10}, {"hp", 0}}}, {"star_attr", {{"dex", 3}}},
            {"strengthen_attr", {{"hp", 50}}}, {"star_lv", 2}, {"quality", 5},
            {"blood_attr", Json::array({{{"t", 1}, {"k", "str"}, {"v", 15}}, {{"t", 2}, {"k", "hp"}, {"v", 5}}})}}}};
}

// `pid` and the numbers in `skills` are looked up in the fixture's tables, so an id left out of
// them stands for a pet or skill without a row. `body` is shown divided by 1000.
Json petRow(int rank, const std::string& uid, const Json& pid, const Json& skills, double body) {
  return {{"rank", rank}, {"uid", uid}, {"name", "主人" + std::to_string(rank)}, {"score", 500 - rank},
          {"info", {{"pid", pid}, {"star", 3}, {"lv", 12}, {"body", body}, {"skills", skills}}}};
}

class JiangHuPaiHangTest : public ::testing::Test {
 protected:
  JiangHuPaiHangTest() : driver(app) {
    driver.signIn();
    // The colour grade of a list row comes from the fifth digit of the id: 21013 gives 3, 21019
    // gives 9, and 2101 has none. Changing these ids changes the expected colours.
    GameGlobals::itemInfo = Json::parse(R"([{"id": 1001, "name": "金疮药"}, {"id": 21013, "name": "紫金冠"},
      {"id": 21019, "name": "天外冠"}, {"id": 2101, "name": "短冠"}])");
    // Here `img` differs from `id`, so a picture frame taken from the wrong field shows up: pet 2
    // must land on frame 5.
    GameGlobals::config["pet_list"] = Json::parse(R"([{"id": 1, "name": "小白狐", "lv": 2, "img": 3},
      {"id": 2, "name": "火麒麟", "lv": 9, "img": 5}])");
    // `type` picks the skill's icon frame and `lv` + 1 its name colour, so skill 11 is drawn with
    // equipColor(2) and skill 12 asks for colour 6.
    GameGlobals::config["pet_inner_skill"] = Json::parse(R"([{"id": 11, "name": "兽灵诀", "lv": 1, "type": 2},
      {"id": 12, "name": "御风术", "lv": 5, "type": 4}])");
  }

  JiangHuPaiHang& j() { return JiangHuPaiHang::getInstance(); }
  // Looked up anew at each call, so after a tab tap it already means the new tab's list.
  JiangHuRankBox& shownList() { return j().list(j().tab()); }
  // `i` counts the rows shown, from 0, and not the ranks: with only-mine on, row 0 can be rank 2.
  JiangHuRankItem& row(size_t i) { return *shownList().row(i); }
  rt::TextField* txt(const std::string& p) { return rt::child<rt::TextField>(j().view(), p); }
  int frame(const std::string& p) { return rt::child<rt::MovieClip>(j().view(), p)->currentFrame(); }
  bool shown(const std::string& p) { return TestApp::shown(app.find(kRoot + p)); }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  // Opening sends the request for the fourth slot and the reply is given 600 ms later. A failed
  // ASSERT leaves this helper, not the test that called it.
  void open(const Json& rows) {
    j().show(*GameGlobals::top);
    app.advance(600);
    ASSERT_TRUE(app.http().ok("EquipRank", rows));
  }
  // Taps shown row i where it stands on the screen.
  bool tapRow(size_t i) { return app.tapObject(&row(i)); }

  // Declared before `driver`, which is built from it; members are initialised in declaration
  // order.
  TestApp app;
  testing_support::ScreenDriver driver;
};

TEST_F(JiangHuPaiHangTest, OpensOnTheFourthSlotAndEachTabAsksOnce) {
  j().show(*GameGlobals::top);
  EXPECT_EQ(app.http().find("EquipRank")->field("pos"), "4");
  // Frame 2 marks the selected tab and frame 1 the others.
  for (int t = 1; t <= JiangHuPaiHang::kTabs; ++t) EXPECT_EQ(frame("x" + std::to_string(t)), t == 4 ? 2 : 1);
  ASSERT_TRUE(app.http().ok("EquipRank", Json::array()));
  ASSERT_TRUE(tap("x4"));
  EXPECT_EQ(app.http().sentCount("EquipRank"), 1u) << "the selected tab asks nothing";
  ASSERT_TRUE(tap("x2"));
  EXPECT_EQ(app.http().find("EquipRank")->field("pos"), "2");
  EXPECT_EQ(frame("x4"), 1);
  EXPECT_EQ(frame("x2"), 2);
  ASSERT_TRUE(app.http().ok("EquipRank", Json::array({equipRow(1, "2", 21013, 0)})));
  ASSERT_TRUE(tap("x6"));
  EXPECT_EQ(app.http().sentCount("PetRank"), 1u);
  ASSERT_TRUE(app.http().ok("PetRank", Json::array()));
  // A refused ranking leaves the tab's list as it was last filled.
  ASSERT_TRUE(tap("x2"));
  ASSERT_TRUE(app.http().refuse("EquipRank", 1, "排行榜暂未开放"));
  // The single row is the one delivered before the visit to the pet tab; the refusal neither
  // empties nor hides it.
  EXPECT_EQ(shownList().shownCount(), 1u);
  j().clickBack();
  j().show(*GameGlobals::top);
  EXPECT_EQ(j().tab(), 4) << "every opening starts on the fourth slot";
  // The four are the opening, two visits to x2 and the reopening. Coming back to a tab asks again
  // even when its list is already filled.
  EXPECT_EQ(app.http().sentCount("EquipRank"), 4u);
}

TEST_F(JiangHuPaiHangTest, EquipmentRowsShowMedalsNamesAndGradeColours) {
  // The ranks skip 2 on purpose: medals follow the rank sent, while position and stripe follow the
  // place in the list. Rank 3 therefore has medal 3 but stands in the second row.
  open(Json::array({equipRow(1, "2", 21013, 3), equipRow(3, "2", 21019, 0), equipRow(4, "2", 2101, 0),
                    equipRow(5, "2", "", 0)}));
  ASSERT_EQ(shownList().shownCount(), 4u);
  struct Case {
    size_t row;
    int medal;
    std::uint32_t rankColour;
    const char* name;
    std::uint32_t nameColour;
  };
  const Case cases[] = {
      {0, 1, 0xFFFFFF, "紫金冠(+3)", GameGlobals::equipColor(3)},
      {1, 3, 0xFFFFFF, "天外冠", GameGlobals::equipColor(0)},  // grade 9 is beyond the colours: grey
      {2, 4, 0x000000, "短冠", GameGlobals::equipColor(0)},    // no fifth digit: grey
      {3, 4, 0x000000, "", GameGlobals::equipColor(0)},  // no template: no name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    JiangHuRankItem& r = row(c.row);
    // Ranks 1 and 3 use the frame of their own number; 4 and 5 share frame 4.
    EXPECT_EQ(r.rankBg()->currentFrame(), c.medal);
    EXPECT_EQ(r.numText()->textColor(), c.rankColour);
    EXPECT_EQ(r.thingText()->text(), c.name);
    EXPECT_EQ(r.thingText()->textColor(), c.nameColour);
    EXPECT_EQ(r.stripe()->visible, c.row % 2 == 1);
    // Rows are 59.25 apart from the top, so row 3 stands at 177.75.
    EXPECT_DOUBLE_EQ(r.y, 59.25 * static_cast<double>(c.row));
  }
  EXPECT_EQ(row(0).scoreText()->text(), "999");
  EXPECT_EQ(row(0).nameText()->text(), "主人1");
}

TEST_F(JiangHuPaiHangTest, OnlyMinePacksThePlayersRowsWithoutAsking) {
  // The signed-in player is uid 10001, who owns ranks 2, 4 and 5 here.
  open(Json::array({equipRow(1, "2", 21013, 0), equipRow(2, "10001", 21013, 0), equipRow(3, "3", 21013, 0),
                    equipRow(4, "10001", 21013, 0), equipRow(5, "10001", 21013, 0)}));
  ASSERT_TRUE(tap("see_my_bt"));
  EXPECT_TRUE(j().onlyMine());
  EXPECT_TRUE(shown("chen_1"));
  ASSERT_EQ(shownList().shownCount(), 3u);
  // Rows filtered out leave the container; hiding them alone would keep the child count at 5.
  EXPECT_EQ(shownList().content->numChildren(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Ranks 2, 4 and 5 close up to 0, 59.25 and 118.5.
    EXPECT_DOUBLE_EQ(row(i).y, 59.25 * static_cast<double>(i));
    EXPECT_EQ(row(i).stripe()->visible, i == 1) << "the stripe counts the shown rows";
  }
  // Packing moves the rows but keeps the rank the server sent.
  EXPECT_EQ(row(0).numText()->text(), "2");
  ASSERT_TRUE(tap("see_my_bt"));
  EXPECT_FALSE(shown("chen_1"));
  EXPECT_EQ(shownList().shownCount(), 5u);
  EXPECT_EQ(app.http().sentCount("EquipRank"), 1u);

  // A ranking without the player's rows shows none; a tab change switches only-mine off.
  ASSERT_TRUE(tap("x1"));
  ASSERT_TRUE(app.http().ok("EquipRank", Json::array({equipRow(1, "2", 21013, 0)})));
  ASSERT_TRUE(tap("see_my_bt"));
  EXPECT_EQ(shownList().shownCount(), 0u);
  ASSERT_TRUE(tap("x3"));
  // The switch goes off with the tap itself, before any reply for x3.
  EXPECT_FALSE(j().onlyMine());
  EXPECT_FALSE(shown("chen_1"));
}

TEST_F(JiangHuPaiHangTest, AnEquipmentRowOpensItsDetail) {
  open(Json::array({equipRow(1, "2", 21013, 3)}));
  ASSERT_TRUE(tapRow(0));
  EXPECT_TRUE(shown("equip_info"));
  app.advance(600);
  EXPECT_EQ(txt("equip_info/name_txt")->text(), "主人1");
  // The panel gives the bare name; the strengthening that the list appends as (+3) has its own
  // field below.
  EXPECT_EQ(txt("equip_info/equip_name_txt")->text(), "紫金冠");
  // The list draws this same item with equipColor(3), so the two expectations are not
  // interchangeable.
  EXPECT_EQ(txt("equip_info/equip_name_txt")->textColor(), GameGlobals::equipColor(4));
  EXPECT_EQ(txt("equip_info/show_txt")->text(), GameGlobals::getAttrStr(Json{{"str", 10}, {"hp", 0}}));
  // The frame is one above the stars: star_lv 2 gives frame 3.
  EXPECT_EQ(frame("equip_info/xing"), 3);
  EXPECT_EQ(txt("equip_info/lian_int")->text(), "3级");
  EXPECT_EQ(txt("equip_info/ping_txt")->text(), GameGlobals::getQualityTxt(Json(5)));
  // The blood entry with t 1 takes no line. The entry with t 2, second in the reply, moves up to
  // the first line and leaves the next one empty.
  EXPECT_EQ(txt("equip_info/ping_1")->text(), GameGlobals::getBloodAttr(Json{{"t", 2}, {"k", "hp"}, {"v", 5}}));
  EXPECT_EQ(txt("equip_info/ping_2")->text(), "");
  EXPECT_EQ(rt::child<rt::Sprite>(j().view(), "equip_info/mcc")->numChildren(), 1u);
  ASSERT_TRUE(tap("equip_info/back"));
  EXPECT_FALSE(shown("equip_info"));
}

TEST_F(JiangHuPaiHangTest, APetRowOpensItsDetail) {
  open(Json::array());
  ASSERT_TRUE(tap("x6"));
  // Nine skills, one more than the highest slot read below. The 99 has no row in the skill table,
  // so slot 3 must look empty without shifting the skills after it.
  const Json nine = Json::array({11, 12, 99, 11, 12, 11, 12, 11, 12});
  ASSERT_TRUE(app.http().ok("PetRank", Json::array({petRow(1, "2", 2, nine, 500), petRow(2, "2", 77, Json::array(), 1234567)})));
  EXPECT_EQ(row(0).thingText()->text(), "火麒麟");
  EXPECT_EQ(row(0).thingText()->textColor(), GameGlobals::equipColor(0)) << "a level beyond the colours is grey";
  EXPECT_EQ(row(1).thingText()->text(), "") << "a pet without a row has no name";
  ASSERT_TRUE(tapRow(0));
  app.advance(600);
  EXPECT_EQ(frame("pet_info/img_mc"), 5);
  EXPECT_EQ(txt("pet_info/myName_txt")->text(), "火麒麟");
  EXPECT_EQ(txt("pet_info/point_txt")->text(), "0.500");
  EXPECT_EQ(txt("pet_info/lv_txt")->text(), "12");
  struct Slot {
    int n;
    int frame;
    const char* name;
  };
  for (const Slot s : {Slot{1, 2, "兽灵诀"}, Slot{2, 2, "御风术"}, Slot{3, 1, ""}, Slot{8, 2, "兽灵诀"}}) {
    SCOPED_TRACE(s.n);
    const std::string slot = "pet_info/j_" + std::to_string(s.n);
    EXPECT_EQ(frame(slot), s.frame);
    EXPECT_EQ(txt(slot + "/name_txt")->text(), s.name);
  }
  EXPECT_EQ(frame("pet_info/j_2/img_mc"), 4);
  EXPECT_EQ(txt("pet_info/j_1/name_txt")->textColor(), GameGlobals::equipColor(2));
  EXPECT_EQ(txt("pet_info/j_2/name_txt")->textColor(), GameGlobals::equipColor(0)) << "level 5 + 1 is beyond the colours";
  ASSERT_TRUE(tap("pet_info/close_mc"));
  EXPECT_FALSE(shown("pet_info"));
  // Opened after a pet with many skills, so slot 1 must fall back from frame 2 to frame 1 when the
  // list is empty.
  ASSERT_TRUE(tapRow(1));
  app.advance(600);
  EXPECT_EQ(txt("pet_info/point_txt")->text(), "1234.567");
  EXPECT_EQ(frame("pet_info/j_1"), 1);
}

// A row's tap clicks; the detail panel's two closes do not.
TEST_F(JiangHuPaiHangTest, TheDetailPanelsClosesAreSilent) {
  testing_support::Clicks clicks(app);
  open(Json::array({equipRow(1, "2", 21013, 3)}));
  for (const char* close : {"equip_info/back", "equip_info/close_mc"}) {
    SCOPED_TRACE(close);
    // The count runs on across both passes, so each one measures from its own starting value.
    size_t before = clicks.count();
    ASSERT_TRUE(tapRow(0));
    EXPECT_EQ(clicks.count(), before + 1) << "the row clicks";
    app.advance(600);
    EXPECT_EQ(clicks.tap(kRoot + std::string(close)), 0u);
    EXPECT_FALSE(shown("equip_info"));
  }
}

}  // namespace
