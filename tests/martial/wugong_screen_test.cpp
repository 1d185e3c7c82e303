// The martial-arts screen on a signed-in client: the tabs and lists of the regroup, the
// element filter, the popups of both modes, raising, breaking through and refining with
// their messages and replies, the refine countdown, and what a regroup leaves selected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Item/QH_bt1.h"
#include "Item/WuGongBox.h"
#include "core/DianJiBangZhu.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/scene_fixture.h"
#include "events/ShiJian.h"
#include "gdata/MartialArts.h"
#include "martial/NeiGong.h"
#include "martial/WuGongMc.h"
#include "support/Clicks.h"
#include "support/Screens.h"

namespace {

using rt::Json;

// Fixture for the martial-arts screen. It fills the catalogue, the training table and the player's
// arts so that each tab, element and kind of art has a known example. The screen is a singleton
// and there is no TearDown, so whatever outlives a close, such as the element filter, has to be
// put back by the test that changed it.
class ArtsScreen : public scene_test::HomeSceneTest {
 protected:
  void SetUp() override {
    enter();
    // Here "lv" is the tier, not the player's layer, and "type" is the element: 1 土, 2 金, 3 火, 4
    // 木. "is_out" separates the arts at layer 9: 0 cannot break through, 2 goes on for cultivation
    // alone, and 1 also asks for scrolls and pills.
    GameGlobals::wuXue = Json::parse(R"([
      {"id": 101, "name": "太祖长拳", "desc": "拳法", "type": 1, "lv": 1, "is_out": 1},
      {"id": 105, "name": "少林基本功", "desc": "基本功", "type": 3, "lv": 1, "is_out": 0},
      {"id": 109, "name": "罗汉拳", "desc": "罗汉", "type": 2, "lv": 1, "is_out": 2},
      {"id": 201, "name": "玉女剑法", "desc": "剑法", "type": 2, "lv": 2, "is_out": 1},
      {"id": 401, "name": "一阳指", "desc": "指法", "type": 4, "lv": 4, "is_out": 1},
      {"id": 1022, "name": "江湖拳脚", "desc": "拳脚", "type": 1, "lv": 1, "is_out": 1},
      {"id": 1101, "name": "师传长拳", "desc": "师传", "type": 1, "lv": 1, "is_out": 1},
      {"id": 1201, "name": "门派心法", "desc": "门派", "type": 4, "lv": 1, "is_out": 1}])");
    GameGlobals::itemInfo = Json::parse(R"([{"id": 1001, "name": "馒头"}, {"id": 5003, "name": "破境丹"}])");
    // One row per realm, each entry written as tier_value. A breakthrough reads the row of the
    // realm being entered: tier 4 going from realm 2 to realm 3 costs the third row's 19656.
    GameGlobals::config["skill_up"] = Json::parse(R"([
      {"id": 1, "up_exp": "1_1800,2_2970,3_4536,4_6552", "effect": "1_0,2_0,3_0,4_0"},
      {"id": 2, "up_exp": "1_3600,2_5940,3_9072,4_13104", "effect": "1_1.5,2_1.75,3_2,4_2.25"},
      {"id": 3, "up_exp": "1_5400,2_8910,3_13608,4_19656", "effect": "1_3,2_3.25,3_3.5,4_3.75"}])");
    // "real_lv" counts layers across realms, nine to a realm: art 401 at layer 9 of realm 2 has 9
    // + 9 = 18. Lists are sorted by it, so it must agree with "lv" and "state".
    setArts(R"([{"id": 101, "lv": 5, "state": 1, "real_lv": 5}, {"id": 105, "lv": 9, "state": 1, "real_lv": 9},
        {"id": 109, "lv": 9, "state": 1, "real_lv": 9}, {"id": 201, "lv": 3, "state": 1, "real_lv": 3},
        {"id": 401, "lv": 9, "state": 2, "real_lv": 18}, {"id": 1022, "lv": 5, "state": 1, "real_lv": 5},
        {"id": 1101, "lv": 2, "state": 1, "real_lv": 2}, {"id": 1201, "lv": 1, "state": 1, "real_lv": 1}])");
    // 8000 covers every ordinary step used below, the dearest being 3600, but not the breakthrough
    // at 19656.
    store()["Study"] = {{"w_exp", 8000}, {"cd", 0}};
    store()["info"]["attrExps"] = {{"main_attr", 2}, {"attrs", {{"1", 3}, {"2", 9}}}};
  }
  void setArts(const char* arts) {
    store()["wuXue"] = Json::parse(arts);
    // Tabs and lists come from the regrouped model, so writing the store alone would leave the
    // screen on the old groups.
    model().setData();
  }
  WuGongMc& arts_() { return WuGongMc::getInstance(); }
  MartialArts& model() { return SignedIn::martialArts("test"); }
  rt::DisplayObject* obj(const std::string& path) { return rt::findByPath(arts_().ptr().get(), "WXJM_MC/" + path); }
  bool tapIn(const std::string& path) {
    bool ok = app.tapObject(obj(path));
    app.advance(600);
    return ok;
  }
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(obj(path))->text(); }
  // The message box hangs under the top layer and not under this screen, so it needs its own
  // search root; tapIn could not find it.
  bool tapBox(const std::string& bt) {
    bool ok = app.tap("YXTS_MC/mcc/" + bt, GameGlobals::top.get());
    app.advance(600);
    return ok;
  }
  void openTraining() {
    arts_().show(*GameGlobals::middle, WuGongMc::kTraining);
    app.advance(600);
    // Training asks the server for the cooldown on opening. The answer repeats the fixture's 8000
    // and no cooldown, so tests start from known values. ASSERT_TRUE leaves only this helper on
    // failure, not the calling test.
    if (http().find("StudySkill")) { ASSERT_TRUE(http().ok("StudySkill", {{"Study", {{"cd", 0}, {"w_exp", 8000}}}})); }
  }
  void openView() {
    arts_().show(*GameGlobals::top, WuGongMc::kView);
    app.advance(600);
  }
  // The names of the rows the shown list holds, in order.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    WuGongBox* box = arts_().box(arts_().tabIndex());
    // A list that is not attached to the screen counts as showing nothing, whatever rows it still
    // holds.
    if (!box || !box->parent()) return out;
    for (WuGong* row : box->shown()) out.push_back(rt::jstr(row->obj, "name"));
    return out;
  }
  std::vector<std::string> tabLabels() {
    std::vector<std::string> out;
    auto* tabs = static_cast<rt::DisplayObjectContainer*>(obj("mcc/tabs"));
    for (int i = 0; i < tabs->numChildren(); ++i) out.push_back(static_cast<QH_bt1*>(tabs->getChildAt(i))->label());
    return out;
  }
  // The index counts the rows now shown in the selected tab, so it shifts with the filter and with
  // the sort order. Select the tab first.
  bool tapRow(size_t i) { return tapIn("mcc/box/list" + std::to_string(arts_().tabIndex()) + "/content/row" + std::to_string(i)); }
  bool tapTab(size_t i) { return tapIn("mcc/tabs/tab" + std::to_string(i)); }
};

