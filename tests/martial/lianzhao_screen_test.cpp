// The combos screen on a signed-in client: the tiers and their lists from `double_skill`,
// the look at a combo's arts, forgetting a combo, and making one paid with a scroll grade
// per art chosen in the pavilion's picker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Item/ClickBox.h"
#include "Item/QH_bt1.h"
#include "entry/scene_fixture.h"
#include "gevent/GameEvent.h"
#include "martial/CangJingGe.h"
#include "martial/LianZhao.h"
#include "martial/WuGongMc.h"
#include "support/Clicks.h"
#include "support/Screens.h"

namespace {

using rt::Json;

// A tier's number is how many arts its combos hold. The tiers run from 2 to lv + 1 and stop at 5,
// so lv 0 or an empty value gives none, and a combo is filed by its length. In "Twice" (lv 2,
// tiers 2 and 3), [4, 5] and [7, 8] go to tier 2 and [1, 2, 3] to tier 3. The single art, the four
// arts and the bare "x" fit no tier and drop out, which leaves {2, 1}.
TEST(ComboTiers, TiersAndFilingFollowTheMarrowWashing) {
  struct Case {
    const char* name;
    Json doubleSkill;
    std::vector<int> tiers;
    std::vector<size_t> counts;  // combos per tier
  };
  // "BeyondFive" would reach tier 8 by lv + 1 but is held at 5, so its six-art combo has no tier
  // while the five-art one fills the last. A "data" that is an object counts as no combos and
  // leaves the tiers standing.
  const Case cases[] = {
      {"None", Json::array(), {}, {}},
      {"NoWashing", Json::parse(R"({"lv": 0, "data": [[1, 2]]})"), {}, {}},
      {"Once", Json::parse(R"({"lv": 1})"), {2}, {0}},
      {"Twice", Json::parse(R"({"lv": 2, "data": [[1, 2, 3], [4, 5], [6], [1, 2, 3, 4], "x", [7, 8]]})"), {2, 3}, {2, 1}},
      {"BeyondFive", Json::parse(R"({"lv": 7, "data": [[1, 2, 3, 4, 5], [1, 2, 3, 4, 5, 6]]})"), {2, 3, 4, 5}, {0, 0, 0, 1}},
      {"DataNoList", Json::parse(R"({"lv": 1, "data": {"a": 1}})"), {2}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LianZhao::tiersOf(c.doubleSkill), c.tiers);
    std::vector<size_t> counts;
    for (auto& g : LianZhao::filed(c.doubleSkill)) counts.push_back(g.size());
    EXPECT_EQ(counts, c.counts);
  }
}

// The combo screen and the pavilion are shared instances that outlive a test, so whatever a test
// leaves open has to be closed before the next one starts.
class Combos : public scene_test::HomeSceneTest {
 protected:
  // The picker lists the fragments in this order: row 0 is grade 1 and row 1 is grade 3. Three
  // arts have names, but 101 is the one learnt, which is what lets the look panel show both of its
  // texts.
  void SetUp() override {
    enter();
    store()["fragments"] = Json::parse(R"([{"id": 1, "num": 12}, {"id": 3, "num": 30}])");
    store()["wuXue"] = Json::parse(R"([{"id": 101, "lv": 5, "state": 1, "real_lv": 5}])");
    GameGlobals::wuXue = Json::parse(R"([{"id": 101, "name": "太祖长拳", "type": 1, "lv": 1},
                                         {"id": 201, "name": "全真剑法", "type": 2, "lv": 2},
                                         {"id": 302, "name": "胡家刀法", "type": 3, "lv": 3}])");
  }
  void TearDown() override {
    if (lz().isOpen()) lz().close();
    if (CangJingGe::getInstance().isOpen()) CangJingGe::getInstance().close();
  }
  LianZhao& lz() { return LianZhao::getInstance(); }
  // Paths are relative to the screen's symbol and must exist: text() and visible() use the result
  // at once, and text() also takes it to be a text field.
  rt::DisplayObject* obj(const std::string& path) { return rt::findByPath(lz().ptr().get(), "LZJM_MC/" + path); }
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(obj(path))->text(); }
  bool visible(const std::string& path) { return obj(path)->visible; }
  bool tapAt(const std::string& path) {
    bool ok = app.tapObject(obj(path));
    app.advance(600);
    return ok;
  }
  // The order matters: setData() builds tiers and lists from the stored `double_skill`, so the
  // value has to be in the store first, and show() then displays what was built.
  void open(const Json& doubleSkill) {
    store()["info"]["double_skill"] = doubleSkill;
    lz().setData();
    lz().show(*GameGlobals::top);
    app.advance(600);
  }
  // `tier` is the position of the tier's box, not the number of arts: tapCombo(0, 0) taps the
  // first two-art combo.
  bool tapCombo(size_t tier, size_t i) {
    bool ok = app.tapObject(lz().box(tier)->row(i));
    app.advance(600);
    return ok;
  }
  // Picks grade row `row` in the pavilion opened as the picker.
  bool pickInPavilion(size_t row) {
    // An ASSERT_ macro returns without a value and so can't stand in a function that returns bool;
    // callers assert on the result instead.
    EXPECT_TRUE(CangJingGe::getInstance().isOpen());
    bool ok = app.tapObject(CangJingGe::getInstance().list()->row(row));
    app.advance(600);
    return ok;
  }
};

