// The back mountain: the level gates of the tomb and the pet maps, the children in
// training and the sage or his stone.
#include <gtest/gtest.h>

#include "martial/TianJi.h"
#include "pets/MengRuJiangHuCWRK.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

// Every test starts on the mountain page. The game has to be entered before the mountain can be
// reached, so the order of the two calls in SetUp() is fixed.
class MountainTest : public HomeSceneTest {
 protected:
  void SetUp() override {
    enter();
    toMountain();
  }
  rt::MovieClip* mc(const std::string& path) { return rt::child<rt::MovieClip>(mountain().background(), path); }
  // Writes straight to the shared store. The taps that follow read the new level without a
  // setState() call in between.
  void level(int lv) { store()["playerInfo"]["lv"] = lv; }
};

TEST_F(MountainTest, TombGate) {
  struct Case {
    int lv;
    long long state;
    const char* box;  // "" = the tomb opens
    bool offersOuting;
  };
  // The first case pairs level 7 with state 2, the state that opens the tomb at level 8, so only
  // the level can be the cause of the refusal. States 1 and 4 at level 8 give the outing message,
  // while 2 and 3 let the player in.
  for (const Case& c : {Case{7, 2, "探险途中危险重重，请提升至8级再来", true},
                        Case{8, 1, "您的娃已外出，请等他回来后再开始探险！ ", false},
                        Case{8, 4, "您的娃已外出，请等他回来后再开始探险！ ", false}, Case{8, 2, "", false},
                        Case{12, 3, "", false}}) {
    SCOPED_TRACE(std::to_string(c.lv) + "/" + std::to_string(c.state));
    // A case that opens the tomb leaves the export page showing, so the case after it must first
    // go back. Here that is the {12, 3} case, which follows {8, 2}.
    if (GameGlobals::nowPage != "mountain") {
      ASSERT_EQ(GameGlobals::nowPage, "export");
      main->goToMountain2();
    }
    level(c.lv);
    store()["state"] = c.state;
    ASSERT_TRUE(tapIn(mountain(), "export_bt"));
    if (!*c.box) {
      EXPECT_EQ(GameGlobals::nowPage, "export");
      ASSERT_TRUE(app.http().ok("ExploreInfo"));  // the tomb's opening, which holds the request overlay
      continue;
    }
    EXPECT_EQ(GameGlobals::nowPage, "mountain");
    EXPECT_EQ(boxText(), c.box);
    // The extra button belongs to the level refusal only. The outing refusal uses the same box
    // with that button hidden.
    EXPECT_EQ(app.find("YXTS_MC/mcc/zl_1", GameGlobals::top.get())->visible, c.offersOuting);
    tapBox("yes_bt");
  }
}

TEST_F(MountainTest, TombRefusalLeadsToTheRoom) {
  level(5);
  ASSERT_TRUE(tapIn(mountain(), "export_bt"));
  EXPECT_EQ(TestApp::texts(app.find("YXTS_MC/mcc/zl_1", GameGlobals::top.get())), "前往出游升级");
  tapBox("zl_1");
  EXPECT_EQ(GameGlobals::nowPage, "room");
}

// Checks both sides of the limit: 9 is refused on all five buttons and 10 is let in.
TEST_F(MountainTest, PetMapsFromLevel10) {
  level(9);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(tapIn(mountain(), "chongwu_bt" + std::to_string(k)));
    EXPECT_EQ(boxText(), "前路太过凶险，请将等级提升至10级");
    // The map is a singleton, so having no parent is what shows that it was not opened.
    EXPECT_FALSE(MengRuJiangHuCWRK::getInstance().parent());
    tapBox("yes_bt");
  }
  level(10);
  // Emptied so that the sound check below can only match what this tap plays.
  app.audio().log.clear();
  ASSERT_TRUE(tapIn(mountain(), "chongwu_bt3"));
  EXPECT_EQ(MengRuJiangHuCWRK::getInstance().parent(), GameGlobals::top.get());
  EXPECT_EQ(MengRuJiangHuCWRK::getInstance().map(), 3);
  EXPECT_TRUE(played("play sound_dj1@0 0.5"));
}