TEST_F(ArtsScreen, TabsHoldTheNonEmptyGroupsAndRowsRunByCumulativeLayers) {
  openView();
  // Empty groups get no tab, so a tab's index is its place in the strip and not its tier: with no
  // art of tier 3, index 2 is 四阶 and index 3 is 师友.
  EXPECT_EQ(tabLabels(), (std::vector<std::string>{"一 阶", "二 阶", "四 阶", "师 友", "门 派"}));
  EXPECT_TRUE(arts_().tab(0)->selected());
  // Equal cumulative layers keep ascending id.
  EXPECT_EQ(rows(), (std::vector<std::string>{"少林基本功", "罗汉拳", "太祖长拳", "江湖拳脚"}));
  ASSERT_TRUE(tapTab(3));
  EXPECT_FALSE(arts_().tab(0)->selected());
  EXPECT_TRUE(arts_().tab(3)->selected());
  EXPECT_EQ(rows(), (std::vector<std::string>{"师传长拳"}));
  auto* row = static_cast<rt::DisplayObjectContainer*>(obj("mcc/box/list3/content/row0"));
  EXPECT_EQ(static_cast<rt::TextField*>(rt::findByPath(row, "Item.WuGong/layer_txt"))->text(), "二层");
  EXPECT_EQ(static_cast<rt::TextField*>(rt::findByPath(row, "Item.WuGong/state_txt"))->text(), "一境");
}