TEST_F(Combos, NoTiersShowNeitherTabsNorTheMakeButton) {
  open(Json::array());
  EXPECT_EQ(static_cast<rt::DisplayObjectContainer*>(obj("lvSprite"))->numChildren(), 0);
  EXPECT_EQ(static_cast<rt::DisplayObjectContainer*>(obj("content"))->numChildren(), 0);
  EXPECT_FALSE(visible("title_mc"));
  EXPECT_FALSE(visible("study_bt"));
}

TEST_F(Combos, TabsListTheCombosOfEachTier) {
  // The three-art combo is stored first, yet it must turn up under the second tab: filing goes by
  // length and not by stored order.
  open(Json::parse(R"({"lv": 2, "data": [[101, 201, 302], [101, 201]]})"));
  ASSERT_EQ(lz().lvAry, (std::vector<int>{2, 3}));
  EXPECT_EQ(lz().tab(0)->label(), "二连招");
  EXPECT_EQ(lz().tab(1)->label(), "三连招");
  EXPECT_EQ(lz().tab(1)->y, 73);
  EXPECT_TRUE(lz().tab(0)->selected());
  EXPECT_EQ(text("title_mc/txt"), "二连招");
  EXPECT_EQ(lz().box(0)->shownCount(), 1u);
  // A row has a place per art and hides the ones its combo doesn't use, so three arts show wg_3
  // and hide wg_4.
  auto* row = lz().box(1)->row(0);
  EXPECT_TRUE(rt::findByPath(row, "Item.LianZhaoItem/wg_3")->visible);
  EXPECT_FALSE(rt::findByPath(row, "Item.LianZhaoItem/wg_4")->visible);
  EXPECT_EQ(static_cast<rt::TextField*>(rt::findByPath(row, "Item.LianZhaoItem/wg_1/name_txt"))->text(), "太祖长拳");
  ASSERT_TRUE(tapAt("lvSprite/tab1"));
  EXPECT_TRUE(lz().tab(1)->selected());
  EXPECT_FALSE(lz().tab(0)->selected());
  EXPECT_EQ(text("title_mc/txt"), "三连招");
  // nowBoxInt holds the tab's position, here 1, while the tier it stands for is lvAry[1], which is
  // 3.
  EXPECT_EQ(lz().nowBoxInt, 1u);
}

TEST_F(Combos, TheLookPanelShowsProgressOrNotLearnt) {
  open(Json::parse(R"({"lv": 1, "data": [[101, 201]]})"));
  ASSERT_TRUE(tapCombo(0, 0));
  EXPECT_TRUE(visible("look_study_mc"));
  EXPECT_TRUE(visible("look_study_mc/selectMc"));
  ASSERT_TRUE(tapAt("look_study_mc/selectMc/look_bt"));
  EXPECT_TRUE(visible("look_study_mc/look_mc"));
  EXPECT_FALSE(visible("look_study_mc/selectMc"));
  EXPECT_EQ(text("look_study_mc/look_mc/x_1/name_txt"), "太祖长拳[一阶]");
  // Realm and layer come from the learnt record (state 1, lv 5). The damage is computed with the
  // game's own function, so this checks how the text is put together and not the figure itself.
  EXPECT_EQ(text("look_study_mc/look_mc/x_1/lv_txt"),
            "[一境][五层]   伤害:" + std::to_string(WuGongMc::getShangHai(1, 5)) + "%");
  // Art 201 has a name in the config but no record in the player's list, so it is shown as not
  // learnt.
  EXPECT_EQ(text("look_study_mc/look_mc/x_2/lv_txt"), "暂未学习");
  EXPECT_FALSE(visible("look_study_mc/look_mc/x_3"));
  ASSERT_TRUE(tapAt("look_study_mc/look_mc/send_bt"));
  EXPECT_FALSE(visible("look_study_mc"));
}