TEST_F(MountainTest, ChildrenInTrainingAndOnlyTheCurrentOneSpeaks) {
  // A constant draw makes the speech choice the same on each run. The default source is put back
  // at the end of the test.
  app.rt().setRandomSource([] { return 0.9; });
  store()["babysInfo"]["1"]["state"] = 4;
  store()["babysInfo"]["2"]["state"] = 4;
  mountain().setState();
  // Both references are kept over the later setState() calls, so the checks see how the same two
  // spots are filled again.
  ChildFigure& a = mountain().figures().spot(0);
  ChildFigure& b = mountain().figures().spot(1);
  EXPECT_EQ(a.baby, 1);
  EXPECT_EQ(b.baby, 2);
  EXPECT_TRUE(a.speak->visible);
  EXPECT_FALSE(b.speak->visible);
  // Spots fill from the front. With child 1 no longer in state 4, child 2 moves from spot 1 to
  // spot 0 and spot 1 is hidden.
  store()["babysInfo"]["1"]["state"] = 1;
  mountain().setState();
  EXPECT_EQ(a.baby, 2) << "a single child in training takes the first spot";
  EXPECT_FALSE(b.mc->visible);
  store()["babysInfo"]["2"]["state"] = 2;
  mountain().setState();
  EXPECT_FALSE(a.mc->visible);
  app.rt().setRandomSource({});
}

TEST_F(MountainTest, BubbleGoesAboveTheSpokenSpot) {
  // The only text sits at [2][1][0][0] and the other lists are empty, so the bubble has nothing
  // else to say.
  GameGlobals::speak_config = Json::parse(R"([[], [], [[], [["扎马步！"], [], [], [], []]]])");
  app.rt().setRandomSource([] { return 0.9; });
  // Child 1 is not in training, so child 2 takes the first spot. It is also made the current
  // child, because only that one speaks.
  store()["babysInfo"]["1"]["state"] = 2;
  store()["babysInfo"]["2"]["state"] = 4;
  store()["info"]["curBaby"] = 2;
  mountain().setState();
  app.rt().setRandomSource({});
  ASSERT_TRUE(tapIn(mountain(), "state_4"));
  EXPECT_EQ(mountain().figures().sayText(), "扎马步！");
  auto* say = rt::findByPath(mountain().background(), "say_mc");
  EXPECT_DOUBLE_EQ(say->x, 676);
  EXPECT_DOUBLE_EQ(say->y, 618);
}

// The sage and his stone exclude each other: tianji 0 shows the stone and 1 the sage, and
// setState() does the switch.
TEST_F(MountainTest, SageOrHisStone) {
  store()["tianji"] = 0;
  mountain().setState();
  EXPECT_FALSE(mc("tianJi")->visible);
  EXPECT_TRUE(mc("tianJiShi")->visible);
  ASSERT_TRUE(tapIn(mountain(), "tianJiShi"));
  EXPECT_EQ(boxText(), "天机老人云游ing\n只在此山中，云深不知处\n请您稍后再来拜访！");
  tapBox("yes_bt");
  store()["tianji"] = 1;
  mountain().setState();  // as a later poll does
  EXPECT_TRUE(mc("tianJi")->visible);
  EXPECT_FALSE(mc("tianJiShi")->visible);
}

TEST_F(MountainTest, SageAsksFirstWhenThereAreTwoChildren) {
  store()["tianji"] = 1;
  mountain().setState();
  ASSERT_TRUE(tapIn(mountain(), "tianJi"));
  EXPECT_EQ(boxText(), "当前少侠[萧青萝]将获得武学");
  // Declining must leave the panel closed and must not count as an answer for later, so the next
  // tap asks again.
  tapBox("no_bt");
  EXPECT_FALSE(TianJi::getInstance().parent());
  ASSERT_TRUE(tapIn(mountain(), "tianJi"));
  tapBox("yes_bt");
  EXPECT_EQ(TianJi::getInstance().parent(), GameGlobals::top.get());
}

TEST_F(MountainTest, SageOpensAtOnceForOneChild) {
  store()["tianji"] = 1;
  // The number of children in the store decides whether the question is asked. With 1 the panel
  // opens without a box.
  store()["info"]["babysNum"] = 1;
  mountain().setState();
  ASSERT_TRUE(tapIn(mountain(), "tianJi"));
  EXPECT_FALSE(boxOpen());
  EXPECT_EQ(TianJi::getInstance().parent(), GameGlobals::top.get());
}

TEST_F(MountainTest, DragsDoNotPressAndTheDoorLeadsHome) {
  level(12);
  // The button is brought into view first, since its stage point is only right for the drag once
  // the room has moved.
  centre(mountain(), *mc("chongwu_bt1"));
  rt::Point p = stagePoint(*mc("chongwu_bt1"));
  // Level 12 is above the pet map limit of 10, so a plain tap would open the map. That it stays
  // closed is due to the 30 pixel movement.
  app.drag(p.x, p.y, p.x + 30, p.y);
  EXPECT_FALSE(MengRuJiangHuCWRK::getInstance().parent());
  app.advance(700);
  app.audio().log.clear();
  ASSERT_TRUE(tapIn(mountain(), "room_bt"));
  EXPECT_EQ(GameGlobals::nowPage, "room");
  EXPECT_TRUE(played("play sound_jrhs@0 0.2"));
}

}  // namespace
}  // namespace scene_test