TEST_F(ArtsScreen, TheElementFilterShowsOneElementAndTheSameButtonClearsIt) {
  openView();
  ASSERT_TRUE(tapIn("type_bt2"));
  // The filter works inside the selected tab. 玉女剑法 has the same element but belongs to the second
  // tab, so it does not appear.
  EXPECT_EQ(rows(), (std::vector<std::string>{"罗汉拳"}));
  ASSERT_TRUE(tapIn("type_bt5"));
  // No art has element 5, which gives an empty list and no error. Choosing it also returns the
  // earlier button to its plain frame, since one element at a time can be active.
  EXPECT_EQ(rows(), std::vector<std::string>{});
  EXPECT_EQ(static_cast<rt::MovieClip*>(obj("type_bt2"))->currentFrame(), 1);
  EXPECT_EQ(static_cast<rt::MovieClip*>(obj("type_bt5"))->currentFrame(), 2);
  ASSERT_TRUE(tapIn("type_bt5"));
  EXPECT_EQ(rows().size(), 4u);
  // The filter outlives a close.
  ASSERT_TRUE(tapIn("type_bt1"));
  ASSERT_TRUE(tapIn("back"));
  openView();
  EXPECT_EQ(rows(), (std::vector<std::string>{"太祖长拳", "江湖拳脚"}));
  // Clears the filter again; kept by the singleton, it would thin out the rows of the tests that
  // follow.
  ASSERT_TRUE(tapIn("type_bt1"));
}

TEST_F(ArtsScreen, ViewModeShowsTheDescriptionAndTheNextStep) {
  openView();
  EXPECT_EQ(static_cast<rt::MovieClip*>(obj("logo"))->currentFrame(), 1);
  EXPECT_TRUE(testing_support::TestApp::shown(obj("wx_10")));
  EXPECT_FALSE(testing_support::TestApp::shown(obj("time_mc")));
  EXPECT_FALSE(testing_support::TestApp::shown(obj("wuXing_mc")));
  EXPECT_EQ(text("xiuWei/num_txt"), "8000");
  ASSERT_TRUE(tapTab(2));
  ASSERT_TRUE(tapRow(0));  // 一阳指, layer 9 of realm 2
  EXPECT_TRUE(testing_support::TestApp::shown(obj("show_mc")));
  EXPECT_EQ(text("show_mc/mcc/name_txt"), "一阳指");
  EXPECT_EQ(text("show_mc/mcc/intr_txt"), "指法");
  // The next step from layer 9 of realm 2 is layer 1 of realm 3, cumulative layer 19. The effect
  // depends on the realm, so it jumps from the second row's 2.25 to the third row's 3.75 for tier
  // 4.
  EXPECT_EQ(text("show_mc/mcc/intr_txt2"), "当前: 伤害" + std::to_string(WuGongMc::getShangHai(4, 18)) +
                                              "% 中毒2.25%\n提升: 伤害" + std::to_string(WuGongMc::getShangHai(4, 19)) +
                                              "% 中毒3.75%");
  ASSERT_TRUE(tapIn("show_mc/close_mc"));
  EXPECT_FALSE(testing_support::TestApp::shown(obj("show_mc")));
  // The switch closes the screen and opens the inner skills.
  ASSERT_TRUE(tapIn("wx_10"));
  EXPECT_FALSE(arts_().isOpen());
  EXPECT_TRUE(NeiGong::getInstance().isOpen());
  NeiGong::getInstance().close();
}

TEST_F(ArtsScreen, HelpOpensThePageOfTheMode) {
  openView();
  ASSERT_TRUE(tapIn("help_bt"));
  EXPECT_EQ(DianJiBangZhu::getInstance().page(), 32);
  // The help page is taken off by hand, because it would otherwise lie over the back button.
  DianJiBangZhu::getInstance().view()->removeFromParent();
  ASSERT_TRUE(tapIn("back"));
  openTraining();
  ASSERT_TRUE(tapIn("help_bt"));
  EXPECT_EQ(DianJiBangZhu::getInstance().page(), 10);
}

