// The masters screen on a signed-in client: the current master from the child's masters'
// arts, the rules for learning a master's art (favour above the price, one master at a
// time), favour turned into aptitude by star level, and the aptitude breakthrough.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Item/TechBox.h"
#include "Item/TechItem.h"
#include "core/SignedIn.h"
#include "entry/scene_fixture.h"
#include "gdata/MartialArts.h"
#include "martial/BaiShi.h"
#include "support/Clicks.h"
#include "support/Screens.h"

namespace {

using rt::Json;

// Fixture for the masters screen. The screen is a singleton fed from the global tables and the
// store, so the set-up fills those before handing them over, and the helpers advance the clock
// after each action to let the screen settle.
class Masters : public scene_test::HomeSceneTest {
 protected:
  void SetUp() override {
    enter();
    // Three masters chosen for their edges: the first has one art at exactly the child's favour,
    // the second one art just below it, and the third has no arts and no favour record.
    GameGlobals::tech = Json::parse(R"([
      {"npc_id": 1, "name": "洪七公", "lv": 3, "head": 1, "wuxue": [{"id": "1101", "exp": "30"}, {"id": "1102", "exp": "500"}]},
      {"npc_id": 2, "name": "风清扬", "lv": 5, "head": 2, "wuxue": [{"id": "2101", "exp": "20"}]},
      {"npc_id": 3, "name": "段智兴", "lv": 9, "head": 3, "wuxue": []}])");
    // Each entry is star level, price in favour and aptitude gained. Master 1 has star level 3 and
    // so uses "3_30_3": 30 favour for 3 points. Master 3 has level 9, for which there is no entry.
    GameGlobals::config["base"] = Json::parse(R"([{"key": "study_body_num", "value": "1_100_1,2_200_2,3_30_3,4_800_4,5_1600_5"}])");
    store()["Study"] = Json::parse(R"({"w_exp": 12000, "cd": 0, "npc_id": {"1": 30, "2": 31}})");
    store()["playerInfo"]["body_point"] = 150;
    store()["playerInfo"]["body_point_up"] = 150;
    // Comes last, because the screen takes in the tables and the favour here. Tests that change
    // the favour afterwards call it again.
    bs().setData();
  }
  void TearDown() override {
    // The instance outlives the test, so a screen left open would still be open in the next one.
    if (bs().isOpen()) bs().close();
  }
  BaiShi& bs() { return BaiShi::getInstance(); }
  rt::DisplayObject* obj(const std::string& path) { return rt::findByPath(bs().ptr().get(), "BSJM_MC/" + path); }
  // The path must lead to an existing text field; the cast does not check it.
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(obj(path))->text(); }
  bool visible(const std::string& path) { return obj(path)->visible; }
  bool tapAt(const std::string& path) {
    // The clock is advanced even when the tap did not land, and the result is left for the caller
    // to assert on.
    bool ok = app.tapObject(obj(path));
    app.advance(600);
    return ok;
  }
  void open() {
    bs().show(*GameGlobals::top);
    app.advance(600);
  }
  bool tapRow(size_t i, const std::string& bt) {
    // The index is the position in the list, counted from 0, not the master's npc_id: row 0 is
    // master 1.
    bool ok = app.tapObject(rt::findByPath(bs().list()->row(i), "Item.TechItem/" + bt));
    app.advance(600);
    return ok;
  }
  // The child's masters' arts, as the martial arts hand them over.
  void learnt(const Json& arts) {
    std::vector<Json> list(arts.begin(), arts.end());
    bs().setTech(list);
  }
};

