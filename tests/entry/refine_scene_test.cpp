// The refine room: the chooser, the explanation pages and marrow washing.
#include <gtest/gtest.h>

#include "martial/WuGongMc.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

// One entry for each level, with seven fields: skill stage, lowest value for each attribute,
// lowest total, cost for each attribute, percent of the total lost, inner power lost and points
// gained. The page shows large numbers in units of 10,000 (W), so 15000 reads 1.5W and 5000 reads
// 0.5W.
const char* const kUseCondition =
    "a:1_100_15000_10_20_5000_3,b:2_200_60000_20_25_20000_5,c:3_300_150000_30_30_80000_8";

class RefineRoomTest : public HomeSceneTest {
 protected:
  void SetUp() override {
    GameGlobals::config["base"] = Json::array({Json{{"key", "use_condition"}, {"value", kUseCondition}}});
    enter();
    toRefine();
  }
  // Paths are relative to HGF_MC inside the refine room, so the tests leave that part out.
  rt::DisplayObject* obj(const std::string& path) { return rt::findByPath(refine().ptr().get(), "HGF_MC/" + path); }
  bool tapRoom(const std::string& path) { return app.tapObject(obj(path)); }
  // The cast is unchecked, so the name has to be that of a text field on the condition page.
  std::string text(const std::string& name) {
    return static_cast<rt::TextField*>(obj("xisui_mc/show_mc/" + name))->text();
  }
  // Goes from the room to the chooser, the washing page and its conditions. Each 600 ms wait lets
  // a page finish moving before it is tapped. A failed ASSERT here leaves only this helper, and
  // the calling test goes on.
  void openCondition() {
    ASSERT_TRUE(tapRoom("room_mc/huaGong"));
    app.advance(600);
    ASSERT_TRUE(tapRoom("show_mc/enter_x_bt"));
    app.advance(600);
    ASSERT_TRUE(tapRoom("xisui_mc/help_mc/send_bt"));
  }
};

TEST_F(RefineRoomTest, CoversTheHudOnTheMiddleLayer) {
  EXPECT_EQ(refine().parent(), GameGlobals::middle.get());
  // The last child is drawn on top, so this index shows that the room covers everything else on
  // the layer.
  EXPECT_EQ(GameGlobals::middle->getChildIndex(&refine()), GameGlobals::middle->numChildren() - 1);
  EXPECT_FALSE(TestApp::shown(obj("show_mc")));
  EXPECT_FALSE(TestApp::shown(obj("xisui_mc")));
}

TEST_F(RefineRoomTest, ChooserSlidesInAndRefiningOpensTheTrainingMode) {
  ASSERT_TRUE(tapRoom("room_mc/huaGong"));
  // The slide starts at -200 as soon as the chooser is tapped and has reached 0, fully opaque, 600
  // ms later.
  EXPECT_DOUBLE_EQ(obj("show_mc")->y, -200);
  app.advance(600);
  EXPECT_DOUBLE_EQ(obj("show_mc")->y, 0);
  EXPECT_DOUBLE_EQ(obj("show_mc")->alpha, 1);
  ASSERT_TRUE(tapRoom("show_mc/enter_bt"));
  EXPECT_FALSE(obj("show_mc")->visible);
  // The training panel is a child of the refine room itself and not of the top layer.
  EXPECT_EQ(WuGongMc::getInstance().parent(), &refine());
  EXPECT_EQ(WuGongMc::getInstance().showType, WuGongMc::kTraining);
}

TEST_F(RefineRoomTest, PagesAndTheirBodies) {
  const char* titles[] = {"了解化功", "了解武功", "了解内功", "人物属性", "了解洗髓"};
  ASSERT_TRUE(tapRoom("room_mc/huaGong"));
  app.advance(600);
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(tapRoom("show_mc/show_bt" + std::to_string(n)));
    app.advance(600);
    EXPECT_EQ(static_cast<rt::TextField*>(obj("show_mc/show_txt_mc/title_txt"))->text(), titles[n - 1]);
    auto* body = static_cast<rt::MovieClip*>(obj("show_mc/show_txt_mc/txt_mc"));
    // The button number is also the frame of the shared body clip, while the titles array starts
    // at 0.
    EXPECT_EQ(body->currentFrame(), n);
    // Each page must begin at 34, whatever was open before it.
    EXPECT_DOUBLE_EQ(body->y, 34);
    ASSERT_TRUE(tapRoom("show_mc/show_txt_mc/back"));
    EXPECT_FALSE(obj("show_mc/show_txt_mc")->visible);
  }
}

