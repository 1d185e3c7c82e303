// Scene switching, the three jumps and the app leaving and returning to the foreground.
#include <gtest/gtest.h>

#include "adventures/GuMuTanXian.h"
#include "entry/FangJian.h"
#include "entry/HouShanChangJing.h"
#include "entry/HuaGongFang.h"
#include "entry/YinDao2.h"
#include "entry/YuanZiChangJing.h"
#include "entry/ZhongCaiXiTong.h"
#include "events/ShiJian.h"
#include "events/ShiJianStatus.h"
#include "gevent/GameEvent.h"
#include "pets/MengRuJiangHuCWRK.h"
#include "qingluo_fixture.h"
#include "utils/GameSound.h"

namespace qingluo_test {
namespace {

class SceneTest : public QingLuoTest {
 protected:
  void SetUp() override {
    enterGame();
    answerPoll();
    answerEvent();
    ASSERT_EQ(GameGlobals::nowPage, "room");
  }
  // Gives null for a name not listed, and also for a scene not made yet, such as the mountain
  // before its first visit.
  rt::DisplayObject* scene(const std::string& page) {
    if (page == "room") return main->room.get();
    if (page == "forecourt") return main->forecourt.get();
    if (page == "mountain") return main->mountain.get();
    if (page == "refinRoom") return main->refinRoom.get();
    if (page == "export") return main->export_.get();
    return nullptr;
  }
  // Dispatches on the scene object without a null check, so `from` must name a scene that already
  // exists.
  void ask(const std::string& from, const char* type) { scene(from)->dispatchEvent(GameEvent(type)); }
  // Walks the log back to the newest "play name@" entry and cuts out the name: in "play
  // sound_qybg@" the @ stands at 15, so 10 characters from position 5 remain.
  std::string lastLoop() {
    for (auto it = app.audio().log.rbegin(); it != app.audio().log.rend(); ++it)
      if (it->rfind("play ", 0) == 0) return it->substr(5, it->find('@') - 5);
    return "";
  }
  // Closes the guide step that shows, as the player would.
  void closeGuide() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(YinDao2::getInstance().isShowing());
    ASSERT_TRUE(app.tapObject(rt::child<rt::Sprite>(YinDao2::getInstance().view().get(), "close_mc")));
  }
};

TEST_F(SceneTest, MovesBetweenScenes) {
  struct Move {
    const char* from;
    const char* event;
    const char* to;
    rt::Sprite* layer;
    double x;  // NAN: not set by the show
    const char* music;
  };
  // The rows form one walk: each starts where the row above ended, so they cannot be reordered or
  // removed singly. Room, forecourt and mountain go to the bottom layer at a fixed x, export and
  // refinRoom to the middle one, and refinRoom keeps the room's music.
  const Move moves[] = {
      {"room", GameEvent::GO_TO_Forecourt, "forecourt", GameGlobals::bottom.get(), -498, "sound_qybg"},
      {"forecourt", GameEvent::GO_TO_ROOM, "room", GameGlobals::bottom.get(), -250, "sound_fjbg"},
      {"room", GameEvent::GO_TO_Mountain, "mountain", GameGlobals::bottom.get(), -372, "sound_hsbg"},
      {"mountain", GameEvent::GO_TO_Export, "export", GameGlobals::middle.get(), NAN, "sound_txbg"},
      {"export", GameEvent::GO_TO_Mountain, "mountain", GameGlobals::bottom.get(), -372, "sound_hsbg"},
      {"mountain", GameEvent::GO_TO_ROOM, "room", GameGlobals::bottom.get(), -250, "sound_fjbg"},
      {"room", GameEvent::GO_TO_RefinRoom, "refinRoom", GameGlobals::middle.get(), NAN, "sound_fjbg"},
      {"refinRoom", GameEvent::GO_TO_ROOM, "room", GameGlobals::bottom.get(), -250, "sound_fjbg"},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(std::string(m.from) + " -> " + m.to);
    // Taken before the move. A scene that is left is detached but kept, so this pointer can still
    // be asked for its parent.
    rt::DisplayObject* left = scene(m.from);
    ask(m.from, m.event);
    EXPECT_EQ(GameGlobals::nowPage, m.to);
    EXPECT_EQ(left->parent(), nullptr);
    ASSERT_NE(scene(m.to), nullptr);
    EXPECT_EQ(scene(m.to)->parent(), m.layer);
    // NaN equals nothing, not even itself, so an unset x has to be skipped rather than compared.
    if (!std::isnan(m.x)) EXPECT_DOUBLE_EQ(scene(m.to)->x, m.x);
    EXPECT_EQ(lastLoop(), m.music);
  }
  EXPECT_EQ(main->refinRoom->parent(), nullptr);
  EXPECT_EQ(main->export_->parent(), nullptr);
}

// Moved to -10 and left, the courtyard comes back as the same object at -498. Since it is not
// rebuilt, showing it has to reset its position and start its music again.
TEST_F(SceneTest, ASceneIsMadeOnceAndReshownAtItsStart) {
  ask("room", GameEvent::GO_TO_Forecourt);
  auto* courtyard = main->forecourt.get();
  courtyard->x = -10;
  ask("forecourt", GameEvent::GO_TO_ROOM);
  size_t plays = app.audio().log.size();
  ask("room", GameEvent::GO_TO_Forecourt);
  EXPECT_EQ(main->forecourt.get(), courtyard);
  EXPECT_DOUBLE_EQ(courtyard->x, -498);
  EXPECT_GT(app.audio().log.size(), plays);
  EXPECT_EQ(lastLoop(), "sound_qybg");
}

// The room still exists after it is left and can still send events, but while another page shows
// they are ignored before a mountain is even made.
TEST_F(SceneTest, AnEventFromASceneNotShownMovesNothing) {
  ask("room", GameEvent::GO_TO_Forecourt);
  ask("room", GameEvent::GO_TO_Mountain);
  EXPECT_EQ(GameGlobals::nowPage, "forecourt");
  EXPECT_EQ(main->mountain, nullptr);
}

// goOut leads to the room from forecourt, mountain and refinRoom, resets x when the room already
// shows, and has no effect in export. Each round of the loop relies on the one before having
// returned to the room.
TEST_F(SceneTest, GoOut) {
  main->room->x = -40;
  main->goOut();
  EXPECT_EQ(GameGlobals::nowPage, "room");
  EXPECT_DOUBLE_EQ(main->room->x, -250);
  for (const char* event : {GameEvent::GO_TO_Forecourt, GameEvent::GO_TO_Mountain, GameEvent::GO_TO_RefinRoom}) {
    SCOPED_TRACE(event);
    ask("room", event);
    main->goOut();
    EXPECT_EQ(GameGlobals::nowPage, "room");
  }
  ask("room", GameEvent::GO_TO_Mountain);
  ask("mountain", GameEvent::GO_TO_Export);
  main->goOut();
  EXPECT_EQ(GameGlobals::nowPage, "export");
}

// The page changes at once, with the forecourt at its usual -498. Guide step 18 appears between
// 450 and 550 ms later, by which time x is -40. The panel opens when that step is closed, not with
// the jump itself.
TEST_F(SceneTest, HerbGardenJumpFromTheRefineRoom) {
  ask("room", GameEvent::GO_TO_RefinRoom);
  main->goCaiYuanZi();
  EXPECT_EQ(main->refinRoom->parent(), nullptr);
  EXPECT_EQ(GameGlobals::nowPage, "forecourt");
  EXPECT_DOUBLE_EQ(main->forecourt->x, -498);
  app.advance(450);
  EXPECT_FALSE(YinDao2::getInstance().isShowing());
  app.advance(100);
  EXPECT_DOUBLE_EQ(main->forecourt->x, -40);
  ASSERT_TRUE(YinDao2::getInstance().isShowing());
  EXPECT_EQ(YinDao2::getInstance().step(), 18);
  closeGuide();
  EXPECT_EQ(ZhongCaiXiTong::getInstance().parent(), GameGlobals::top.get());
  EXPECT_TRUE(ZhongCaiXiTong::getInstance().helpShown());
}

// The argument picks the jump: "ChongWu" leads to step 21 and a panel on map 5, while no argument
// leads to step 20 and the way into export.
TEST_F(SceneTest, PetMapJumpFromTheCourtyard) {
  ask("room", GameEvent::GO_TO_Forecourt);
  main->goTanXian("ChongWu");
  EXPECT_EQ(GameGlobals::nowPage, "mountain");
  EXPECT_DOUBLE_EQ(main->mountain->x, -372);
  app.advance(550);
  EXPECT_DOUBLE_EQ(main->mountain->x, 0);
  EXPECT_EQ(YinDao2::getInstance().step(), 21);
  closeGuide();
  EXPECT_EQ(MengRuJiangHuCWRK::getInstance().parent(), GameGlobals::top.get());
  EXPECT_EQ(MengRuJiangHuCWRK::getInstance().map(), 5);
}

// Entering export sets isString to false, and goToMountain2 has to set it back, or the ticks would
// go on passing without a poll.
TEST_F(SceneTest, TombJumpEntersTheTombWhenTheStepCloses) {
  main->goTanXian();
  app.advance(550);
  EXPECT_EQ(YinDao2::getInstance().step(), 20);
  EXPECT_EQ(GameGlobals::nowPage, "mountain");
  closeGuide();
  EXPECT_EQ(GameGlobals::nowPage, "export");
  EXPECT_FALSE(GameGlobals::isString) << "the tomb pauses the poll";
  main->goToMountain2();
  EXPECT_EQ(GameGlobals::nowPage, "mountain");
  EXPECT_TRUE(GameGlobals::isString);
}

// 1000 ms is well past the 550 ms within which the other jumps bring up their guide step, so a
// delayed jump would be noticed too.
TEST_F(SceneTest, JumpsAskedInTheTombDoNothing) {
  ask("room", GameEvent::GO_TO_Mountain);
  ask("mountain", GameEvent::GO_TO_Export);
  main->goCaiYuanZi();
  main->goTanXian("ChongWu");
  app.advance(1000);
  EXPECT_EQ(GameGlobals::nowPage, "export");
  EXPECT_FALSE(YinDao2::getInstance().isShowing());
}

// Showing the forecourt does not offer the visitor by itself. showVisitor does, once a forecourt
// exists and isString is true, and the card's id 1002 is the second entry of nowVisitor.
TEST_F(SceneTest, ShowVisitorOnlyWhilePollingIsAllowed) {
  // The visitor came with the first poll's Event reply; offering it asks the server nothing.
  ASSERT_EQ(sent("Event"), 1u);
  ASSERT_EQ(GameGlobals::nowVisitor, Json::array({1, 1002, 0}));
  ShiJian& card = ShiJian::getInstance();
  main->showVisitor();  // no courtyard yet: nothing to ask
  EXPECT_FALSE(card.isOpen());
  ask("room", GameEvent::GO_TO_Forecourt);
  EXPECT_FALSE(card.isOpen());
  GameGlobals::isString = false;
  main->showVisitor();
  EXPECT_FALSE(card.isOpen()) << "no visitor while the poll is paused";
  GameGlobals::isString = true;
  main->showVisitor();
  ASSERT_TRUE(card.isOpen());
  EXPECT_EQ(card.kind(), shijian::kind::Visitor);
  EXPECT_EQ(rt::jget(card.yardCardArgs(), "id"), 1002);
  EXPECT_EQ(sent("Event"), 1u);
  EXPECT_EQ(http().count("Event"), 0u);
}

// `order` is the stored order id, empty for none, and `verify` tells whether the return must send
// QuickPayVerifyPay.
struct ForegroundCase {
  bool ios;
  std::string order;
  bool verify;
};

class ForegroundTest : public SceneTest, public ::testing::WithParamInterface<ForegroundCase> {};

TEST_P(ForegroundTest, LeavingAndReturning) {
  const ForegroundCase& c = GetParam();
  GameGlobals::isIOS = c.ios;
  store()["orderID"] = c.order;
  // Signing in has already used the SDK and the server, so only what comes after these two marks
  // is judged.
  size_t firstCall = sdk().calls.size();
  size_t verifies = sent("QuickPayVerifyPay");
  app.rt().setActive(false);
  EXPECT_TRUE(GameSound::isStop);
  app.rt().setActive(true);
  std::vector<std::string> codes;
  for (size_t i = firstCall; i < sdk().calls.size(); ++i) codes.push_back(sdk().calls[i].arg(0));
  // onStop belongs to leaving and the other three to the return; the comparison fixes their order
  // as well as their number.
  EXPECT_EQ(codes, (std::vector<std::string>{"onStop", "onRestart", "onStart", "onResume"}));
  EXPECT_EQ(sent("QuickPayVerifyPay") - verifies, c.verify ? 1u : 0u);
  EXPECT_FALSE(GameSound::isStop);
  // A second return without leaving reports nothing.
  size_t after = sdk().calls.size();
  app.rt().setActive(true);
  EXPECT_EQ(sdk().calls.size(), after);
}

// On iOS the return leaves the stored order Q9 alone; that build confirms a stored order at
// sign-in instead.
INSTANTIATE_TEST_SUITE_P(Builds, ForegroundTest,
                         ::testing::Values(ForegroundCase{false, "Q9", true}, ForegroundCase{false, "", false},
                                           ForegroundCase{true, "Q9", false}));

// Runs without enterGame, so main is on the stage while its SDK bridge is still closed, and none
// of the codes from onStop to onResume may be sent.
TEST_F(QingLuoTest, BeforeTheBridgeOpensTheForegroundOnlyMovesTheMusic) {
  main = QingLuo::create();
  app.stage().addChild(main);
  app.rt().setActive(false);
  app.rt().setActive(true);
  EXPECT_TRUE(sdk().calls.empty());
}

}  // namespace
}  // namespace qingluo_test
