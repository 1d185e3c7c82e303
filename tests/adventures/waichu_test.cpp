// The dice-board outing through the harness: the board's rules (hops, camera, position
// codes), the award and profit texts, and whole turns on the manual clock: the die, the
// hops, the countdown into the replay, the award pause, the roll lock, the lap's end,
// properties and a castle taken.
#include "adventures/WaiChu.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "adventures/SSFEL.h"

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;
using testing_support::tishi;

// Prefix for the outing's own clip; message box paths come from tishi() instead.
const std::string kView = "top/WaiChu/CMYW_MC/";

// Fills the shared config that the screen and the static text functions read. Ids in walk_map are
// position codes, so 1012 is square 12 of map 1. Rows 1005, 1012 and 2005 carry a business rule,
// and 1012 is also the castle. "50_10" means that 50 buys 10 stamina. Tests without the fixture
// have to call this themselves before asking for an item's name.
void tables() {
  GameGlobals::config["task"] = Json::parse(R"([
    {"id": 1, "lv": 1, "name": "送信", "desc": "送到第12格", "award": "coin_800"},
    {"id": 2, "lv": 3, "name": "除害", "desc": "除掉恶霸", "award": "attr:wexp_300"}])");
  GameGlobals::config["walk_map"] = Json::parse(R"([
    {"id": 1005, "map": 1, "rule": "business_1", "desc": "", "desc_img": 2, "castle_name": ""},
    {"id": 1012, "map": 1, "rule": "business_2", "desc": "", "desc_img": 3, "castle_name": "青石城"},
    {"id": 1040, "map": 1, "rule": "", "desc": "路遇高人指点，", "desc_img": 0, "castle_name": ""},
    {"id": 2005, "map": 2, "rule": "business_1", "desc": "", "desc_img": 2, "castle_name": ""}])");
  GameGlobals::config["walk_map_conf"] = Json::parse(R"([{"key": "map_name", "value": "青萝镇,落霞谷"}])");
  GameGlobals::config["base"] = Json::parse(R"([{"key": "map_buy_power", "value": "50_10"},
    {"key": "task_refresh_coin", "value": "500"}, {"key": "task_entrust_coin", "value": "3000"}])");
  GameGlobals::itemInfo = Json::parse(R"([{"id": 5001, "name": "古墓令"}])");
}

// The map number is derived from the position, 1012 / 1000 = 1, so the two cannot disagree. Every
// record owns square 5 on map 1 at level 2 and on map 2 at level 1, which shows whether the screen
// draws the properties of the right map. An empty capture means that no castle is held.
Json mapRecord(long long pos, long long power = 10) {
  return {{"map", pos / 1000}, {"pos", pos}, {"power", power}, {"buy_num", 0},
          {"boss_task", {{"1", {{"prestige", 80}, {"cur", 4}}}}},
          {"buy_pos", {{"1005", {{"pos", 1005}, {"lv", 2}}}, {"2005", {{"pos", 2005}, {"lv", 1}}}}},
          {"capture", Json::object()}};
}
// The init reply. The task is found by the id inside its entry, 2, and not by the key "9"; an
// empty list stands for no task. A castle of 0 means none, otherwise it is the castle's position
// code.
Json opening(long long pos, bool task = true, long long castle = 0) {
  return {{"map", mapRecord(pos)},
          {"task", task ? Json{{"9", {{"id", 2}}}} : Json::array()},
          {"down_buy_num", 4},
          {"capture_pos_id", castle},
          {"capture_pos_award", {{"coin", 360}}},
          {"capture_pos_tax", 1.5},
          {"posCaptureList", Json::array()}};
}
// The player wins by default, as win equals user1's id and the session id. Passing another id
// makes the fight a loss.
Json battle(const std::string& name, const std::string& win = "10001") {
  return {{"user1", {{"id", "10001"}, {"name", "小虎"}}}, {"user2", {{"id", 1}, {"name", name}}}, {"win", win},
          {"pk", Json::array()}};
}

// Tests act as the server through app.http() and move time through app.advance(). Since the screen
// is a singleton, a test may call open() again to start from a new record.
class Outing : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    tables();
    QingLuo::data = std::make_shared<LocalData>();
    Json& d = QingLuo::data->data;
    // Sex 2 selects the figure's second frame, which the opening test checks.
    d["playerInfo"] = {{"sex", 2}, {"nickname", "小虎"}};
    d["info"] = {{"curBaby", "1"}};
    HttpQQ::setSession("tok", "10001", "1");
    app.rt().setRandomSource([] { return 0.5; });
  }
  void TearDown() override { QingLuo::data.reset(); }
  WaiChu& screen() { return WaiChu::getInstance(); }
  DiceBoard& board() { return screen().board(); }
  rt::DisplayObject* at(const std::string& path) { return app.find(kView + path); }
  bool shown(const std::string& path) { return TestApp::shown(at(path)); }
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(at(path))->text(); }
  // Like text(), this casts without a check, so the path must name a movie clip that exists.
  int frame(const std::string& path) { return static_cast<rt::MovieClip*>(at(path))->currentFrame(); }
  void open(const Json& init) {
    screen().show(top());
    ASSERT_TRUE(app.http().ok("MapInit", init));
  }
  // Answers the walk at once but leaves the clock alone, so each test decides how far into the
  // turn it looks: 600 ms for the die, then 300 for each hop.
  void roll(const Json& walk) {
    ASSERT_TRUE(app.tap(kView + "bottom_mc/shai_mc"));
    ASSERT_TRUE(app.http().ok("MapWalk", walk));
  }
  // Ends the fight as the player would. The board goes on from the CLOSE event within this call,
  // so its results can be checked directly afterwards.
  void endReplay() {
    PiKi::getInstance().removeFromParent();
    GameEvent ev(GameEvent::CLOSE);
    PiKi::getInstance().dispatchEvent(ev);
  }
  double figureX() { return board().figure().x; }
  double squareX(int n) { return board().square(n)->x; }
  double squareY(int n) { return board().square(n)->y; }
};

// ===================== the rules =====================