// Help, the tabs and the rows click; the filter, both popups' buttons, the switch and back are silent.
TEST_F(ArtsScreen, OnlyHelpTabsAndRowsClick) {
  struct Case {
    const char* control;
    bool training;
    bool row;  // through a row's popup
    bool clicks;
  };
  // Row cases start from a row because their buttons exist only in a popup: show_mc in view mode,
  // show_mc2 in training. The two flags must therefore match the control's path.
  const Case cases[] = {{"help_bt", false, false, true},          {"type_bt1", false, false, false},
                        {"show_mc/close_mc", false, true, false},  {"show_mc2/close_mc", true, true, false},
                        {"show_mc2/mcc/no_bt", true, true, false}, {"show_mc2/mcc/yes_bt", true, true, false},
                        {"wx_10", false, false, false},            {"back", false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    if (c.training) openTraining();
    else openView();
    if (c.row) {
      // The row's own click is checked apart from the button's, so that it cannot be mistaken for
      // a sound of the control under test.
      EXPECT_TRUE(testing_support::tapSounds(app, obj("mcc/box/list0/content/row0"), "row")) << "a row";
      app.advance(600);
    }
    EXPECT_EQ(testing_support::tapSounds(app, obj(c.control), c.control), c.clicks);
    app.advance(600);
    // Both yes_bt and no_bt of the training popup bring up a question, and help_bt a page. Either
    // would cover the next case.
    testing_support::dismissBoxAndHelp(app);
    // A second tap undoes the filter set by the case itself.
    if (std::string(c.control) == "type_bt1") { ASSERT_TRUE(tapIn("type_bt1")); }
    for (const char* popup : {"show_mc", "show_mc2"}) obj(popup)->visible = false;  // they outlive a close
    // wx_10 has already swapped this screen for the inner skills and back has closed it, hence a
    // check before each close.
    if (NeiGong::getInstance().isOpen()) NeiGong::getInstance().close();
    if (arts_().isOpen()) arts_().close();
  }
}

TEST_F(ArtsScreen, WithoutStudyOnlyTheViewOpensAndTheCounterReadsZero) {
  // Without a Study record there is no cooldown or cultivation to train with. The mode asked for
  // is replaced by the view, and no request goes out.
  store().erase("Study");
  arts_().show(*GameGlobals::middle, WuGongMc::kTraining);
  app.advance(600);
  EXPECT_EQ(arts_().showType, WuGongMc::kView);
  EXPECT_EQ(http().count("StudySkill"), 0u);
  EXPECT_EQ(text("xiuWei/num_txt"), "0");
}

TEST_F(ArtsScreen, TrainingPopupPreviewsCostAndReturn) {
  openTraining();
  EXPECT_EQ(static_cast<rt::MovieClip*>(obj("logo"))->currentFrame(), 2);
  EXPECT_FALSE(testing_support::TestApp::shown(obj("wx_10")));
  EXPECT_TRUE(testing_support::TestApp::shown(obj("wuXing_mc")));
  EXPECT_EQ(text("wuXing_mc/now_attr_txt"), "金");
  EXPECT_EQ(text("wuXing_mc/attr_txt2"), "9");
  struct Case {
    size_t tab, row;
    // The refine return is 0.8 of what was spent: 200 + 400 + 600 + 800 = 2000 for layers 1 to 5.
    // 太祖长拳 adds a base of 100, so 2100 × 0.8 = 1680; 江湖拳脚, which refining only lowers to layer
    // one, gets 2000 × 0.8 = 1600. The next step from layer 5 costs 5 × 200 = 1000, and from layer
    // 9 the second row's 3600.
    const char *name, *yes, *ceng, *state, *type, *hua, *up;
  } cases[] = {
      {0, 2, "太祖长拳", "提升武功", "五层", "一境", "土", "1680", "1000"},
      {0, 3, "江湖拳脚", "提升武功", "五层", "一境", "土", "1600", "1000"},
      {0, 0, "少林基本功", "境界突破", "九层", "一境", "火", "5760", "3600"},
      {0, 1, "罗汉拳", "提升武功", "九层", "一境", "金", "5760", "3600"},
      {1, 0, "玉女剑法", "提升武功", "三层", "一境", "金", "924", "990"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases cross tabs, and a row can be reached only in the selected one.
    ASSERT_TRUE(tapTab(c.tab));
    ASSERT_TRUE(tapRow(c.row));
    EXPECT_TRUE(testing_support::TestApp::shown(obj("show_mc2")));
    EXPECT_EQ(text("show_mc2/mcc/name_txt"), c.name);
    EXPECT_EQ(text("show_mc2/mcc/yes_bt/txt"), c.yes);
    EXPECT_EQ(text("show_mc2/mcc/ceng_txt"), c.ceng);
    EXPECT_EQ(text("show_mc2/mcc/state_txt"), c.state);
    EXPECT_EQ(text("show_mc2/mcc/type_txt"), c.type);
    EXPECT_EQ(text("show_mc2/mcc/hua_num"), c.hua);
    EXPECT_EQ(text("show_mc2/mcc/up_num"), c.up);
    // The popup has to go before the next case can reach a tab or row.
    ASSERT_TRUE(tapIn("show_mc2/close_mc"));
  }
}

TEST_F(ArtsScreen, RaisingAsksTheCostSendsAndAppliesTheReply) {
  openTraining();
  ASSERT_TRUE(tapRow(2));  // 太祖长拳, layer 5
  ASSERT_TRUE(tapIn("show_mc2/mcc/yes_bt"));
  // The question only states the price; the request leaves after yes_bt.
  EXPECT_EQ(TiShi::getInstance().text(), "升级武功需要消耗1000点修为，确定吗？");
  ASSERT_TRUE(tapBox("yes_bt"));
  const auto* sent = http().find("StudyUpSkill");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->field("skill_id"), "101");
  // The reply carries the new totals, not differences: layer 6, and 8000 − 1000 = 7000
  // cultivation.
  ASSERT_TRUE(http().ok("StudyUpSkill", {{"skill_id", 101}, {"skill_lv", 6}, {"skill_state", 1}, {"real_lv", 6}, {"w_exp", 7000}}));
  app.advance(600);
  EXPECT_FALSE(testing_support::TestApp::shown(obj("show_mc2")));
  EXPECT_EQ(rt::jint(*model().getItem(101), "lv"), 6);
  EXPECT_EQ(rt::jint(store()["Study"], "w_exp"), 7000);
  EXPECT_EQ(text("xiuWei/num_txt"), "7000");
  // An ordinary raise does not ask for events; a breakthrough does, as its own test shows.
  EXPECT_EQ(http().count("UserEvent"), 0u);
  // A raise is followed by a fresh query of the five elements. Its answer must reach both the
  // panel and the store, where main_attr 4 reads as 木.
  ASSERT_TRUE(http().ok("UserFiveAttr", {{"main_attr", 4}, {"attrs", {{"4", 21}}}}));
  EXPECT_EQ(text("wuXing_mc/now_attr_txt"), "木");
  EXPECT_EQ(text("wuXing_mc/attr_txt4"), "21");
  EXPECT_EQ(store()["info"]["attrExps"]["main_attr"], 4);
}

// A training or refining reply without `w_exp` keeps the stored cultivation: a 0 written
// in its place would refuse every later step on the device as too little cultivation.
TEST_F(ArtsScreen, ATrainingReplyWithoutTheCultivationKeepsTheStoredOne) {
  struct Case {
    const char* name;
    const char* button;
    const char* command;
    Json reply;
  };
  // The order matters: refining removes 太祖长拳, so the raise has to come first. After the raise the
  // art has 6 cumulative layers and is still row 2, behind the two arts with 9.
  const Case cases[] = {
      {"raise", "show_mc2/mcc/yes_bt", "StudyUpSkill", {{"skill_id", 101}, {"skill_lv", 6}, {"skill_state", 1}, {"real_lv", 6}}},
      {"refine", "show_mc2/mcc/no_bt", "StudyDownSkill", {{"skill_id", 101}, {"down_skill_cd", 0}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openTraining();
    ASSERT_TRUE(tapRow(2));  // 太祖长拳
    ASSERT_TRUE(tapIn(c.button));
    ASSERT_TRUE(tapBox("yes_bt"));
    ASSERT_TRUE(http().ok(c.command, c.reply));
    EXPECT_EQ(rt::jint(store()["Study"], "w_exp"), 8000);
    EXPECT_EQ(text("xiuWei/num_txt"), "8000");
    // An empty answer clears the waiting element query, so that it does not linger into the next
    // case.
    if (http().find("UserFiveAttr")) { ASSERT_TRUE(http().ok("UserFiveAttr", Json::object())); }
    // Replies may leave boxes behind. They are declined where a no button is shown and confirmed
    // otherwise, so no offer is accepted by accident; the limit of three keeps a box that will not
    // go from looping forever.
    for (int i = 0; i < 3 && boxOpen(); ++i) {
      auto* no = rt::findByPath(GameGlobals::top.get(), "YXTS_MC/mcc/no_bt");
      tapBox(testing_support::TestApp::shown(no) ? "no_bt" : "yes_bt");
    }
    if (ShiJian::getInstance().isOpen()) ShiJian::getInstance().close();
    arts_().close();
  }
}

TEST_F(ArtsScreen, BreakthroughNamesScrollsPillsAndCultivationThenRepolls) {
  openTraining();
  ASSERT_TRUE(tapTab(2));
  ASSERT_TRUE(tapRow(0));  // 一阳指, tier 4, layer 9 of realm 2
  ASSERT_TRUE(tapIn("show_mc2/mcc/yes_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "突破境界需要以下物品\n四阶残卷40张\n破境丹20颗\n19656点修为\n确定吗？");
  // The cultivation is raised from 8000 only after the question is open, which works because the
  // amount is compared when yes_bt is pressed. The reply's 344 is 20000 − 19656.
  store()["Study"]["w_exp"] = 20000;
  ASSERT_TRUE(tapBox("yes_bt"));
  // Layer 1 of realm 3 is cumulative layer 2 × 9 + 1 = 19.
  ASSERT_TRUE(http().ok("StudyUpSkill", {{"skill_id", 401}, {"skill_lv", 1}, {"skill_state", 3}, {"real_lv", 19}, {"w_exp", 344}}));
  EXPECT_EQ(rt::jint(*model().getItem(401), "state"), 3);
  EXPECT_EQ(http().count("UserEvent"), 1u);
}

TEST_F(ArtsScreen, LayerNineMessagesBySchool) {
  openTraining();
  ASSERT_TRUE(tapRow(0));  // 少林基本功, a school art at layer 9
  ASSERT_TRUE(tapIn("show_mc2/mcc/yes_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "师门武学暂时不能提升境界!");
  // This box is a notice and not a question: confirming it must send nothing, and the popup stays
  // open behind it.
  ASSERT_TRUE(tapBox("yes_bt"));
  EXPECT_EQ(http().count("StudyUpSkill"), 0u);
  ASSERT_TRUE(tapIn("show_mc2/close_mc"));
  ASSERT_TRUE(tapRow(1));  // 罗汉拳, is_out 2 at layer 9: cultivation only
  ASSERT_TRUE(tapIn("show_mc2/mcc/yes_bt"));
  // 罗汉拳 stands at layer 9 as well but is asked for cultivation alone, without scrolls or pills.
  // The 3600 is covered by the stored 8000, so confirming does send.
  EXPECT_EQ(TiShi::getInstance().text(), "提升武功需要修为：3600");
  ASSERT_TRUE(tapBox("yes_bt"));
  EXPECT_EQ(http().count("StudyUpSkill"), 1u);
}

TEST_F(ArtsScreen, TooLittleCultivationOffersATripInstead) {
  openTraining();
  // One short of the 1000 that layer 5 costs, to pin the boundary. The usual question still comes
  // first, and the shortage is reported only after it is confirmed.
  store()["Study"]["w_exp"] = 999;
  ASSERT_TRUE(tapRow(2));
  ASSERT_TRUE(tapIn("show_mc2/mcc/yes_bt"));
  ASSERT_TRUE(tapBox("yes_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "修为值不足\n化去不需要的武功或者出游都可以获得修为值哦！");
  EXPECT_EQ(http().count("StudyUpSkill"), 0u);
  // The offer's button leaves training altogether: the screen closes and the room page takes over.
  ASSERT_TRUE(tapBox("zl_1"));
  EXPECT_FALSE(arts_().isOpen());
  EXPECT_EQ(GameGlobals::nowPage, "room");
}

TEST_F(ArtsScreen, RefiningAsksByTheArtAndCountsDown) {
  openTraining();
  struct Case {
    size_t row;
    // 太祖长拳 would be lost, while 江湖拳脚 and the school art 少林基本功 fall back to layer one. Each
    // question is declined, so the three cases leave the list unchanged for the real refining
    // below.
    const char* text;
  } cases[] = {{2, "炼化后武功将不复存在，确定吗？"}, {3, "炼化后武功将降为一层，确定吗？"}, {0, "炼化后武功将降为一层，确定吗？"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(tapRow(c.row));
    ASSERT_TRUE(tapIn("show_mc2/mcc/no_bt"));
    EXPECT_EQ(TiShi::getInstance().text(), c.text);
    ASSERT_TRUE(tapBox("no_bt"));
    ASSERT_TRUE(tapIn("show_mc2/close_mc"));
  }
  ASSERT_TRUE(tapRow(2));  // 太祖长拳 goes
  ASSERT_TRUE(tapIn("show_mc2/mcc/no_bt"));
  ASSERT_TRUE(tapBox("yes_bt"));
  EXPECT_EQ(http().find("StudyDownSkill")->field("skill_id"), "101");
  ASSERT_TRUE(http().ok("StudyDownSkill", {{"skill_id", 101}, {"w_exp", 9000}, {"down_skill_cd", 3}}));
  EXPECT_EQ(model().getItem(101), nullptr);
  EXPECT_EQ(rt::jint(store()["Study"], "w_exp"), 9000);
  // The reply calls it down_skill_cd, the store keeps it as Study.cd.
  EXPECT_EQ(rt::jint(store()["Study"], "cd"), 3);
  EXPECT_EQ(http().count("UserFiveAttr"), 1u);
  std::vector<std::string> ticks;
  for (int i = 0; i < 5; ++i) {
    app.advance(1000);
    ticks.push_back(text("time_mc/time_txt"));
  }
  // The first tick shows the full 3 before counting down, so zero is reached at the fourth
  // reading. The fifth shows that the count stops there and does not run below zero.
  EXPECT_EQ(ticks, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01", "00:00:00", "00:00:00"}));
  EXPECT_EQ(arts_().lian_cd, 0);
}

TEST_F(ArtsScreen, TheOpeningAsksTheCooldownAndARefusalChangesNothing) {
  arts_().show(*GameGlobals::middle, WuGongMc::kTraining);
  // Answered by hand instead of through openTraining, because the values must differ from the
  // stored ones: 77 is displayed while the store goes on holding 8000.
  ASSERT_TRUE(http().ok("StudySkill", {{"Study", {{"cd", 2}, {"w_exp", 77}}}}));
  EXPECT_EQ(text("time_mc/time_txt"), "00:00:02");
  EXPECT_EQ(text("xiuWei/num_txt"), "77");
  EXPECT_EQ(rt::jint(store()["Study"], "w_exp"), 8000);
  ASSERT_TRUE(tapRow(2));
  ASSERT_TRUE(tapIn("show_mc2/mcc/no_bt"));
  ASSERT_TRUE(tapBox("yes_bt"));
  // The running countdown does not hold the request back on the device; the refusal comes from the
  // server. It must leave the popup open and the art in the list.
  ASSERT_TRUE(http().refuse("StudyDownSkill", 1, "炼化冷却中"));
  app.advance(600);
  EXPECT_TRUE(testing_support::TestApp::shown(obj("show_mc2")));
  EXPECT_NE(model().getItem(101), nullptr);
}

TEST_F(ArtsScreen, ARegroupThatTakesTheSelectedTabKeepsATabAndNoArtsShowNothing) {
  openView();
  ASSERT_TRUE(tapTab(4));
  model().delItem(1201);
  // 门派 held a single art, so its tab disappears with it. The selected index 4 no longer exists and
  // falls to the new last tab, 3, whose list is shown at once.
  EXPECT_EQ(arts_().tabIndex(), 3u);
  EXPECT_EQ(tabLabels().size(), 4u);
  EXPECT_EQ(rows(), (std::vector<std::string>{"师传长拳"}));
  EXPECT_FALSE(model().isHave(1201, 2));
  // Regrouping to nothing while the screen is open must clear both the tab strip and the list
  // area, leaving no stale rows to tap.
  setArts("[]");
  EXPECT_TRUE(tabLabels().empty());
  EXPECT_EQ(static_cast<rt::DisplayObjectContainer*>(obj("mcc/box"))->numChildren(), 0);
  ASSERT_TRUE(tapIn("back"));
  // Opening with no tab to select is a case of its own, apart from losing the last one while open.
  openView();
  EXPECT_TRUE(arts_().isOpen());
}

}  // namespace