TEST_F(RefineRoomTest, OnlyABodyTallerThan734Scrolls) {
  ASSERT_TRUE(tapRoom("room_mc/huaGong"));
  app.advance(600);
  auto* body = static_cast<rt::MovieClip*>(obj("show_mc/show_txt_mc/txt_mc"));
  // Measured after the chooser has come to rest. During the slide the handle's stage position
  // would still be changing.
  rt::Point handle = stagePoint(*obj("show_mc/show_txt_mc/tuo_mc"));
  for (int page : {1, 5}) {
    SCOPED_TRACE(page);
    ASSERT_TRUE(tapRoom("show_mc/show_bt" + std::to_string(page)));
    app.advance(600);
    // Read only now, because the height depends on the frame that the page button has just chosen.
    double h = body->height();
    app.drag(handle.x, handle.y, handle.x + 50, handle.y - 2000);
    if (h <= 734) {
      EXPECT_DOUBLE_EQ(body->y, 34);
    } else {
      // The drag of 2000 goes far past the limit. The body stops with its lower edge at 645, so a
      // height of 1000 would give y = -355.
      EXPECT_DOUBLE_EQ(body->y, 645 - h) << "stops at its lower end";
      // The drag also moved 50 to the side, which must not shift the body.
      EXPECT_DOUBLE_EQ(body->x, 131.1);
      app.drag(handle.x, handle.y, handle.x, handle.y + 3000);
      // The upper limit is 110, which is lower on the screen than the starting position of 34.
      EXPECT_DOUBLE_EQ(body->y, 110);
      app.rt().pointerMove(handle.x, handle.y);
      EXPECT_DOUBLE_EQ(body->y, 110) << "the release ended the drag";
    }
    ASSERT_TRUE(tapRoom("show_mc/show_txt_mc/back"));
  }
}

struct WashCase {
  const char* name;
  Json doubleSkill;
  const char* useCondition;
  std::vector<std::string> texts;  // next_lv, double_txt, need 1-3, use 1-3, get
};

class WashConditionTest : public RefineRoomTest, public ::testing::WithParamInterface<WashCase> {};

TEST_P(WashConditionTest, PageTexts) {
  const WashCase& c = GetParam();
  // Replaced when the room is already open, so the test depends on the conditions being read when
  // their page is built.
  GameGlobals::config["base"][0]["value"] = c.useCondition;
  store()["info"]["double_skill"] = c.doubleSkill;
  openCondition();
  const char* fields[] = {"next_lv", "double_txt", "need_txt1", "need_txt2", "need_txt3",
                          "use_txt1", "use_txt2", "use_txt3", "get_txt1"};
  // Fields and texts are matched by index, so each case must supply nine texts, with "" for a line
  // that stays empty.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(text(fields[i]), c.texts[i]) << fields[i];
  EXPECT_TRUE(TestApp::shown(obj("xisui_mc/show_mc/send_bt"))) << "the page stays usable";
  ASSERT_TRUE(tapRoom("xisui_mc/show_mc/back"));
  EXPECT_FALSE(obj("xisui_mc")->visible);
}