TEST(OutingRules, HopsNeverPassTheLastSquare) {
  struct Case { int counter, face, hops; };
  // The hops are the smaller of the face and the squares left up to 55: from 53 a six gives 2, and
  // from 55 any face gives 0.
  for (const Case& c : {Case{0, 6, 6}, Case{53, 6, 2}, Case{55, 6, 0}, Case{55, 1, 0}, Case{50, 5, 5}, Case{49, 6, 6}}) {
    EXPECT_EQ(DiceBoard::hopsFor(c.counter, c.face), c.hops) << c.counter << "+" << c.face;
  }
}

// The board is placed at 284 minus the figure's y and then held between two stops. 700 gives -416,
// inside the range; 1740 would give -1456 and stops at -980; -100 would give 384 and stops at 315.
// A gap of 100 draws each stop in by half of it, to -930 and 265.
TEST(OutingRules, CameraHoldsTheFigureWithinTheBoard) {
  struct Case { double figureY, gap, boardY; };
  for (const Case& c : {Case{1740, 0, -980},  // low on the board: the board stops at its foot
                        Case{700, 0, -416},   // in between: the figure holds at 284
                        Case{-100, 0, 315},   // past the top: the board stops at its top
                        Case{1740, 100, -930}, Case{-100, 100, 265}, Case{700, 100, -416}}) {
    EXPECT_DOUBLE_EQ(DiceBoard::cameraY(c.figureY, c.gap), c.boardY) << c.figureY << " gap " << c.gap;
  }
}

// Both dice boards, the outing's and the bounty hunt's, at a standard, a tall and a tablet
// screen: the bottom bar (120 high; the die's hint above it is no part of it) ends on the
// usable area's lower edge, the figure on the start square stands clear above it, and
// the board covers the shown area wherever the camera or a drag leaves it.
TEST(OutingRules, BothBoardsFitTheScreen) {
  struct Board {
    const char* name;
    const char* bar;  // from the screen's root
    // Held as functions and not as references, so that the singletons are first asked for inside
    // the loop, after the app, the symbols and the layers of that screen size are set up.
    std::function<rt::DisplayObject&()> screen;
    std::function<DiceBoard&()> board;
  };
  const Board boards[] = {
      {"outing", "CMYW_MC/bottom_mc", []() -> rt::DisplayObject& { return WaiChu::getInstance(); },
       []() -> DiceBoard& { return WaiChu::getInstance().board(); }},
      {"bounty hunt", "SSFEL_MC/bottom_mc", []() -> rt::DisplayObject& { return SSFEL::getInstance(); },
       []() -> DiceBoard& { return SSFEL::getInstance().board(); }},
  };
  for (auto [w, h] : {std::pair{640, 960}, std::pair{1080, 2160}, std::pair{1536, 2048}}) {
    for (const Board& b : boards) {
      SCOPED_TRACE(testing::Message() << b.name << " at " << w << "x" << h);
      TestApp app(w, h);
      testing_support::loadUiSymbols();
      testing_support::addLayers();
      testing_support::fitLayoutToScreen();
      tables();
      const ScreenFit f = ScreenFit::of(w, h);
      rt::DisplayObject& screen = b.screen();
      GameGlobals::top->addChild(screen.ptr());
      DiceBoard& board = b.board();
      const double barTop = app.find(b.bar, &screen)->y;
      // 120 is the height of the bar. Where myScale is above 1.8 the bar is expected 30 lower than
      // the usable area's edge.
      EXPECT_DOUBLE_EQ(barTop + 120, f.bottomY + (f.myScale > 1.8 ? 30 : 0));
      board.placeOn(0);
      EXPECT_LE(board.figure().getBounds(nullptr).bottom(), barTop);
      EXPECT_LE(board.square(0)->getBounds(nullptr).bottom(), barTop);
      // Takes the device's full rectangle back into stage units, so that strips outside the fitted
      // layout are part of the area to cover.
      const rt::Rect shownArea = app.stage().fitMatrix().inverted().applyRect({0, 0, double(w), double(h)});
      // Figure positions this extreme push the camera to its two stops. If the board covers the
      // area at both, it covers it at each position between them.
      for (double y : {DiceBoard::cameraY(-1e6, f.gapHeight), DiceBoard::cameraY(1e6, f.gapHeight)}) {
        board.board().y = y;
        const rt::Rect drawn = board.board().getBounds(nullptr);
        EXPECT_LE(drawn.y, shownArea.y) << "board at " << y;
        EXPECT_GE(drawn.bottom(), shownArea.bottom()) << "board at " << y;
      }
      // The screen outlives this round's TestApp, so it leaves the stage before that app is
      // destroyed.
      screen.removeFromParent();
    }
  }
}

TEST(OutingRules, PositionCodes) {
  // A valid code has a map from 1 to 9 and a square from 0 to 55. 9055 is the highest, while 1056
  // and 1100 fail on the square and 999 and 10000 on the map.
  struct Case { long long code; bool valid; int map, square; bool start; };
  for (const Case& c : {Case{1023, true, 1, 23, false}, Case{9055, true, 9, 55, false}, Case{2000, true, 2, 0, true},
                        Case{1056, false, 1, 56, false}, Case{999, false, 0, 99, false}, Case{10000, false, 10, 0, true},
                        Case{1100, false, 1, 0, false}, Case{-1000, false, -1, 0, true}}) {
    EXPECT_EQ(DiceBoard::validCode(c.code), c.valid) << c.code;
    // For invalid codes the other columns are not compared, so their values in the table carry no
    // meaning.
    if (c.valid) {
      EXPECT_EQ(DiceBoard::mapOf(c.code), c.map) << c.code;
      EXPECT_EQ(DiceBoard::squareOf(c.code), c.square) << c.code;
      EXPECT_EQ(DiceBoard::isStart(c.code), c.start) << c.code;
    }
  }
}

// The percentage is the rate less 1, times 100. Halves go up and not away from zero: 0.875 gives
// -12.5 and so -12, 1.125 gives 12.5 and so 13. Both rates are exact in binary, so these are true
// halves.
TEST(OutingRules, ProfitRoundsHalvesUpward) {
  struct Case { double rate; long long percent; };
  for (const Case& c : {Case{0.875, -12}, Case{1.125, 13}, Case{1.25, 25}, Case{0.9, -10}, Case{1, 0}}) {
    EXPECT_EQ(WaiChu::profit(c.rate), c.percent) << c.rate;
  }
}

