// The gem bag through the harness: its lists by kind, booking gems, composing, the
// socket pick and the way to the hunting map.
#include <gtest/gtest.h>

#include "Item/GemBox.h"
#include "adventures/LiLian.h"
#include "core/ClientScreens.h"
#include "core/DianJiBangZhu.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKuBaoShi.h"
#include "inventory/ShiYongDaoJu.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "support/Clicks.h"
#include "support/Lifetime.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::tishi;

// Each test writes gem_list into the store and calls setData() before open(); the booking cases
// are the exception and check the store alone, without a screen.
class GemBag : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    // Three levels with different numbers, so a text taken from the wrong row shows. Level 3 has
    // up_num 0, which the composing test uses for a gem that makes nothing further. Its add_attr
    // 20 and add_effect 2 are the figures in the row text "智力+20,连击+2%".
    GameGlobals::config["gem_list"] = Json::parse(R"([
      {"lv": 1, "up_num": 3, "up_coin": 100, "add_attr": 5, "add_effect": 0},
      {"lv": 2, "up_num": 3, "up_coin": 200, "add_attr": 10, "add_effect": 1},
      {"lv": 3, "up_num": 0, "up_coin": 300, "add_attr": 20, "add_effect": 2}])");
    QingLuo::data = std::make_shared<LocalData>();
    store()["playerInfo"] = {{"lv", 5}};
    // An empty list is an array here, while a filled one is a map of kind to level to count. Both
    // shapes must be read.
    store()["info"] = {{"gem_list", Json::array()}};
    // The client's own screens, as the main class installs them.
    SignedIn::installScreens(&clientScreens());
  }
  void TearDown() override { QingLuo::data.reset(); }
  Json& store() { return QingLuo::data->data; }
  CangKuBaoShi& bag() { return CangKuBaoShi::getInstance(); }
  // The row must exist, as nothing is checked on the way to the text field; assert rowCount()
  // first.
  std::string rowText(int kind, size_t i, const char* child) {
    return rt::child<rt::TextField>(bag().list(kind)->row(i)->art(), child)->text();
  }
  // rowPath(1, 0, "compose_bt") gives
  // "top/CangKuBaoShi/BSCK_MC/mcc/gems1/content/row0/Item.ThingFragment/compose_bt". Without a
  // child the path stops at row0, the row itself.
  std::string rowPath(int kind, size_t i, const std::string& child = "") {
    return "top/CangKuBaoShi/BSCK_MC/mcc/gems" + std::to_string(kind) + "/content/row" + std::to_string(i) +
           (child.empty() ? "" : "/Item.ThingFragment/" + child);
  }
  bool emptyPanelShown() { return testing_support::TestApp::shown(app.find("top/CangKuBaoShi/BSCK_MC/showGetGem")); }
  void open(bool socket = false) {
    bag().show(top(), socket);
    run(600);
  }
};

// The tabs are walked in turn without reopening, so each tap must move nowBoxInt and keep the
// panel up. Frame 2 is the look of the chosen tab.
TEST_F(GemBag, TheServersEmptyListShowsTheHuntingPanelOnEveryKind) {
  bag().setData();
  open();
  for (int kind = 1; kind <= 5; ++kind) {
    ASSERT_TRUE(app.tap("top/CangKuBaoShi/BSCK_MC/x_" + std::to_string(kind)));
    EXPECT_EQ(bag().nowBoxInt, kind);
    EXPECT_TRUE(bag().entries(kind).empty());
    EXPECT_TRUE(emptyPanelShown()) << kind;
    EXPECT_EQ(static_cast<rt::MovieClip*>(app.find("top/CangKuBaoShi/BSCK_MC/x_" + std::to_string(kind)))->currentFrame(), 2);
  }
}

TEST_F(GemBag, AGemBookedOnTheEmptyListMakesItsMapAndItsRow) {
  bag().setData();
  // "2#3" is kind 2, level 3. The list is still the empty array at this point, so booking has to
  // replace it with a map before it can store the 4. No second setData() follows, so the row must
  // appear through the booking and the opening alone.
  bag().addGem("2#3", 4);
  EXPECT_EQ(store()["info"]["gem_list"], Json::parse(R"({"2": {"3": 4}})"));
  open();
  ASSERT_TRUE(app.tap("top/CangKuBaoShi/BSCK_MC/x_2"));
  ASSERT_EQ(bag().list(2)->rowCount(), 1u);
  EXPECT_EQ(rowText(2, 0, "name_txt"), "智魂石[3级]");
  EXPECT_EQ(rowText(2, 0, "num_mc/num_txt"), "x4");
  EXPECT_EQ(rowText(2, 0, "show_txt"), "智力+20,连击+2%");
  EXPECT_FALSE(emptyPanelShown());
  EXPECT_EQ(bag().list(2)->row(0)->type, "gem");
  EXPECT_EQ(bag().list(2)->row(0)->_id, 2);
}