// Level 0 uses the first entry and level 2 the third, c:3_300_150000_30_30_80000_8, which gives
// stage 3, 300 points, 15W, 30 points, 8W, 30% and 8 points. Level 7 has no entry, yet the two
// headings are still filled from the level itself. The short entry b:2_200 fills only the first
// two requirements. An empty list as double_skill counts as level 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, WashConditionTest,
    ::testing::Values(
        WashCase{"LevelZero", Json::array(), kUseCondition,
                 {"0转", "无连招", "八荒六合独尊功修炼至一境;", "人物每项属性点高于100点;", "修为总值高于1.5W。",
                  "损耗每项属性十点;", "消耗0.5W内力值;", "消耗人物修为总量的20%。", "获得3点资质，开通二连招。"}},
        WashCase{"LevelTwo", {{"lv", 2}, {"data", Json::array()}}, kUseCondition,
                 {"2转", "三连招", "八荒六合独尊功修炼至三境;", "人物每项属性点高于300点;", "修为总值高于15W。",
                  "损耗每项属性30点;", "消耗8W内力值;", "消耗人物修为总量的30%。", "获得8点资质，开通四连招。"}},
        WashCase{"NoEntryForTheLevel", {{"lv", 7}}, kUseCondition,
                 {"7转", "八连招", "", "", "", "", "", "", ""}},
        WashCase{"ShortEntry", {{"lv", 1}}, "a:1_100_15000_10_20_5000_3,b:2_200",
                 {"1转", "二连招", "八荒六合独尊功修炼至二境;", "人物每项属性点高于200点;", "", "", "", "", ""}},
        WashCase{"NoConditionsAtAll", {{"lv", 0}}, "", {"0转", "无连招", "", "", "", "", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefineRoomTest, WashingWithTheInnerSkillReloadsAndCloses) {
  // The skill id is text here and a number in the refusal test below, and both forms must be
  // recognised.
  store()["playerInnerSkills"] = Json::parse(R"([{"id": 601}, {"id": "11002", "lv": 4}])");
  openCondition();
  // UserInfo may have been sent before, so the check compares with this count instead of a fixed
  // number.
  size_t reloads = sent("UserInfo");
  ASSERT_TRUE(tapRoom("xisui_mc/show_mc/send_bt"));
  ASSERT_TRUE(http().ok("DoubleSkillUp", Json::object()));
  EXPECT_EQ(sent("UserInfo"), reloads + 1);
  EXPECT_EQ(boxText(), "恭喜少侠洗髓成功");
  EXPECT_FALSE(obj("xisui_mc")->visible);
}

TEST_F(RefineRoomTest, RefusedWashingStaysOnTheConditions) {
  store()["playerInnerSkills"] = Json::parse(R"([{"id": 11002}])");
  openCondition();
  ASSERT_TRUE(tapRoom("xisui_mc/show_mc/send_bt"));
  ASSERT_TRUE(http().refuse("DoubleSkillUp", 1, "条件未满足"));
  EXPECT_EQ(boxText(), "条件未满足");
  EXPECT_TRUE(TestApp::shown(obj("xisui_mc/show_mc")));
}

TEST_F(RefineRoomTest, WithoutTheInnerSkillNothingIsSentAndTheOutingIsOffered) {
  openCondition();
  ASSERT_TRUE(tapRoom("xisui_mc/show_mc/send_bt"));
  // The missing skill is noticed before any request is made, and the player gets the offer of an
  // outing instead.
  EXPECT_EQ(http().count("DoubleSkillUp"), 0u);
  EXPECT_EQ(boxText(), "请先习得《八荒六合功》神功\n出游可获得此神功哦！");
  EXPECT_EQ(TestApp::texts(app.find("YXTS_MC/mcc/zl_1", GameGlobals::top.get())), "立刻出游");
  tapBox("zl_1");
  EXPECT_FALSE(obj("xisui_mc")->visible);
  EXPECT_EQ(GameGlobals::nowPage, "room");
}

TEST_F(RefineRoomTest, BackToTheRoomAndAFreshChooserNextTime) {
  ASSERT_TRUE(tapRoom("room_mc/huaGong"));
  app.advance(600);
  // Leaves while the chooser is still open, so the next visit shows whether it was reset to hidden
  // and transparent.
  ASSERT_TRUE(tapRoom("room_mc/room_bt"));
  EXPECT_EQ(GameGlobals::nowPage, "room");
  EXPECT_EQ(refine().parent(), nullptr);
  ASSERT_TRUE(tapIn(room(), "refinRoomBt"));
  EXPECT_FALSE(obj("show_mc")->visible);
  EXPECT_DOUBLE_EQ(obj("show_mc")->alpha, 0);
}

}  // namespace
}  // namespace scene_test