// A step is 0.5 in the given direction, held within 0 to 5: from 4.5 up gives 5, and from 5 up
// stays at 5.
TEST(OutingRules, TaxStepsStayWithinZeroAndFive) {
  struct Case { double from; int dir; double to; };
  for (const Case& c : {Case{4.5, 1, 5}, Case{5, 1, 5}, Case{0, -1, 0}, Case{0.5, -1, 0}, Case{1, 1, 1.5}, Case{1.5, -1, 1}}) {
    EXPECT_DOUBLE_EQ(WaiChu::stepTax(c.from, c.dir), c.to) << c.from << " " << c.dir;
  }
  // The form in which a rate is shown and sent: whole values carry no decimal part.
  EXPECT_EQ(rt::numText(WaiChu::stepTax(1, 1)), "1.5");
  EXPECT_EQ(rt::numText(WaiChu::stepTax(0.5, 1)), "1");
}

// The amount follows the underscore. What stands before it is a plain kind, a kind after "attr:",
// a rank after "fid:", an item id after "equipFragment:" or a bare item id. Both item forms take
// the name from itemInfo, which is why tables() comes first.
TEST(OutingRules, TaskAwardTexts) {
  tables();
  struct Case { const char* award; std::string text; };
  for (const Case& c : {Case{"coin_800", "铜钱+800"}, Case{"attr:hp_5", "体+5"}, Case{"attr:wexp_300", "修为值+300"},
                        Case{"attr:inner_20", "内力值+20"}, Case{"fid:3_2", GameGlobals::returnDX(3) + "阶残卷+2"},
                        Case{"speed_4", "出游体力+4"}, Case{"power_6", "挂机体力+6"}, Case{"integral_9", "历练值+9"},
                        Case{"equipFragment:5001_1", "古墓令+1"}, Case{"5001_3", "古墓令+3"}}) {
    EXPECT_EQ(WaiChu::taskAwardText(c.award), c.text) << c.award;
  }
}

TEST(OutingRules, WalkAwardTextsAndStripSentences) {
  tables();
  // The sign is part of the text: a loss brings its own minus, a gain gets a plus, and zero gets
  // neither.
  const Json loss = {{"award", "coin"}, {"num", -50}};
  const Json snake = {{"award", "hp"}, {"num", -3}};
  const Json gain = {{"award", "vim"}, {"num", 2}};
  const Json none = {{"award", "coin"}, {"num", 0}};
  EXPECT_EQ(WaiChu::awardText(loss), "铜钱-50");
  EXPECT_EQ(WaiChu::awardText(none), "铜钱0");
  EXPECT_EQ(WaiChu::awardText(Json{{"award", "item"}, {"id", 5001}, {"num", 1}}), "古墓令+1");
  // A description from the map table wins over the stock sentences. Without one, the sign of the
  // amount and the fight flag choose the sentence. A loss of hp has its own sentence even with a
  // fight, and zero is told as a gain.
  struct Case { std::string desc; Json award; bool fight; std::string sentence; };
  for (const Case& c : {Case{"路遇高人指点，", gain, false, "路遇高人指点，历练体力+2"},
                        Case{"", loss, true, "学艺不精,遇上强人,被打成猪头,失去铜钱-50"},
                        Case{"", loss, false, "闹市闲逛，被人撞了一下，失去,铜钱-50"},
                        Case{"", snake, true, "为毒蛇所伤，痛苦难当,体-3"},
                        Case{"", gain, true, "击败拦路的强盗，获得历练体力+2"},
                        Case{"", none, false, "鸿运当头，拾到铜钱0"}}) {
    EXPECT_EQ(WaiChu::stripSentence(c.desc, c.award, c.fight), c.sentence);
  }
}

// ===================== turns =====================

TEST_F(Outing, OpeningDrawsTheBoardAndTheTask) {
  open(opening(1003));
  EXPECT_FALSE(GameGlobals::isString);
  EXPECT_EQ(text("get_task_mc/name_txt"), "青萝镇");
  EXPECT_EQ(text("get_task_mc/task_txt"), "[除害]除掉恶霸");
  EXPECT_EQ(text("get_task_mc/award_mc/txt"), "修为值+300");
  EXPECT_FALSE(shown("get_task_mc/accept_bt"));
  EXPECT_EQ(text("get_task_mc/sw_txt"), "80");
  // The 4 is the record's cur; the 30 is not part of the record.
  EXPECT_EQ(text("get_task_mc/exp_txt"), "4/30");
  EXPECT_EQ(text("get_task_mc/my_castle_txt"), "无");
  EXPECT_EQ(board().counter(), 3);
  // Frame 2 follows from the player's sex in SetUp.
  EXPECT_EQ(board().figure().currentFrame(), 2);
  // An owned property of the drawn map, a free one, and none for another map's entry.
  EXPECT_EQ(text("play_mc/kang5/buy_mc/txt"), "LV2");
  // An owned square shows the frame given by desc_img in its table row, 2 for 1005 and 3 for 1012.
  // A free one that can be bought shows frame 1, and a square without a row, such as 20, shows no
  // ground at all.
  EXPECT_EQ(frame("play_mc/kang5/di"), 2);
  EXPECT_TRUE(shown("play_mc/kang12/di"));
  EXPECT_FALSE(shown("play_mc/kang12/buy_mc"));
  EXPECT_EQ(frame("play_mc/kang12/di"), 1);
  EXPECT_FALSE(shown("play_mc/kang20/di"));
}

TEST_F(Outing, ThePollWaitsWhileOpenAndLeavingWithoutAWalkReloadsNothing) {
  // Starts as true so that the change to false is the screen's doing; leaving has to set it back.
  GameGlobals::isString = true;
  open(opening(1003));
  EXPECT_FALSE(GameGlobals::isString);
  ASSERT_TRUE(app.tap(kView + "back_bt"));
  EXPECT_FALSE(screen().isOpen());
  EXPECT_TRUE(GameGlobals::isString);
  EXPECT_EQ(appShell.count("loadUserInfo"), 0u);
}