TEST_F(Masters, TheCurrentMasterIsTheOneTeachingTheFirstArt) {
  learnt(Json::array());
  EXPECT_EQ(bs().masterLabel(), "师友 : 暂无");
  EXPECT_EQ(bs().nowTech, 0);
  // The first art decides. 2101 belongs to master 2, so he is current although 1101 of master 1
  // follows. With no arts at all nowTech is 0.
  learnt(Json::parse(R"([{"id": 2101, "real_lv": 3}, {"id": 1101, "real_lv": 1}])"));
  EXPECT_EQ(bs().nowTech, 2);
  EXPECT_EQ(bs().masterLabel(), "师友: 风清扬");
  EXPECT_EQ(bs().maxTechWXLv, 3);
  // An art no master teaches keeps the master as it was.
  learnt(Json::parse(R"([{"id": 9101, "real_lv": 1}])"));
  EXPECT_EQ(bs().nowTech, 2);
  // The level is taken over even though no master was found: it drops from 3 to 1 while nowTech
  // stays 2.
  EXPECT_EQ(bs().maxTechWXLv, 1);
  open();
  EXPECT_EQ(text("techMc/sf_name"), "师友: 风清扬");
}

TEST_F(Masters, RowsShowEachMastersFavour) {
  open();
  ASSERT_EQ(bs().list()->shownCount(), 3u);
  EXPECT_EQ(static_cast<rt::TextField*>(rt::findByPath(bs().list()->row(0), "Item.TechItem/num_txt"))->text(), "30");
  EXPECT_EQ(static_cast<rt::TextField*>(rt::findByPath(bs().list()->row(2), "Item.TechItem/num_txt"))->text(), "0")
      << "a master without favour shows 0";
  // The missing favour is written into the shared table as 0, so later readers of num find a
  // number there.
  EXPECT_EQ(GameGlobals::tech[2]["num"], 0);
  EXPECT_EQ(text("techMc/zzd_txt"), "150/150");
}

TEST_F(Masters, AMastersArtsShowWhatIsLearntAndHideTheSpareSlots) {
  learnt(Json::parse(R"([{"id": 1101, "real_lv": 1}])"));
  open();
  // Master 1 teaches two arts and the panel has four slots. 1101 is learnt and shows its mark,
  // 1102 offers the button and its price of 500, and the last two slots are hidden.
  ASSERT_TRUE(tapRow(0, "xue_bt"));
  EXPECT_TRUE(visible("wuxue"));
  EXPECT_TRUE(visible("wuxue/wuxue_0/yes_txt"));
  EXPECT_FALSE(visible("wuxue/wuxue_0/study_bt"));
  EXPECT_FALSE(visible("wuxue/wuxue_1/yes_txt"));
  EXPECT_TRUE(visible("wuxue/wuxue_1/study_bt"));
  EXPECT_EQ(text("wuxue/wuxue_1/exp_txt"), "500");
  EXPECT_FALSE(visible("wuxue/wuxue_2"));
  EXPECT_FALSE(visible("wuxue/wuxue_3"));
}