TEST_F(Combos, ForgettingStoresTheNewCombosAndRebuilds) {
  open(Json::parse(R"({"lv": 2, "data": [[101, 201], [101, 201, 302]]})"));
  ASSERT_TRUE(tapCombo(0, 0));
  ASSERT_TRUE(tapAt("look_study_mc/selectMc/forget_bt"));
  EXPECT_EQ(boxText(), "确定要遗忘该连招吗？此操作不可逆转，请谨慎操作，继续请选择确定按钮！");
  tapBox("yes_bt");
  // The request names the combo by its arts, joined with commas, and not by its place in the list.
  EXPECT_EQ(http().find("DoubleSkillForget")->field("ids"), "101,201");
  ASSERT_TRUE(http().ok("DoubleSkillForget", {{"data", Json::parse(R"({"lv": 2, "data": [[101, 201, 302]]})")}}));
  EXPECT_EQ(boxText(), "遗忘连招成功");
  EXPECT_FALSE(visible("look_study_mc"));
  EXPECT_EQ(store()["info"]["double_skill"]["data"].size(), 1u);
  // The reply still says lv 2, so the two-art tier keeps its tab and box although its last combo
  // is gone.
  EXPECT_EQ(lz().box(0)->shownCount(), 0u);
  EXPECT_EQ(lz().box(1)->shownCount(), 1u);
}

// A forget reply without the combos it leaves keeps the stored ones and the screen's tiers
// (only the account load replaces them then); one that sends them replaces them.
TEST_F(Combos, AForgetReplyWithoutTheCombosKeepsTheStoredOnes) {
  const Json stored = Json::parse(R"({"lv": 2, "data": [[101, 201], [101, 201, 302]]})");
  open(stored);
  ASSERT_TRUE(tapCombo(0, 0));
  ASSERT_TRUE(tapAt("look_study_mc/selectMc/forget_bt"));
  tapBox("yes_bt");
  ASSERT_TRUE(http().ok("DoubleSkillForget", Json::object()));
  EXPECT_EQ(store()["info"]["double_skill"], stored);
  EXPECT_EQ(lz().lvAry, (std::vector<int>{2, 3}));
  // The make button hides when there are no tiers, so seeing it here shows that the empty reply
  // wasn't taken as a new, empty set of combos.
  EXPECT_TRUE(visible("study_bt"));
}

// Only help and the tier tabs click: the make button, the overlay's panels and back are silent.
TEST_F(Combos, OnlyHelpAndTheTierTabsClick) {
  struct Case {
    const char* control;
    const char* through;  // what opens the control's panel: "study", "combo", "look" or ""
    bool clicks;
  };
  const Case cases[] = {{"help_bt", "", true},
                        {"study_bt", "", false},
                        {"look_study_mc/study_mc/lz_mc1", "study", false},
                        {"look_study_mc/study_mc/send_bt", "study", false},
                        {"look_study_mc/study_mc/back", "study", false},
                        {"look_study_mc/close_mc", "study", false},
                        {"look_study_mc/selectMc/look_bt", "combo", false},
                        {"look_study_mc/selectMc/forget_bt", "combo", false},
                        {"look_study_mc/look_mc/back", "look", false},
                        {"look_study_mc/look_mc/send_bt", "look", false},
                        {"back", "", false}};
  // A tap may raise a box, open the pavilion or close the screen, so every case opens the screen
  // afresh and reaches its panel by its own taps. "look" needs two of them, the combo's row and
  // then the look button.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    open(Json::parse(R"({"lv": 1, "data": [[101, 201]]})"));
    const std::string through = c.through;
    if (through == "study") { ASSERT_TRUE(tapAt("study_bt")); }
    if (through == "combo" || through == "look") { ASSERT_TRUE(tapCombo(0, 0)); }
    if (through == "look") { ASSERT_TRUE(tapAt("look_study_mc/selectMc/look_bt")); }
    EXPECT_EQ(testing_support::tapSounds(app, obj(c.control), c.control), c.clicks);
    app.advance(600);
    testing_support::dismissBoxAndHelp(app);
    if (CangJingGe::getInstance().isOpen()) CangJingGe::getInstance().close();
    if (lz().isOpen()) lz().close();
  }
}