TEST_F(Outing, ATurnFliesHopsCountsDownReplaysAndPauses) {
  open(opening(1000));
  // The stamina in the reply, 9 against 10 at the opening, is shown at once and does not wait for
  // the hops.
  Json walk = {{"walk_num", 3}, {"map", mapRecord(1003, 9)}, {"award", {{"award", "coin"}, {"num", -50}}},
               {"pk", battle("拦路强盗")}, {"capture", Json::array()}};
  roll(walk);
  EXPECT_EQ(text("bottom_mc/ti_txt"), "9");
  EXPECT_FALSE(shown("bottom_mc/zs_mc"));
  // 599 and then 2 more ms lie on either side of the 600 at which the die comes to rest; for this
  // walk of 3 it rests on frame 13.
  app.advance(599);
  EXPECT_NE(frame("bottom_mc/shai_mc/dice_"), 13);
  app.advance(2);
  EXPECT_EQ(frame("bottom_mc/shai_mc/dice_"), 13);
  // About 1210 ms into the turn the third hop is still under way, so the countdown must not have
  // begun.
  app.advance(300 * 2 + 10);
  EXPECT_FALSE(board().pkPanel().visible);
  app.advance(300 + 100);  // the last hop, each starting on the frame after the one before
  EXPECT_DOUBLE_EQ(figureX(), squareX(3));
  EXPECT_TRUE(board().pkPanel().visible);
  EXPECT_EQ(text("pkMc/name_mc/txt"), "你在半路上遇到了拦路强盗");
  EXPECT_EQ(text("pkMc/pk_bt/time_txt"), "3");
  // The back button is refused during the countdown and the replay.
  ASSERT_TRUE(app.tap(kView + "back_bt"));
  EXPECT_TRUE(screen().isOpen());
  // The countdown goes down by one each second: 3 at the start, 1 after two seconds, and the
  // replay opens after the third.
  app.advance(2000);
  EXPECT_EQ(text("pkMc/pk_bt/time_txt"), "1");
  EXPECT_FALSE(PiKi::getInstance().parent());
  app.advance(1000);
  ASSERT_TRUE(PiKi::getInstance().parent());
  endReplay();
  EXPECT_FALSE(board().pkPanel().visible);
  EXPECT_TRUE(shown("award_mc"));
  EXPECT_EQ(text("award_mc/txt"), "学艺不精,遇上强人,被打成猪头,失去铜钱-50");
  // The award pause ends the turn 1500 ms after the replay: still locked at 1400, free at 1600.
  // The die is then back on frame 1 and its hint is shown again.
  app.advance(1400);
  EXPECT_TRUE(board().locked());
  app.advance(200);
  EXPECT_FALSE(board().locked());
  EXPECT_TRUE(shown("bottom_mc/zs_mc"));
  EXPECT_EQ(frame("bottom_mc/shai_mc/dice_"), 1);
  // The award strip is checked later than the lock, because its going away is not what frees the
  // board.
  app.advance(1000);
  EXPECT_FALSE(shown("award_mc"));
  // Leaving after a walk reloads the account.
  ASSERT_TRUE(app.tap(kView + "back_bt"));
  EXPECT_FALSE(screen().isOpen());
  EXPECT_TRUE(GameGlobals::isString);
  EXPECT_EQ(appShell.calls.back(), "loadUserInfo");
}

TEST_F(Outing, TheLockHoldsWhileTheWalkIsPendingAndFallsWithItsRefusal) {
  open(opening(1000));
  ASSERT_TRUE(app.tap(kView + "bottom_mc/shai_mc"));
  // count looks at requests still waiting for an answer, sentCount at every one sent so far. That
  // is why the end of this test asks sentCount for 2.
  EXPECT_EQ(app.http().count("MapWalk"), 1u);
  app.advance(7000);  // past the 6 s of old, within the 15 s time-out
  EXPECT_TRUE(board().locked());
  screen().clickBack();
  EXPECT_TRUE(screen().isOpen());
  ASSERT_TRUE(app.http().refuse("MapWalk", 1, "err_power"));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // Confirming the refusal frees the board, and the next tap on the die sends a new request.
  EXPECT_FALSE(board().locked());
  ASSERT_TRUE(app.tap(kView + "bottom_mc/shai_mc"));
  EXPECT_EQ(app.http().sentCount("MapWalk"), 2u);
}

// A time-out is not a refusal. The walk is still wanted, so the lock stays on while the box offers
// to send again, and after that exactly one request is waiting.
TEST_F(Outing, ATimedOutWalkKeepsTheLockThroughItsResend) {
  open(opening(1000));
  ASSERT_TRUE(app.tap(kView + "bottom_mc/shai_mc"));
  ASSERT_TRUE(app.http().fail("MapWalk"));
  EXPECT_TRUE(board().locked());
  ASSERT_TRUE(app.tap(tishi("yes_bt")));  // send again
  EXPECT_EQ(app.http().count("MapWalk"), 1u);
  EXPECT_TRUE(board().locked());
}

TEST_F(Outing, ADieTapWithoutTaskOrStaminaSendsNothing) {
  // The task is checked at the die before anything is sent: without one, the tap only brings the
  // message that asks for a task.
  open(opening(1000, false));
  EXPECT_TRUE(shown("get_task_mc/accept_bt"));
  EXPECT_EQ(text("get_task_mc/task_txt"), "任务:当前还没有任务,赶快去领取任务吧！");
  ASSERT_TRUE(app.tap(kView + "bottom_mc/shai_mc"));
  EXPECT_NE(TiShi::getInstance().text().find("接受任务"), std::string::npos);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  Json spent = opening(1000);
  // With a task but no stamina, the same tap opens the purchase panel instead, again without a
  // request or a lock.
  spent["map"]["power"] = 0;
  open(spent);
  ASSERT_TRUE(app.tap(kView + "bottom_mc/shai_mc"));
  EXPECT_TRUE(shown("buyPowerMc"));
  EXPECT_EQ(app.http().sentCount("MapWalk"), 0u);
  EXPECT_FALSE(board().locked());
}