// Help and the rows' buttons click; the aptitude button, the art slots and both closes are silent.
TEST_F(Masters, OnlyHelpAndTheRowsClick) {
  struct Case {
    const char* control;
    bool arts;  // through a master's arts panel
    bool clicks;
  };
  const Case cases[] = {{"techMc/help_bt", false, true},         {"techMc/zz_bt", false, false},
                        {"wuxue/wuxue_1/study_bt", true, false}, {"wuxue/close_mc", true, false},
                        {"close_mc", false, false}};
  learnt(Json::parse(R"([{"id": 1101, "real_lv": 1}])"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    open();
    // The art slots and the panel's close can be reached only through a row's button, so that
    // button's own click is checked on the way.
    if (c.arts) { EXPECT_TRUE(testing_support::tapSounds(app, rt::findByPath(bs().list()->row(0), "Item.TechItem/xue_bt"))); }
    app.advance(600);
    EXPECT_EQ(testing_support::tapSounds(app, obj(c.control), c.control), c.clicks);
    app.advance(600);
    testing_support::dismissBoxAndHelp(app);
    if (bs().isOpen()) bs().close();
  }
}

TEST_F(Masters, LearningNeedsMoreFavourThanTheArtAndOneMasterAtATime) {
  struct Case {
    const char* name;
    Json arts;     // the child's masters' arts
    size_t row;    // the master
    int slot;      // the art
    std::string refusal;  // "" when it is sent after the question
  };
  // The master rule turns on the level of the other master's art: at 1 the child may still change,
  // at 2 not. The favour rule is strict: 31 against a price of 20 passes, 30 against 30 does not.
  const Case cases[] = {
      {"FavourAbove", Json::array(), 1, 0, ""},                          // 31 > 20
      {"FavourEqual", Json::array(), 0, 0, BaiShi::kLowFavour},          // 30 = 30
      {"OtherMasterFirstStep", Json::parse(R"([{"id": 2101, "real_lv": 1}])"), 0, 0, BaiShi::kLowFavour},
      {"OtherMasterAtOne", Json::parse(R"([{"id": 1101, "real_lv": 1}])"), 1, 0, ""},
      {"OtherMasterBeyond", Json::parse(R"([{"id": 1101, "real_lv": 2}])"), 1, 0, BaiShi::kOtherMaster},
      // The current master's other art passes the master rule (then wants more favour).
      {"SameMasterBeyond", Json::parse(R"([{"id": 1101, "real_lv": 9}])"), 0, 1, BaiShi::kLowFavour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    learnt(c.arts);
    open();
    // The count runs on through all the cases, so each one compares with its own starting value.
    const size_t before = sent("StudyNpc");
    ASSERT_TRUE(tapRow(c.row, "xue_bt"));
    ASSERT_TRUE(tapAt("wuxue/wuxue_" + std::to_string(c.slot) + "/study_bt"));
    // The two refusals come at different moments. The master rule is checked before the question
    // is put, so there is nothing to answer in that case; the favour is checked after the yes.
    if (c.refusal != BaiShi::kOtherMaster) {
      EXPECT_EQ(boxText(), "我与你亦师亦友，可互相探讨，但有一条，不可再学他人武学，你可愿意？");
      tapBox("yes_bt");
      app.advance(600);
    }
    if (c.refusal.empty()) {
      EXPECT_EQ(sent("StudyNpc") - before, 1u);
      // The request is answered with a refusal, so no art is learnt and the next case starts from
      // the same state. It leaves a message box, as the other branch does, and the tap below
      // closes either.
      ASSERT_TRUE(http().refuse("StudyNpc", 1, "err"));
      app.advance(600);
    } else {
      EXPECT_EQ(sent("StudyNpc"), before);
      EXPECT_EQ(boxText(), c.refusal);
    }
    tapBox("yes_bt");
    bs().close();
  }
}

TEST_F(Masters, ANewMastersArtDropsTheOldMastersArtsAndClosesTheScreen) {
  // 101 is not a master's art and must survive. 1201 appears in no master's list in the table
  // above and is dropped all the same, so the removal does not go by those lists.
  store()["wuXue"] = Json::parse(R"([{"id": 101, "lv": 5, "state": 1, "real_lv": 5},
                                     {"id": 1101, "lv": 1, "state": 1, "real_lv": 1},
                                     {"id": 1201, "lv": 1, "state": 1, "real_lv": 1}])");
  // Loading the martial arts passes the masters' arts on to this screen, which is how nowTech
  // becomes 1 without a call to learnt().
  SignedIn::martialArts("test").setData();
  ASSERT_EQ(bs().nowTech, 1);
  open();
  ASSERT_TRUE(tapRow(1, "xue_bt"));
  ASSERT_TRUE(tapAt("wuxue/wuxue_0/study_bt"));
  tapBox("yes_bt");
  EXPECT_EQ(http().find("StudyNpc")->field("npc_id"), "2");
  EXPECT_EQ(http().find("StudyNpc")->field("skill_id"), "2101");
  ASSERT_TRUE(http().ok("StudyNpc", {{"npc_id", 2}, {"skill_id", 2101}, {"skill_lv", 1}, {"w_exp", 11000}}));
  std::vector<long long> ids;
  for (const Json& a : store()["wuXue"]) ids.push_back(rt::jint(a, "id"));
  EXPECT_EQ(ids, (std::vector<long long>{101, 2101}));
  EXPECT_EQ(store()["Study"]["w_exp"], 11000);
  EXPECT_FALSE(bs().isOpen()) << "the learnt-art card closes the masters";
  EXPECT_EQ(sent("UserInfo") > 0, true);
}

TEST_F(Masters, FavourBuysAptitudeFromThePriceOfTheStarLevel) {
  struct Case {
    const char* name;
    size_t row;
    long long favour;
    std::string shown;  // "" when nothing opens
  };
  // The order matters: the first two cases must send nothing, and the last sends the one request
  // counted after the loop. Here favour equal to the price is enough, unlike when learning an art.
  const Case cases[] = {
      {"BelowThePrice", 0, 29, BaiShi::kLowFavour},
      {"NoEntryForTheStar", 2, 5000, ""},
      {"AtThePrice", 0, 30, "消耗30点好感度，得到3点资质，确定吗？"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store()["Study"]["npc_id"] = {{"1", c.favour}, {"3", c.favour}};
    bs().setData();
    // Opened only if the case before has left it closed.
    if (!bs().isOpen()) open();
    ASSERT_TRUE(tapRow(c.row, "zz_bt"));
    EXPECT_EQ(boxOpen(), !c.shown.empty());
    if (boxOpen()) {
      EXPECT_EQ(boxText(), c.shown);
      tapBox("yes_bt");
      app.advance(600);
    }
  }
  EXPECT_EQ(sent("BabyBodyStudy"), 1u);
  EXPECT_EQ(http().find("BabyBodyStudy")->field("npc_id"), "1");
  ASSERT_TRUE(http().ok("BabyBodyStudy", {{"body_point", 153},
                                           {"study", {{"w_exp", 12000}, {"npc_id", {{"1", 0}}}}}}));
  // The gain is the difference between the reply and the store: 153 - 150 = 3. It has to be worked
  // out before the new value is stored.
  EXPECT_EQ(boxText(), "通过老师的指点，获得资质3点");
  EXPECT_EQ(store()["playerInfo"]["body_point"], 153);
  EXPECT_EQ(store()["Study"]["npc_id"]["1"], 0);
  EXPECT_EQ(GameGlobals::tech[0]["num"], 0);
  // The points may go above the amount a breakthrough needs; they are not capped at 150.
  EXPECT_EQ(text("techMc/zzd_txt"), "153/150");
}

TEST_F(Masters, TheBreakthroughNeedsTheFullPoints) {
  open();
  // Changed while the screen is open and without setData(), so the button must read the store at
  // the moment of the tap.
  store()["playerInfo"]["body_point"] = 149;
  ASSERT_TRUE(tapAt("techMc/zz_bt"));
  EXPECT_EQ(boxText(), "提升资质需要150点资质");
  tapBox("yes_bt");
  EXPECT_EQ(sent("BabyBodyUp"), 0u);
  store()["playerInfo"]["body_point"] = 150;
  ASSERT_TRUE(tapAt("techMc/zz_bt"));
  EXPECT_EQ(boxText(), "消耗150资质点提升资质，确定吗？");
  tapBox("yes_bt");
  const size_t loads = sent("UserInfo");
  ASSERT_TRUE(http().ok("BabyBodyUp", {{"body_point", 0}, {"body_lv", 3}}));
  EXPECT_EQ(store()["playerInfo"]["body_point"], 0);
  EXPECT_EQ(store()["info"]["babysInfo"]["1"]["body_lv"], 3);
  // The name is looked up by the new level, 3, so the level has to be stored or read from the
  // reply before the message is made.
  EXPECT_EQ(boxText(), "资质突破成功，现在的资质为：" + rt::jstr(GameGlobals::getBreakBody(Json(3)), "name"));
  EXPECT_EQ(text("techMc/zzd_txt"), "0/150");
  EXPECT_EQ(sent("UserInfo"), loads + 1);
}

// A reply that leaves out what it reports keeps what is stored: the aptitude after favour
// is spent or a breakthrough, and the child's breakthrough level, which the message then
// names.
TEST_F(Masters, RepliesWithoutTheirFieldsKeepWhatIsStored) {
  GameGlobals::breakBody = Json::parse(R"([{"lv": 2, "name": "武徒"}, {"lv": 3, "name": "武师"}])");
  // A reference into the store under the current child's key. The check after the breakthrough
  // reads through it, so the record has to be updated in place and not replaced.
  Json& child = store()["info"]["babysInfo"][rt::jstr(rt::jget(store()["info"], "curBaby"))];
  ASSERT_TRUE(child.is_object());
  child["body_lv"] = 2;

  store()["Study"]["npc_id"] = {{"1", 30}};
  bs().setData();
  open();
  ASSERT_TRUE(tapRow(0, "zz_bt"));
  tapBox("yes_bt");
  ASSERT_TRUE(http().ok("BabyBodyStudy", {{"study", {{"w_exp", 12000}, {"npc_id", {{"1", 0}}}}}}));
  // A missing body_point read as 0 would wipe out the 150 points stored.
  EXPECT_EQ(store()["playerInfo"]["body_point"], 150);
  EXPECT_FALSE(boxOpen()) << "no gain is told that the reply does not give";
  EXPECT_EQ(store()["Study"]["npc_id"]["1"], 0) << "the master record it carries is still taken";

  ASSERT_TRUE(tapAt("techMc/zz_bt"));
  tapBox("yes_bt");
  ASSERT_TRUE(http().ok("BabyBodyUp", Json::object()));
  EXPECT_EQ(store()["playerInfo"]["body_point"], 150);
  EXPECT_EQ(child["body_lv"], 2);
  // With no level in the reply the message falls back on the stored one: level 2, 武徒.
  EXPECT_EQ(boxText(), "资质突破成功，现在的资质为：武徒");
  EXPECT_TRUE(bs().isOpen()) << "the screen goes on";
}

TEST_F(Masters, AnArtLearntWithoutTheCultivationInTheReplyKeepsTheStoredOne) {
  store()["wuXue"] = Json::parse(R"([{"id": 1101, "lv": 1, "state": 1, "real_lv": 1}])");
  SignedIn::martialArts("test").setData();
  open();
  ASSERT_TRUE(tapRow(1, "xue_bt"));
  ASSERT_TRUE(tapAt("wuxue/wuxue_0/study_bt"));
  tapBox("yes_bt");
  // The same reply as for a normal lesson but without w_exp. The stored 12000 must stay and not
  // turn into 0.
  ASSERT_TRUE(http().ok("StudyNpc", {{"npc_id", 2}, {"skill_id", 2101}, {"skill_lv", 1}}));
  EXPECT_EQ(store()["Study"]["w_exp"], 12000);
}

TEST_F(Masters, TooLittleFavourLeadsToATrip) {
  // 1 is below the 30 that master 1 asks, so the tap brings up the low-favour box and no question.
  store()["Study"]["npc_id"] = {{"1", 1}};
  bs().setData();
  open();
  ASSERT_TRUE(tapRow(0, "zz_bt"));
  EXPECT_EQ(boxText(), BaiShi::kLowFavour);
  app.advance(600);
  // The box offers a way to act on the refusal: this button closes the masters screen and moves
  // the game to the room page.
  ASSERT_TRUE(app.tap("YXTS_MC/mcc/zl_1", GameGlobals::top.get()));
  app.advance(600);
  EXPECT_FALSE(bs().isOpen());
  EXPECT_EQ(GameGlobals::nowPage, "room");
}

}  // namespace