TEST_F(Combos, OneWashingOffersTwoPaymentSlots) {
  open(Json::parse(R"({"lv": 1})"));
  ASSERT_TRUE(tapAt("study_bt"));
  EXPECT_TRUE(visible("look_study_mc/study_mc"));
  for (int s = 1; s <= 5; ++s) {
    SCOPED_TRACE(s);
    // One washing gives tier 2 and so two slots: 1 and 2 show their lz_mc control, while 3 to 5
    // show the x_ mark in its place.
    EXPECT_EQ(visible("look_study_mc/study_mc/lz_mc" + std::to_string(s)), s <= 2);
    EXPECT_EQ(visible("look_study_mc/study_mc/x_" + std::to_string(s)), s > 2);
  }
  EXPECT_EQ(text("look_study_mc/study_mc/lz_mc1/show_txt1"), "请选择残卷");
}

TEST_F(Combos, EveryPaymentSlotOfTheTierMustBeFilled) {
  open(Json::parse(R"({"lv": 1})"));
  ASSERT_TRUE(tapAt("study_bt"));
  // The second slot is filled first, so the refusal below is met with slot 1 empty and a grade
  // already chosen.
  ASSERT_TRUE(tapAt("look_study_mc/study_mc/lz_mc2"));
  ASSERT_TRUE(pickInPavilion(1));
  EXPECT_EQ(text("look_study_mc/study_mc/lz_mc2/num"), "X30");
  EXPECT_EQ(text("look_study_mc/study_mc/lz_mc2/show_txt1"), "需要三阶残卷30张");
  EXPECT_EQ(text("look_study_mc/study_mc/lz_mc2/show_txt2"), "需要连城谱一张");
  ASSERT_TRUE(tapAt("look_study_mc/study_mc/send_bt"));
  EXPECT_EQ(boxText(), "请选择2种残卷");
  EXPECT_EQ(sent("DoubleSkillCreate"), 0u);
  tapBox("yes_bt");
  // The same grade may pay for several slots.
  ASSERT_TRUE(tapAt("look_study_mc/study_mc/lz_mc1"));
  ASSERT_TRUE(pickInPavilion(1));
  ASSERT_TRUE(tapAt("look_study_mc/study_mc/send_bt"));
  // The ids are the grades chosen, one per slot, so a grade used twice is sent twice.
  EXPECT_EQ(http().find("DoubleSkillCreate")->field("ids"), "3,3");
  // Counted before the reply, so the check further down holds however many account loads came
  // earlier.
  const size_t loads = sent("UserInfo");
  // A failed attempt is still an accepted reply: succ 0 marks it and "data" lists the clashing
  // arts, which the box shows by name. The overlay closes and the account is loaded again all the
  // same.
  ASSERT_TRUE(http().ok("DoubleSkillCreate", {{"succ", 0}, {"data", {101, 201}}}));
  EXPECT_EQ(boxText(), "很遗憾，领悟失败，以下武功与其他连招或有重复!\n<太祖长拳>\n<全真剑法>");
  EXPECT_EQ(sent("UserInfo"), loads + 1);
  EXPECT_FALSE(visible("look_study_mc"));
}

TEST_F(Combos, ThePavilionReachesTheComboScreenOnlyWhilePicking) {
  open(Json::parse(R"({"lv": 1})"));
  ASSERT_TRUE(tapAt("study_bt"));
  ASSERT_TRUE(tapAt("look_study_mc/study_mc/lz_mc1"));
  ASSERT_TRUE(pickInPavilion(0));
  EXPECT_EQ(lz().nowCanJuans[0], 1);
  ASSERT_TRUE(tapAt("look_study_mc/study_mc/back"));
  // A pick reported after the overlay closed reaches no slot.
  CangJingGe::getInstance().dispatchEvent(GameEvent(GameEvent::CLICK_USE, 3, 30));
  ASSERT_TRUE(tapAt("study_bt"));
  // Slots start empty when the overlay opens again: neither the earlier pick of 1 nor the late 3
  // is left.
  EXPECT_EQ(lz().nowCanJuans[0], 0);
  ASSERT_TRUE(tapAt("look_study_mc/study_mc/lz_mc1"));
  // Closing the pavilion without a pick doesn't end the wait, so the event sent next still lands
  // in slot 1.
  ASSERT_TRUE(app.tapObject(rt::findByPath(CangJingGe::getInstance().ptr().get(), "CJG_MC/close_mc")));
  app.advance(600);
  CangJingGe::getInstance().dispatchEvent(GameEvent(GameEvent::CLICK_USE, 3, 30));
  EXPECT_EQ(lz().nowCanJuans[0], 3) << "the wait lasts while the overlay is open";
  lz().close();
  // Closing the combo screen ends the wait. The event carries grade 1 so that a pick getting
  // through would show as a change from 3.
  CangJingGe::getInstance().dispatchEvent(GameEvent(GameEvent::CLICK_USE, 1, 12));
  EXPECT_EQ(lz().nowCanJuans[0], 3);
}

}  // namespace