TEST_F(Outing, FiguresStopAtTheLastSquareAndBadFacesPlaceDirectly) {
  struct Case { long long from; int face; long long to; int square; };
  // The first two cases stop at 55 after two hops and after none. Faces 9 and 0 are not on a die,
  // so the figure is placed on the square in the reply, 14 and 13, and the face is not counted
  // out.
  for (const Case& c : {Case{1053, 6, 1055, 55}, Case{1055, 4, 1055, 55}, Case{1010, 9, 1014, 14}, Case{1010, 0, 1013, 13}}) {
    open(opening(c.from));
    roll({{"walk_num", c.face}, {"map", mapRecord(c.to)}, {"award", Json::array()}, {"pk", Json::array()}});
    // Long enough for six hops, the longest walk, so that one wait serves all four cases.
    app.advance(600 + 300 * 6 + 100);
    EXPECT_EQ(board().counter(), c.square) << c.from << "+" << c.face;
    EXPECT_DOUBLE_EQ(figureX(), squareX(c.square)) << c.from << "+" << c.face;
    EXPECT_FALSE(board().locked());
    // A case may end with a question on the screen. It is declined so that it does not cover the
    // next round.
    if (TiShi::getInstance().isOpen()) { ASSERT_TRUE(app.tap(tishi("no_bt"))); }
  }
}

TEST_F(Outing, AReplyOffTheMapsMovesNothing) {
  open(opening(1010));
  const double x = figureX();
  // Square 77 lies past 55, so the code is invalid. Neither the figure nor the counter moves, even
  // with a face of 3, but the turn still ends and the lock falls.
  roll({{"walk_num", 3}, {"map", mapRecord(1077)}, {"award", Json::array()}, {"pk", Json::array()}});
  app.advance(3000);
  EXPECT_DOUBLE_EQ(figureX(), x);
  EXPECT_EQ(board().counter(), 10);
  EXPECT_FALSE(board().locked());
}

TEST_F(Outing, TheLapsEndAsksToEntrustAndTheNextWalkHopsFromSquareOne) {
  open(opening(1053));
  // From 53 the figure can hop only to 55, while the reply already stands at 1000. The counter
  // takes the reply's square, 0, and the figure is placed there a little later.
  roll({{"walk_num", 3}, {"map", mapRecord(1000)}, {"award", Json::array()}, {"pk", Json::array()}});
  app.advance(600 + 900 + 50);
  EXPECT_EQ(board().counter(), 0);
  // The 3000 comes from task_entrust_coin in the config.
  EXPECT_NE(TiShi::getInstance().text().find("您已达到终点，任务还没有完成，是否花费3000铜钱委托他人"), std::string::npos);
  app.advance(1000);
  EXPECT_DOUBLE_EQ(figureX(), squareX(0));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_NE(app.http().find("TaskEntrust"), nullptr);
  // Accepting sends finish as "1". An award in the reply means that the task was done, and the
  // board then holds no task.
  EXPECT_EQ(app.http().find("TaskEntrust")->field("finish"), "1");
  ASSERT_TRUE(app.http().ok("TaskEntrust", {{"award", {{"award", "coin"}, {"num", 1500}}}}));
  EXPECT_EQ(TiShi::getInstance().text(), "恭喜,委托人不负所托,帮你完成了任务，获得奖励铜钱+1500");
  EXPECT_FALSE(screen().hasTask());
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_EQ(app.http().count("MapInit"), 0u);  // the same map: nothing to reload
}

TEST_F(Outing, AWalkOntoAnotherMapReloadsItAfterThePrompt) {
  open(opening(1053));
  roll({{"walk_num", 3}, {"map", mapRecord(2000)}, {"award", Json::array()}, {"pk", Json::array()}});
  app.advance(600 + 900 + 50);
  EXPECT_NE(TiShi::getInstance().text().find("您即将离开该地图"), std::string::npos);
  // The new square belongs to a map not yet drawn, so the figure waits on 55 and the reload waits
  // for the answer to the prompt.
  EXPECT_DOUBLE_EQ(figureX(), squareX(55));  // the figure stays where it stopped
  EXPECT_EQ(app.http().count("MapInit"), 0u);
  // Declining sends TaskEntrust too. Its empty award is told as a failed task, and the reload of
  // the map goes out without that message being confirmed.
  ASSERT_TRUE(app.tap(tishi("no_bt")));
  ASSERT_TRUE(app.http().ok("TaskEntrust", {{"award", Json::array()}}));
  EXPECT_EQ(TiShi::getInstance().text(), "很遗憾,任务失败,请再接再励哦！");
  ASSERT_TRUE(app.http().ok("MapInit", opening(2000, false)));
  EXPECT_EQ(text("get_task_mc/name_txt"), "落霞谷");
  // Level 1 is the entry of 2005; level 2 would be the one for square 5 of the map just left.
  EXPECT_EQ(text("play_mc/kang5/buy_mc/txt"), "LV1");
}

TEST_F(Outing, ABossAwardSlidesInAndALostChallengeSaysSo) {
  open(opening(1000));
  // The challenge has its own fight and award inside bossTask, apart from the walk's pk and award,
  // which are empty here. Its award therefore shows in the boss panel and not in the strip.
  roll({{"walk_num", 2}, {"map", mapRecord(1002)}, {"award", Json::array()}, {"pk", Json::array()},
        {"bossTask", {{"pk", battle("山寨头领")}, {"award", {{"award", "item"}, {"id", 5001}, {"num", 1}}}}}});
  app.advance(600 + 600 + 50);
  EXPECT_EQ(text("pkMc/name_mc/txt"), "你即将开始挑战当前场景npc山寨头领");
  ASSERT_TRUE(app.tap(kView + "pkMc/pk_bt"));  // a tap starts it at once
  ASSERT_TRUE(PiKi::getInstance().parent());
  endReplay();
  EXPECT_TRUE(shown("boss_award_mc"));
  EXPECT_EQ(text("boss_award_mc/txt"), "古墓令+1");
  EXPECT_FALSE(shown("award_mc"));
  // Lets the award pause pass, so that the die can be tapped again below.
  app.advance(1600);
  ASSERT_TRUE(app.tap(kView + "boss_award_mc/close"));
  EXPECT_FALSE(shown("boss_award_mc"));

  roll({{"walk_num", 1}, {"map", mapRecord(1003)}, {"award", Json::array()}, {"pk", Json::array()},
        {"bossTask", {{"pk", battle("山寨头领", "1")}, {"award", Json::array()}}}});
  // This time nobody taps the fight button, so the full 3000 ms of the countdown have to pass
  // after the die and the one hop.
  app.advance(600 + 300 + 50 + 3000);
  endReplay();
  EXPECT_EQ(TiShi::getInstance().text(), "挑战npc失败");
  // Free at once, without moving the clock: a lost challenge with an empty award brings no pause.
  EXPECT_FALSE(board().locked());
}