// Taking the last gem of a level removes the level, and a kind left without levels goes too: "3#2"
// with -1 turns 1 into 0 and the whole "3" entry disappears. Taking more than there are ends the
// same way, 3 - 5 = -2 for "1#1", and taking from a kind not held adds no negative entry.
TEST_F(GemBag, GemsBookAndNeverStayAtZeroOrBelow) {
  struct Case {
    const char* gem;
    long long num;
    const char* after;
  } cases[] = {
      {"1#1", 2, R"({"1": {"1": 5}, "3": {"2": 1}})"},
      {"1#2", 2, R"({"1": {"1": 3, "2": 2}, "3": {"2": 1}})"},
      {"3#2", -1, R"({"1": {"1": 3}})"},
      {"1#1", -5, R"({"3": {"2": 1}})"},
      {"4#1", -1, R"({"1": {"1": 3}, "3": {"2": 1}})"},
      {"1#1", 0, R"({"1": {"1": 3}, "3": {"2": 1}})"},
      // Ids that name no gem book nothing.
      {"6#1", 1, R"({"1": {"1": 3}, "3": {"2": 1}})"},
      {"0#1", 1, R"({"1": {"1": 3}, "3": {"2": 1}})"},
      {"1-1", 1, R"({"1": {"1": 3}, "3": {"2": 1}})"},
      {"1#", 1, R"({"1": {"1": 3}, "3": {"2": 1}})"},
      {"1#12", 1, R"({"1": {"1": 3}, "3": {"2": 1}})"},
      {"", 1, R"({"1": {"1": 3}, "3": {"2": 1}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gem) + " " + std::to_string(c.num));
    // addGem() edits the store in place, so every case starts again from three 1#1 and one 3#2.
    store()["info"]["gem_list"] = Json::parse(R"({"1": {"1": 3}, "3": {"2": 1}})");
    bag().addGem(c.gem, c.num);
    EXPECT_EQ(store()["info"]["gem_list"], Json::parse(c.after));
  }
}

TEST_F(GemBag, LevelsListInNumericOrderAndBadEntriesAreSkipped) {
  // As text "10" sorts before "2", so the expected 2, 10 proves a numeric order. "x" is no level
  // and "3" has a count of 0, so both drop out. Kind 6 lies outside the five lists, and the array
  // and the string under 4 and 5 must read as empty kinds. Level 10 is listed although the gem
  // table ends at 3.
  store()["info"]["gem_list"] = Json::parse(R"({"1": {"10": 1, "2": 3, "x": 4, "3": 0}, "6": {"1": 1}, "4": [], "5": "x"})");
  bag().setData();
  std::vector<long long> levels;
  for (const Json& e : bag().entries(1)) levels.push_back(rt::jint(e, "lv"));
  EXPECT_EQ(levels, (std::vector<long long>{2, 10}));
  for (int kind = 2; kind <= 5; ++kind) EXPECT_TRUE(bag().entries(kind).empty());
}

TEST_F(GemBag, ComposingAsksTheQuantityDialogUnlessTheDetailIsOpen) {
  store()["info"]["gem_list"] = Json::parse(R"({"1": {"1": 7, "3": 2}})");
  bag().setData();
  open();
  ASSERT_TRUE(app.tap("top/CangKuBaoShi/BSCK_MC/x_1"));
  auto& dialog = ShiYongDaoJu::getInstance();
  ASSERT_TRUE(app.tap(rowPath(1, 0, "compose_bt")));
  ASSERT_TRUE(dialog.isOpen());
  EXPECT_EQ(dialog.type, 8);
  EXPECT_EQ(dialog.itemId, 1);
  EXPECT_EQ(dialog.old_max, 2) << "7 gems, 3 make one";
  EXPECT_EQ(dialog.para["up_coin"], 100);
  dialog.close();
  // Row 1 is the level 3 gem, as rows follow the levels held, 1 and 3. Its up_num of 0 must give a
  // maximum of 0 and not be used as a divisor.
  ASSERT_TRUE(app.tap(rowPath(1, 1, "compose_bt")));
  EXPECT_EQ(dialog.old_max, 0) << "a level whose up_num is 0";
  dialog.close();
  // Setting the flag by hand stands for an open detail. The tap still lands on the button, but no
  // dialog may come of it.
  ZhuangBeiXinXi::getInstance().isShow = true;
  ASSERT_TRUE(app.tap(rowPath(1, 0, "compose_bt")));
  EXPECT_FALSE(dialog.isOpen());
  // Outside socket mode a plain touch on a gem does nothing.
  ASSERT_TRUE(app.tap(rowPath(1, 0)));
  EXPECT_FALSE(TiShi::getInstance().isOpen());
}

// A touch only asks; the event goes out on yes, with the kind in data and the level in dataI, here
// 4 and 2. The refusal comes first, to show that it reports nothing and leaves the gem free to be
// picked again.
TEST_F(GemBag, TheSocketPickIsReportedAfterTheConfirmation) {
  store()["info"]["gem_list"] = Json::parse(R"({"4": {"2": 1}})");
  bag().setData();
  std::vector<GameEvent> picked;
  int closes = 0;
  bag().on<GameEvent>(GameEvent::SELECK_THING, [&](GameEvent& e) { picked.push_back(e); });
  bag().on<GameEvent>(GameEvent::CLOSE, [&](GameEvent&) { ++closes; });
  open(true);
  ASSERT_TRUE(app.tap("top/CangKuBaoShi/BSCK_MC/x_4"));
  ASSERT_TRUE(app.tap(rowPath(4, 0)));
  EXPECT_EQ(TiShi::getInstance().text(), "确定在此位置镶嵌该宝石吗？");
  EXPECT_TRUE(picked.empty());
  run(600);
  ASSERT_TRUE(app.tap(tishi("no_bt")));
  EXPECT_TRUE(picked.empty());
  ASSERT_TRUE(app.tap(rowPath(4, 0)));
  run(600);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0].data, 4);
  EXPECT_EQ(picked[0].dataI, 2);
  EXPECT_TRUE(bag().isOpen()) << "the sockets close it";
  // The count of 1 after this call also proves that the pick itself sent no CLOSE.
  bag().clickClose();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(bag().isOpen());
}

