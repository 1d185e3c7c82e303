// The alchemy furnace: choosing a herb from the bag's fruits, brewing, and the poll
// paused while the furnace is open.
#include <gtest/gtest.h>

#include "entry/LianDan.h"
#include "entry/garden_fixture.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"

using namespace garden_test;

namespace {

// Drives the alchemy furnace with taps on the stage and prepared server replies, then reads back
// its herb text, icon and the stored fruit counts. The constructor stocks two fruits and opens the
// furnace, so every test begins with it open and nothing chosen. choose() plays the bag's part by
// sending the pick event itself, after which a test brews, closes or picks again. The furnace, the
// bag and the award popup are singletons, so what one step leaves in them is still there for the
// next.
class AlchemyTest : public GardenTest {
 protected:
  AlchemyTest() {
    info()["garden_fruit"] = {{"2", 1200}, {"5", 40}};
    furnace().show(top());
    run(600);
  }
  LianDan& furnace() { return LianDan::getInstance(); }
  bool tapFurnace(const std::string& child) { return app.tap("top/LianDan/LDL_MC/" + child); }
  std::string herbText() { return rt::child<rt::TextField>(furnace().view(), "name_txt")->text(); }
  bool iconShown() { return rt::child<rt::DisplayObject>(furnace().view(), "yao_mc")->visible; }
  void choose(int herb) {
    ASSERT_TRUE(tapFurnace("select_bt"));
    auto& bag = CangKu::getInstance();
    ASSERT_TRUE(bag.isOpen());
    ASSERT_TRUE(bag.isPicker());
    ASSERT_EQ(bag.category(), CangKu::kFruits);
    EXPECT_FALSE(GameGlobals::isString);
    bag.dispatchEvent(GameEvent(GameEvent::SELECK_THING, {{"id", herb}, {"num", 1}}));
  }
};

TEST_F(AlchemyTest, OpeningPausesThePollAndShowsNoHerb) {
  EXPECT_EQ(furnace().parent(), &top());
  EXPECT_TRUE(furnace().isShow);
  EXPECT_FALSE(GameGlobals::isString);
  EXPECT_EQ(herbText(), "");
  EXPECT_FALSE(iconShown());
  // Closing without ever choosing lets the poll run again.
  ASSERT_TRUE(tapFurnace("back"));
  EXPECT_EQ(furnace().parent(), nullptr);
  EXPECT_FALSE(furnace().isShow);
  EXPECT_TRUE(GameGlobals::isString);
}

TEST_F(AlchemyTest, BrewingNeedsAChosenHerb) {
  ASSERT_TRUE(tapFurnace("send_bt"));
  EXPECT_EQ(boxText(), "请先选择药材");
  EXPECT_EQ(http().sentCount("GardenItemCombine"), 0u);
}

TEST_F(AlchemyTest, APickedFruitIsBrewedAndBooked) {
  choose(2);
  EXPECT_FALSE(CangKu::getInstance().isOpen());
  EXPECT_TRUE(GameGlobals::isString);  // a pick resumes the poll while the furnace is open
  EXPECT_EQ(herbText(), "灵芝");
  EXPECT_TRUE(iconShown());

  ASSERT_TRUE(tapFurnace("send_bt"));
  EXPECT_EQ(http().find("GardenItemCombine")->field("id"), "2");
  // The reply's combine_num is what the brew used up of fruit left_id: 1200 - 1000 leaves 200 of
  // fruit 2, and fruit 5 stays at 40.
  ASSERT_TRUE(http().ok("GardenItemCombine", {{"item_id", 5001}, {"item_num", 2}, {"left_id", 2}, {"combine_num", 1000}}));
  auto& popup = HuoDeWuPing::getInstance();
  EXPECT_EQ(popup.parent(), &top());
  EXPECT_EQ(popup.text(), "恭喜，炼丹成功，获得");
  EXPECT_EQ(popup.award(), (AwardRecord{"item", "5001", 2}));
  EXPECT_EQ(info()["garden_fruit"], Json({{"2", 200}, {"5", 40}}));
  // The same herb must be chosen again for the next brew.
  EXPECT_EQ(herbText(), "");
  EXPECT_FALSE(iconShown());
  popup.removeFromParent();
  ASSERT_TRUE(tapFurnace("send_bt"));
  EXPECT_EQ(boxText(), "请先选择药材");
}

TEST_F(AlchemyTest, ARefusedBrewKeepsTheChoiceAndTheBag) {
  choose(5);
  ASSERT_TRUE(tapFurnace("send_bt"));
  ASSERT_TRUE(http().refuse("GardenItemCombine", 1, "果实不足"));
  EXPECT_EQ(boxText(), "果实不足");
  EXPECT_EQ(herbText(), "当归");
  // Nothing is deducted on a refusal, so with the herb still chosen the player can press the brew
  // button again.
  EXPECT_EQ(info()["garden_fruit"], Json({{"2", 1200}, {"5", 40}}));
}

TEST_F(AlchemyTest, ClosingTheBagWithoutAPickKeepsTheEarlierChoice) {
  choose(2);
  ASSERT_TRUE(tapFurnace("select_bt"));
  run(600);
  // The bag's picker lists the fruits held.
  EXPECT_EQ(CangKu::getInstance().rows().size(), 2u);
  ASSERT_TRUE(app.tap("top/CangKu/CK_MC/close_mc"));
  EXPECT_EQ(herbText(), "灵芝");
  // The bag has already closed without a pick, so a late event naming herb 5 must not replace herb
  // 2.
  CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECK_THING, {{"id", 5}}));
  EXPECT_EQ(herbText(), "灵芝");
  // Reopening the furnace starts without a herb.
  ASSERT_TRUE(tapFurnace("back"));
  furnace().show(top());
  EXPECT_EQ(herbText(), "");
  EXPECT_TRUE(furnace().chosen().is_null());
}

}  // namespace