TEST_F(Outing, PropertiesAreBoughtRaisedAndSold) {
  open(opening(1010));
  // No capture and a square with a business rule lead to the property panel. Nobody owns 1012 yet,
  // so it shows the part for buying, with the price from the reply.
  Json walk = {{"walk_num", 2}, {"map", mapRecord(1012)}, {"award", Json::array()}, {"pk", Json::array()},
               {"capture", Json::array()}, {"pos_lv", 0}, {"buy_price", 900}, {"sell_price", 800}, {"rate", 1.125}};
  roll(walk);
  app.advance(600 + 600 + 50);
  ASSERT_TRUE(shown("buyMapMc/buy_mc"));
  EXPECT_FALSE(shown("buyMapMc/sell_mc"));
  EXPECT_EQ(text("buyMapMc/buy_mc/txt"), "900");
  ASSERT_TRUE(app.tap(kView + "buyMapMc/buy_mc/buy_bt"));
  EXPECT_EQ(app.http().find("MapBusiness")->field("act"), "buy");
  EXPECT_EQ(app.http().find("MapBusiness")->field("pos"), "1012");
  // The board draws ownership from the map in the reply, so the entry for 1012 has to be in it for
  // the level and the frame to change.
  Json bought = mapRecord(1012);
  bought["buy_pos"]["1012"] = {{"pos", 1012}, {"lv", 1}};
  ASSERT_TRUE(app.http().ok("MapBusiness", {{"type", "buy"}, {"map", bought}}));
  EXPECT_EQ(TiShi::getInstance().text(), "购买地皮成功！");
  EXPECT_FALSE(shown("buyMapMc"));
  EXPECT_EQ(text("play_mc/kang12/buy_mc/txt"), "LV1");
  EXPECT_EQ(frame("play_mc/kang12/di"), 3);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));

  // Landing on it again: the sale part, a raise, a sale.
  walk["map"] = mapRecord(1012);
  // A walk of 0 keeps the figure on 1012, so 700 ms, the die and a little more, are enough. This
  // reply's map does not list 1012 and its pos_lv is still 0; that the sale part shows comes from
  // the purchase the screen has kept.
  walk["walk_num"] = 0;
  roll(walk);
  app.advance(700);
  ASSERT_TRUE(shown("buyMapMc/sell_mc"));
  // 1.125 is a gain of 12.5 percent, rounded up to 13.
  EXPECT_EQ(text("buyMapMc/sell_mc/win_txt"), "获利: 13%");
  ASSERT_TRUE(app.tap(kView + "buyMapMc/sell_mc/buy_bt"));
  bought["buy_pos"]["1012"]["lv"] = 2;
  ASSERT_TRUE(app.http().ok("MapBusiness", {{"type", "up"}, {"map", bought}}));
  // After a raise the mark reads "Lv2", while a purchase or a redraw writes "LV"; the comparison
  // is case-sensitive.
  EXPECT_EQ(text("play_mc/kang12/buy_mc/txt"), "Lv2");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  roll(walk);
  app.advance(700);
  ASSERT_TRUE(app.tap(kView + "buyMapMc/sell_mc/sell_bt"));
  // The map in this reply no longer has 1012, so the mark goes and the ground returns to frame 1.
  ASSERT_TRUE(app.http().ok("MapBusiness", {{"type", "sell"}, {"map", mapRecord(1012)}, {"coin", 800}}));
  EXPECT_EQ(TiShi::getInstance().text(), "成功售出产业，大赚一把，获得铜钱800");
  EXPECT_FALSE(shown("play_mc/kang12/buy_mc"));
  EXPECT_EQ(frame("play_mc/kang12/di"), 1);
}