TEST_F(GemBag, TheHuntingMapNeedsLevelThree) {
  bag().setData();
  int closes = 0;
  bag().on<GameEvent>(GameEvent::CLOSE, [&](GameEvent&) { ++closes; });
  store()["playerInfo"]["lv"] = 2;
  open();
  app.audio().lengths["sound_dj1"] = 100;
  EXPECT_FALSE(testing_support::tapSounds(app, app.find("top/CangKuBaoShi/BSCK_MC/showGetGem/goGuaJi"))) << "no click";
  EXPECT_EQ(TiShi::getInstance().text(), "江湖凶险，风雨难测\n请少侠先提升至3级!");
  EXPECT_TRUE(bag().isOpen());
  EXPECT_FALSE(LiLian::getInstance().isOpen());
  run(600);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // The level changes while the bag stays open and no setData() follows, so the button has to read
  // the level at the tap. 2 is refused and 3 is the lowest that passes.
  store()["playerInfo"]["lv"] = 3;
  ASSERT_TRUE(app.tap("top/CangKuBaoShi/BSCK_MC/showGetGem/goGuaJi"));
  EXPECT_TRUE(LiLian::getInstance().isOpen());
  EXPECT_EQ(LiLian::getInstance().nowPage(), 1);
  EXPECT_FALSE(GameGlobals::isString);
  EXPECT_FALSE(bag().isOpen());
  EXPECT_EQ(closes, 1);
  LiLian::getInstance().close();
  // Help opens page 38; the close control dispatches CLOSE too.
  open();
  ASSERT_TRUE(app.tap("top/CangKuBaoShi/BSCK_MC/help_bt"));
  EXPECT_EQ(DianJiBangZhu::getInstance().page(), 38);
  app.tap("top/BZX_MC/close_mc");
  run(600);
  ASSERT_TRUE(app.tap("top/CangKuBaoShi/BSCK_MC/close_mc"));
  EXPECT_EQ(closes, 2);
}

// A plain TEST, because each size needs an app of its own. The symbols and layers are set up
// before GameGlobals::top is read, and the store is replaced for every size.
TEST(GemBagLifetime, EveryModeLeavesNothingBehindAtThreeSizes) {
  for (auto [w, h] : {std::pair{640, 960}, std::pair{1080, 2160}, std::pair{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    testing_support::TestApp app(w, h);
    testing_support::loadUiSymbols();
    testing_support::addLayers();
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::data->data = Json::parse(R"({"info": {"gem_list": {"1": {"1": 2}}}})");
    auto& bag = CangKuBaoShi::getInstance();
    bag.setData();
    auto& top = *GameGlobals::top;
    // One opening and closing goes ahead of the measured ones, so what the bag creates once and
    // keeps is already there. The two modes are then closed by different routes, the close control
    // and clickClose().
    bag.show(top);
    bag.clickClose();
    testing_support::expectNothingOutlivesTheClose(
        app, {{"plain", [&] { return &bag; }, [&] { bag.show(top); },
               [](testing_support::TestApp& a) { a.tap("top/CangKuBaoShi/BSCK_MC/close_mc"); }},
              {"socket", [&] { return &bag; }, [&] { bag.show(top, true); }, [&] { bag.clickClose(); }}});
    QingLuo::data.reset();
  }
}

}  // namespace