TEST_F(Outing, AWonCaptureSetsTheTaxAndRedrawsTheMap) {
  open(opening(1010));
  // cInfo in the capture makes the landing open the castle panel. is_npc of 1 adds the tag after
  // the holder's name, and the rate of 0.875 reads as -12 percent.
  Json walk = {{"walk_num", 2}, {"map", mapRecord(1012)}, {"award", Json::array()}, {"pk", Json::array()},
               {"capture", {{"cInfo", {{"nickname", "守城校尉"}, {"is_npc", 1}}}}}, {"pos_lv", 1},
               {"buy_price", 900}, {"sell_price", 800}, {"rate", 0.875}};
  roll(walk);
  app.advance(1400);
  ASSERT_TRUE(shown("castle_mc/bulder_mc"));
  EXPECT_EQ(text("castle_mc/nickname_txt"), "城主：守城校尉[NPC]");
  EXPECT_EQ(text("castle_mc/name_txt"), "青石城");
  EXPECT_EQ(text("castle_mc/bulder_mc/sell_mc/rate_txt"), "获利:-12%");
  EXPECT_EQ(text("castle_mc/bulder_mc/show_txt"), "效果：无");
  ASSERT_TRUE(app.tap(kView + "castle_mc/act_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "选择占领领地后将不能升级产业或购产业，确定选择抢占领地吗？");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_EQ(app.http().find("MapBusiness")->field("act"), "capture");
  // Held castles are keyed by map number and give the position code. The strip looks up the
  // castle's name by that code in walk_map.
  Json held = mapRecord(1012);
  held["capture"] = {{"1", 1012}};
  ASSERT_TRUE(app.http().ok("MapBusiness", {{"pk", battle("守城校尉")}, {"map", held}}));
  ASSERT_TRUE(PiKi::getInstance().parent());
  endReplay();
  EXPECT_EQ(TiShi::getInstance().text(), "恭喜，占领领地成功！");
  EXPECT_EQ(text("get_task_mc/my_castle_txt"), "青石城");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // The tax panel follows once the success message is confirmed, and gets 600 ms to arrive.
  app.advance(600);
  ASSERT_TRUE(shown("get_ok_mc"));
  EXPECT_EQ(text("get_ok_mc/sui_txt"), "1");
  // One step takes the rate from 1 to 1.5. There is no separate confirmation: closing the panel is
  // what sends the rate.
  ASSERT_TRUE(app.tap(kView + "get_ok_mc/add_bt"));
  ASSERT_TRUE(app.tap(kView + "get_ok_mc/close"));
  const auto* tax = app.http().find("MapPosTax");
  ASSERT_NE(tax, nullptr);
  EXPECT_EQ(tax->field("pos"), "1012");
  EXPECT_EQ(tax->field("map"), "1");
  EXPECT_EQ(tax->field("tax"), "1.5");
  ASSERT_TRUE(app.http().ok("MapPosTax"));
  EXPECT_EQ(TiShi::getInstance().text(), "税率设置成功");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // Confirming the tax message asks for the whole map anew; the request is still unanswered here.
  EXPECT_EQ(app.http().count("MapInit"), 1u);
}

// A capture reply that carries no fight (an empty list, or no field) plays no replay and
// tells nothing; the board stays usable.
TEST_F(Outing, ACaptureWithoutAFightPlaysNoReplay) {
  struct Case {
    const char* name;
    Json reply;
  };
  const Case cases[] = {
      {"an empty list", {{"pk", Json::array()}, {"map", mapRecord(1012)}}},
      {"no field", {{"map", mapRecord(1012)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(opening(1010));
    roll({{"walk_num", 2}, {"map", mapRecord(1012)}, {"award", Json::array()}, {"pk", Json::array()},
          {"capture", {{"cInfo", {{"nickname", "甲"}, {"is_npc", 0}}}}}, {"rate", 1}});
    app.advance(1400);
    ASSERT_TRUE(app.tap(kView + "castle_mc/act_bt"));
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
    ASSERT_TRUE(app.http().ok("MapBusiness", c.reply));
    EXPECT_FALSE(PiKi::getInstance().isOpen()) << "no fight, no replay";
    // Closes a replay that should not be there, so that a failure in one case does not spill over
    // into the next.
    if (PiKi::getInstance().isOpen()) endReplay();
    EXPECT_FALSE(TiShi::getInstance().isOpen());
    EXPECT_FALSE(shown("get_ok_mc"));
    EXPECT_FALSE(board().locked());
    // sentCount runs on through both cases, so the tap is judged by the difference.
    const size_t walks = app.http().sentCount("MapWalk");
    ASSERT_TRUE(app.tap(kView + "bottom_mc/shai_mc"));
    EXPECT_EQ(app.http().sentCount("MapWalk"), walks + 1) << "the die still answers";
    // The test tap has locked the board again. Refusing the walk frees it, since the back click is
    // ignored while a walk is pending.
    ASSERT_TRUE(app.http().refuse("MapWalk", 1, "err"));
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
    screen().clickBack();
  }
}

// A walk whose award finishes the task says so, leaves the strip without a task, and the
// die then asks for a new task first.
TEST_F(Outing, AWalkThatFinishesTheTaskEndsIt) {
  open(opening(1000));
  ASSERT_TRUE(screen().hasTask());
  // finish_task turns the walk's award into the task's award, so the message tells it and the
  // strip stays hidden.
  roll({{"walk_num", 2}, {"map", mapRecord(1002)}, {"award", {{"award", "coin"}, {"num", 800}}},
        {"finish_task", true}, {"pk", Json::array()}, {"capture", Json::array()}});
  app.advance(600 + 600 + 50);
  EXPECT_EQ(TiShi::getInstance().text(), "恭喜任务完成，获得奖励铜钱+800");
  EXPECT_FALSE(shown("award_mc")) << "a finished task tells its award in the message alone";
  EXPECT_FALSE(screen().hasTask());
  EXPECT_EQ(text("get_task_mc/task_txt"), "任务:当前还没有任务,赶快去领取任务吧！");
  EXPECT_TRUE(shown("get_task_mc/accept_bt"));
  EXPECT_FALSE(shown("get_task_mc/award_mc"));
  EXPECT_TRUE(board().locked()) << "the award pause holds the turn";
  app.advance(1500);
  EXPECT_FALSE(board().locked());
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_TRUE(app.tap(kView + "bottom_mc/shai_mc"));
  EXPECT_NE(TiShi::getInstance().text().find("接受任务"), std::string::npos);
  // Still the one walk from before: the tap after the task's end brought the message and sent
  // nothing.
  EXPECT_EQ(app.http().sentCount("MapWalk"), 1u);
}

// Only the controls that have a sound of their own click: a task row and the help button.
TEST_F(Outing, OnlyTheTaskRowsAndTheHelpButtonClick) {
  app.audio().lengths["sound_dj1"] = 100;
  // Counts the log entries that begin with playing the click sound. The log keeps growing, so the
  // loop compares the counts before and after each tap.
  auto clicks = [this] {
    size_t n = 0;
    for (const std::string& l : app.audio().log) n += l.rfind("play sound_dj1", 0) == 0;
    return n;
  };
  open(opening(1000, false));
  struct Case {
    std::string path;
    bool clicks;
    std::function<void()> after;
  };
  // The cases run as one path through the screen. Each after step answers the request, closes the
  // box or waits for the panel, so that the next control can be tapped; changing the order breaks
  // that chain.
  const std::vector<Case> cases = {
      {"get_task_mc/accept_bt", false, [this] { ASSERT_TRUE(app.http().ok("TaskList", Json::array({1, 2}))); app.advance(600); }},
      {"accept_mc/rw_1", true, [this] { ASSERT_TRUE(app.tap(tishi("no_bt"))); }},
      {"accept_mc/shua_bt", false, [this] { ASSERT_TRUE(app.tap(tishi("no_bt"))); }},
      {"accept_mc/back", false, {}},
      {"bottom_mc/jia_bt", false, [this] { app.advance(600); }},
      {"buyPowerMc/close_mc", false, {}},
      {"get_task_mc/go_bt", false, [this] { ASSERT_TRUE(app.tap(tishi("yes_bt"))); }},
      {"get_task_mc/my_castle_bt", false, {}},
      {"bottom_mc/help_bt", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const size_t before = clicks();
    ASSERT_TRUE(app.tap(kView + c.path));
    EXPECT_EQ(clicks() - before, c.clicks ? 1u : 0u);
    // An empty function tests as false; calling it would throw.
    if (c.after) c.after();
  }
}

TEST_F(Outing, ALostCaptureShowsNothingFurther) {
  open(opening(1010));
  roll({{"walk_num", 2}, {"map", mapRecord(1012)}, {"award", Json::array()}, {"pk", Json::array()},
        {"capture", {{"cInfo", {{"nickname", "甲"}, {"is_npc", 0}}}}}, {"rate", 1}});
  app.advance(1400);
  ASSERT_TRUE(app.tap(kView + "castle_mc/act_bt"));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // win is not the player's id, so the capture fails: no message, no tax panel, and the strip
  // still shows no castle.
  ASSERT_TRUE(app.http().ok("MapBusiness", {{"pk", battle("甲", "2")}, {"map", mapRecord(1012)}}));
  endReplay();
  EXPECT_FALSE(TiShi::getInstance().isOpen());
  EXPECT_FALSE(shown("get_ok_mc"));
  EXPECT_EQ(text("get_task_mc/my_castle_txt"), "无");
}

TEST_F(Outing, TheOwnCastleCollectsAndSetsItsTax) {
  // The held castle, its 360 coins and its tax of 1.5 all come from the init reply, so no walk is
  // needed to manage it.
  open(opening(1010, true, 1012));
  EXPECT_EQ(text("get_task_mc/my_castle_txt"), "青石城");
  ASSERT_TRUE(app.tap(kView + "get_task_mc/my_castle_bt"));
  app.advance(600);
  EXPECT_FALSE(shown("castle_mc/bulder_mc"));
  EXPECT_TRUE(shown("castle_mc/no_bulder"));
  // The name is the player's own nickname from the account data; this reply names no holder.
  EXPECT_EQ(text("castle_mc/nickname_txt"), "城主：小虎");
  EXPECT_EQ(text("castle_mc/sui_mc/glod_txt"), "360");
  EXPECT_EQ(text("castle_mc/sui_mc/sui_txt"), "1.5");
  // From 1.5 seven steps of 0.5 reach 5, and the eighth leaves it there.
  for (int i = 0; i < 8; ++i) { ASSERT_TRUE(app.tap(kView + "castle_mc/sui_mc/add_bt")); }
  EXPECT_EQ(text("castle_mc/sui_mc/sui_txt"), "5");
  ASSERT_TRUE(app.tap(kView + "castle_mc/sui_mc/change_bt"));
  EXPECT_EQ(app.http().find("MapPosTax")->field("tax"), "5");
  ASSERT_TRUE(app.http().ok("MapPosTax"));
  EXPECT_EQ(TiShi::getInstance().text(), "税率设置成功");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_TRUE(app.tap(kView + "castle_mc/sui_mc/get_bt"));
  EXPECT_EQ(app.http().find("MapPosAward")->field("pos"), "1012");
  // The confirmed collect sets the shown amount to 0 without a new map being loaded.
  ASSERT_TRUE(app.http().ok("MapPosAward"));
  EXPECT_EQ(text("castle_mc/sui_mc/glod_txt"), "0");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_TRUE(app.tap(kView + "castle_mc/close"));
  // No walk, but a collect: leaving reloads the account.
  ASSERT_TRUE(app.tap(kView + "back_bt"));
  EXPECT_EQ(appShell.calls.back(), "loadUserInfo");
}

TEST_F(Outing, TasksAreOfferedAcceptedAndShown) {
  open(opening(1000, false));
  ASSERT_TRUE(app.tap(kView + "get_task_mc/accept_bt"));
  EXPECT_EQ(app.http().find("TaskList")->field("refresh"), "0");
  ASSERT_TRUE(app.http().ok("TaskList", Json::array({1, 77})));  // an unknown id takes the first row
  EXPECT_EQ(text("accept_mc/rw_1/rwTxt"), "[送信]送到第12格");
  EXPECT_EQ(text("accept_mc/rw_2/rwTxt"), "[送信]送到第12格");
  EXPECT_EQ(text("accept_mc/rw_1/showTxt"), "铜钱+800");
  // Two ids were offered, so the third row stays hidden.
  EXPECT_FALSE(shown("accept_mc/rw_3"));
  app.advance(600);
  ASSERT_TRUE(app.tap(kView + "accept_mc/rw_1"));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_EQ(app.http().find("TaskAccept")->field("tid"), "1");
  ASSERT_TRUE(app.http().ok("TaskAccept", {{"id", 1}}));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_EQ(text("get_task_mc/task_txt"), "[送信]送到第12格");
  EXPECT_FALSE(shown("accept_mc"));
  EXPECT_FALSE(shown("get_task_mc/accept_bt"));
  // The accepted task now lets the die through, and a walk is sent.
  ASSERT_TRUE(app.tap(kView + "bottom_mc/shai_mc"));
  EXPECT_EQ(app.http().count("MapWalk"), 1u);
}

TEST_F(Outing, BuyingStaminaKeepsTheTask) {
  open(opening(1000));
  ASSERT_TRUE(app.tap(kView + "bottom_mc/jia_bt"));
  app.advance(600);
  // Both numbers come from the config value "50_10"; the purchases left come from down_buy_num in
  // the init reply.
  EXPECT_EQ(text("buyPowerMc/txt"), "50=10外出体力");
  EXPECT_EQ(text("buyPowerMc/num"), "剩余4次");
  ASSERT_TRUE(app.tap(kView + "buyPowerMc/huan_bt"));
  // The reply brings a map and a count but no task. The task already held has to stay, and with it
  // the text in the strip.
  ASSERT_TRUE(app.http().ok("MapBuyPower", {{"map", mapRecord(1000, 20)}, {"down_buy_num", 3}}));
  EXPECT_EQ(TiShi::getInstance().text(), "购买成功，外出体力增加10点");
  EXPECT_EQ(text("bottom_mc/ti_txt"), "20");
  EXPECT_EQ(text("buyPowerMc/num"), "剩余3次");
  EXPECT_TRUE(screen().hasTask());
  EXPECT_EQ(text("get_task_mc/task_txt"), "[除害]除掉恶霸");
  // A reply without the map keeps the one held: the stamina stays as bought.
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_TRUE(app.tap(kView + "buyPowerMc/huan_bt"));
  ASSERT_TRUE(app.http().ok("MapBuyPower", {{"down_buy_num", 2}}));
  EXPECT_EQ(text("bottom_mc/ti_txt"), "20");
  EXPECT_EQ(text("buyPowerMc/num"), "剩余2次");
  EXPECT_TRUE(screen().hasTask());
}

}  // namespace
