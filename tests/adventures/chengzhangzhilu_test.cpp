// The story campaign through the harness: the progress page and the marker, paging, the
// walk after a chest, the sweep counts, the anger line, a sweep after a clearing win, the
// element watch, the tutorial chain, the modes, the hub's close from a room and bad rows.
#include "adventures/ChengZhangZhiLu.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Item/SweepBox.h"
#include "Item/SweepItem.h"
#include "adventures/LiLian.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "entry/YinDao2.h"
#include "events/PiKi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "support/Clicks.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;
using testing_support::tishi;

const std::string kView = "top/ChengZhangZhiLu/CZZL_MC/";
// Spot 0 is the start, where the marker stands on pages without the progress chapter and before
// its walk; spots 1 to 4 belong to the four chapters of a page. The same index reads kSpotY, so
// both arrays must keep their length and order.
constexpr double kSpotX[5] = {-72, 176, 440, 145, 488};
constexpr double kSpotY[5] = {686, 645, 518, 363, 305};

// Card i of chapter c is NPC c*100+i; the chapter's card 3 makes card 5 speak when beaten.
Json battleRows(int chapters) {
  // Rows lie ten to a chapter and in order, with ids that the tests spell out: 309 is the last
  // card of chapter 3. Only card 3 has an anger_say, written as "id:line", so for chapter 3 it
  // begins with 305 and card 5 is the speaker.
  Json rows = Json::array();
  for (int c = 1; c <= chapters; ++c)
    for (int i = 0; i < 10; ++i)
      rows.push_back({{"npc_id", c * 100 + i},
                      {"name", "敌" + std::to_string(c) + "-" + std::to_string(i)},
                      {"head", i + 1},
                      {"award_item_list", "coin:0_100,item:1001_2,exp:0_5"},
                      {"award_item_list_m1", "exp:0_900,coin:0_800"},
                      {"anger_say", i == 3 ? std::to_string(c * 100 + 5) + ":你敢打我兄弟！" : ""}});
  return rows;
}
// The pic value is the frame of a chapter not reached yet, and the frame after it is the reached
// one. Chapter 5 has pic 9, so it is drawn on frame 9 while progress is below 5 and on frame 10
// from then on. The step of two keeps the pairs from overlapping.
Json chapterList(int chapters) {
  Json rows = Json::array();
  for (int c = 1; c <= chapters; ++c)
    rows.push_back({{"name", "章" + std::to_string(c)}, {"tip", "提示" + std::to_string(c)}, {"pic", 2 * c - 1}});
  return rows;
}
// A state of chapter c: statuses of the ten cards (-1: no entry), angry slots.
Json state(int c, std::vector<int> statuses, long long vim = 20, std::vector<int> angry = {}) {
  // The chapter c is the progress chapter of the reply, which need not be the chapter whose room
  // is open. The angry list holds slot numbers, not npc ids.
  Json cards = Json::array();
  for (size_t i = 0; i < statuses.size(); ++i) {
    // An empty array holds the place of a slot without a card, so the cards after it keep their
    // index. With {0, 1, 1, -1, 0} for chapter 3, the last card is still at index 4 with id 304.
    if (statuses[i] < 0) {
      cards.push_back(Json::array());
      continue;
    }
    int anger = 0;
    for (int a : angry) anger |= a == static_cast<int>(i);
    cards.push_back({{"npc_id", c * 100 + static_cast<int>(i)}, {"status", statuses[i]}, {"anger", anger}});
  }
  return {{"story_id", c}, {"vim", vim}, {"story_now", cards}};
}
const Json kAttr = Json::array({1, 2, 3, 4, 5, 1, 2, 3, 4, 5});
const Json kCoin = {{"award", "coin"}, {"id", ""}, {"num", 600}};
// The winner is given as an id string, and 10001 is the user of the session set in SetUp, so any
// other string is a loss. The record is a filled object even though its own pk list is empty,
// which is what separates it from a reply that carries no fight.
Json fight(const std::string& win) {
  return {{"user1", {{"id", "10001"}, {"name", "小虎"}}}, {"user2", {{"id", 1}, {"name", "敌"}}}, {"win", win},
          {"pk", Json::array()}};
}

// Drives the one shared ChengZhangZhiLu instance by tapping display paths and answering the
// requests it sends. The helpers build on each other: open() gives the map, enter() a room, card()
// the panel, challenge() a fight reply. ASSERT in a helper ends that helper only, and the test
// body goes on after it.
class Story : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    // The card table reaches one chapter further than the chapter list, so a progress of 29 has
    // cards but no chapter row. That is the state of a player who has cleared all 28 chapters.
    GameGlobals::battle = battleRows(29);
    GameGlobals::battle_list = chapterList(28);
    GameGlobals::itemInfo = Json::parse(R"([{"id": 1001, "name": "金疮药"}])");
    // The price is a string here, and the calming prompt is expected to show it as 2000.
    GameGlobals::config["base"] = Json::parse(R"([{"key": "battle_clear_anger_coin", "value": "2000"}])");
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::data->data["playerInfo"] = {{"sex", 1}};
    HttpQQ::setSession("tok", "10001", "1");
    // Ten seconds before a full hour, so that a single advance of 20 s carries the element watch
    // across the hour change.
    app.rt().setEpochMs(1798541990000.0);  // 10:59:50 on the device clock
  }
  void TearDown() override {
    // The screen is a singleton that outlives the fixture; without this close, an open room and
    // its state would pass into the next test.
    ChengZhangZhiLu::getInstance().close();
    QingLuo::data.reset();
  }
  ChengZhangZhiLu& screen() { return ChengZhangZhiLu::getInstance(); }
  rt::DisplayObject* at(const std::string& path) { return app.find(kView + path); }
  bool shown(const std::string& path) { return TestApp::shown(at(path)); }
  // The cast is unchecked, as is the one in frame(), so the path must name an existing object of
  // that type.
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(at(path))->text(); }
  int frame(const std::string& path) { return static_cast<rt::MovieClip*>(at(path))->currentFrame(); }
  bool tap(const std::string& path) { return app.tap(kView + path); }
  // Answers the two requests of an opening in their order, StoryChoice first and then StoryInit,
  // and lets 600 ms pass before anything is tapped. The elite flag only sets the status of the
  // second list entry; it does not switch the mode.
  void open(long long storyId, long long vim = 20, bool elite = false) {
    screen().show(top());
    ASSERT_TRUE(app.http().ok("StoryChoice", {{"vim", vim}, {"list", Json::array({{{"status", 1}}, {{"status", elite ? 1 : 0}}})}}));
    ASSERT_TRUE(app.http().ok("StoryInit", {{"story_id", storyId}, {"vim", vim}}));
    app.advance(600);
  }
  // Taps chapter button k of the page shown and answers the room's state.
  void enter(int k, const Json& self, int chest = 0, Json attr = kAttr) {
    // The number k is the button's place on the page, 1 to 4, not the chapter. On page 2, k = 3
    // opens chapter 7.
    ASSERT_TRUE(tap("map_mc/zhang_mc" + std::to_string(k)));
    ASSERT_TRUE(app.http().ok("StoryNow", {{"self", self}, {"attr", attr}, {"status", chest}}));
    // The story text comes up on some entries and not on others, so it is closed only when it is
    // there. Tests about the text or the tutorial tap the chapter themselves, because this close
    // would use up the moment they look at.
    if (TestApp::shown(at("juQing_mc"))) {
      app.advance(600);
      ASSERT_TRUE(tap("juQing_mc/back"));
    }
  }
  void card(int i) {
    ASSERT_TRUE(tap("rw_mc" + std::to_string(i)));
    app.advance(600);
  }
  // Card `slot` challenged and the fight's reply given.
  void challenge(int slot, const Json& reply) {
    // Opens the card's panel first, since the challenge button lives there. After the reply the
    // replay is still to be ended with endReplay(), and the award panel follows only after that.
    card(slot);
    ASSERT_TRUE(tap("rewu_mc/tz_bt"));
    ASSERT_TRUE(app.http().ok("StoryPk", reply));
  }
  // The full reply to a won fight. The state passed in is the one after the win, so the beaten
  // card must already have status 2 in it.
  static Json won(const Json& self) { return {{"pk", fight("10001")}, {"win", true}, {"award", kCoin}, {"self", self}}; }
  // Takes the replay off the screen and sends its CLOSE event by hand. The event is what lets the
  // story screen go on to the award panel or the defeat message, so removing the view alone would
  // leave it waiting.
  void endReplay() {
    PiKi::getInstance().removeFromParent();
    GameEvent ev(GameEvent::CLOSE);
    PiKi::getInstance().dispatchEvent(ev);
  }
  // Closes the guide step on show. In the tutorial chain this is also what carries out the step,
  // so the requests a test looks for come after it.
  void closeGuide() {
    ASSERT_TRUE(YinDao2::getInstance().isShowing());
    ASSERT_TRUE(app.tapObject(app.find("close_mc", YinDao2::getInstance().view().get())));
  }
};

// Four chapters make a page: page = (id - 1) / 4 + 1 and spot = (id - 1) % 4 + 1. Progress 4 gives
// page 1, spot 4, and progress 5 gives page 2, spot 1. Progress 29 would fall on an eighth page
// and is drawn as 28 instead.
TEST_F(Story, TheProgressChapterPicksThePageAndTheMarkersSpot) {
  struct Case {
    long long storyId;
    int page, spot;
  };
  for (Case c : {Case{4, 1, 4}, Case{5, 2, 1}, Case{28, 7, 4}, Case{29, 7, 4}, Case{1, 1, 1}}) {
    SCOPED_TRACE(c.storyId);
    open(c.storyId);
    EXPECT_EQ(screen().page(), c.page);
    EXPECT_DOUBLE_EQ(at("renWu_mc")->x, kSpotX[c.spot]);
    EXPECT_DOUBLE_EQ(at("renWu_mc")->y, kSpotY[c.spot]);
    for (int k = 1; k <= 4; ++k) {
      const long long ch = 4 * (c.page - 1) + k;
      EXPECT_EQ(text("map_mc/zhang_mc" + std::to_string(k) + "/name_txt"), "第" + std::to_string(ch) + "章 章" + std::to_string(ch));
      // With progress 5 on page 2, chapter 5 has pic 9 and shows frame 10, while chapter 6 has pic
      // 11 and stays on frame 11. With progress 29 all four chapters of page 7 are on their
      // reached frame.
      EXPECT_EQ(frame("map_mc/zhang_mc" + std::to_string(k)), 2 * ch - 1 + (ch <= c.storyId ? 1 : 0)) << ch;
    }
    screen().close();
  }
}

TEST_F(Story, PagingIsClampedAndOtherPagesPutTheMarkerAtTheStart) {
  open(29);
  ASSERT_TRUE(tap("map_mc/next_bt"));
  EXPECT_EQ(screen().page(), 7);
  ASSERT_TRUE(tap("map_mc/perv_bt"));
  EXPECT_EQ(screen().page(), 6);
  EXPECT_DOUBLE_EQ(at("renWu_mc")->x, kSpotX[0]);
  // Five of the seven taps bring page 6 down to page 1. The other two must still land on the arrow
  // and change nothing.
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(tap("map_mc/perv_bt"));
  EXPECT_EQ(screen().page(), 1);
  EXPECT_EQ(text("map_mc/zhang_mc1/name_txt"), "第1章 章1");
}

// Progress 5 is on page 2, so the test pages back and enters chapter 4, whose chest is ready.
// Claiming it arms the walk, and the walk starts when the map is next drawn on the page with the
// progress chapter.
TEST_F(Story, AClaimedChestWalksTheMarkerOnceOnTheNextDrawingOfTheProgressPage) {
  open(5);
  ASSERT_TRUE(tap("map_mc/perv_bt"));
  enter(4, state(5, std::vector<int>(10, 0)), 1);
  EXPECT_TRUE(screen().inRoom());
  // Chest frames follow the status in the reply: 1 is ready on frame 2, and a claim turns it to
  // frame 3.
  EXPECT_EQ(frame("box"), 2);
  ASSERT_TRUE(tap("box"));
  ASSERT_TRUE(app.http().ok("StoryMapAward", {{"award", kCoin}}));
  EXPECT_EQ(frame("box"), 3);
  ASSERT_TRUE(app.tapObject(app.find("HDWP_MC/close_mc", &HuoDeWuPing::getInstance())));
  ASSERT_TRUE(tap("back"));
  ASSERT_TRUE(app.http().ok("StoryInit", {{"story_id", 5}, {"vim", 20}}));
  EXPECT_EQ(screen().page(), 2);
  // The marker begins at the start spot and not at chapter 5, and it has reached spot 1 after 1100
  // ms. Paging away and back then draws it on spot 1 at once.
  EXPECT_DOUBLE_EQ(at("renWu_mc")->x, kSpotX[0]);
  app.advance(1100);
  EXPECT_DOUBLE_EQ(at("renWu_mc")->x, kSpotX[1]);
  EXPECT_DOUBLE_EQ(at("renWu_mc")->y, kSpotY[1]);
  ASSERT_TRUE(tap("map_mc/perv_bt"));
  ASSERT_TRUE(tap("map_mc/next_bt"));
  EXPECT_DOUBLE_EQ(at("renWu_mc")->x, kSpotX[1]) << "the walk plays once";
}

// Status 0 is a chest not ready yet and 2 one already claimed. Each refusal is a message made on
// the spot, so no award request may go out in either room.
TEST_F(Story, TheChestRefusesUntilReadyAndOnceClaimed) {
  open(3);
  enter(3, state(3, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 0);
  ASSERT_TRUE(tap("box"));
  EXPECT_EQ(TiShi::getInstance().text(), "挑战完关卡所有人物才能领取奖励");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_TRUE(tap("back"));
  ASSERT_TRUE(app.http().ok("StoryInit", {{"story_id", 3}, {"vim", 20}}));
  enter(2, state(3, std::vector<int>(10, 2)), 2);
  ASSERT_TRUE(tap("box"));
  EXPECT_EQ(TiShi::getInstance().text(), "奖励已领取");
  EXPECT_EQ(app.http().sentCount("StoryMapAward"), 0u);
}

// The label of the multiple sweep is half the stamina, rounded down: 7 gives 3, while 10 and 11
// both give 5. A stamina of 1 still allows the single sweep although the label reads 0, and a
// stamina of 0 refuses both.
TEST_F(Story, TheSweepCountFollowsTheStamina) {
  struct Case {
    long long vim;
    std::string label;
    int once, multi;  // the num sent, 0 for a refusal
  };
  for (const Case& c : {Case{0, "扫荡x0", 0, 0}, Case{1, "扫荡x0", 1, 0}, Case{7, "扫荡x3", 1, 3},
                        Case{10, "扫荡x5", 1, 5}, Case{11, "扫荡x5", 1, 5}}) {
    SCOPED_TRACE(c.vim);
    open(3, c.vim);
    // Progress is 3 and the room is chapter 1, so its cards count as beaten although the state
    // lists zeros; those zeros belong to chapter 3. This is why the sweep buttons show and the
    // challenge button does not.
    enter(1, state(3, std::vector<int>(10, 0), c.vim));
    card(4);
    EXPECT_EQ(text("rewu_mc/sd_mc2/txt"), c.label);
    EXPECT_TRUE(shown("rewu_mc/sd_mc1"));
    EXPECT_FALSE(shown("rewu_mc/tz_bt"));
    EXPECT_FALSE(shown("rewu_mc/zc_bt"));
    for (int multi = 0; multi < 2; ++multi) {
      const int num = multi ? c.multi : c.once;
      ASSERT_TRUE(tap(multi ? "rewu_mc/sd_mc2" : "rewu_mc/sd_mc1"));
      if (num == 0) {
        EXPECT_EQ(TiShi::getInstance().text(), "历练体力不足");
        // In the case of stamina 1 a single sweep was sent and answered just before, and the count
        // is still expected to be 0: count() sees requests waiting for an answer, while
        // sentCount() also holds answered ones.
        EXPECT_EQ(app.http().count("StoryPlunder"), 0u);
        ASSERT_TRUE(app.tap(tishi("yes_bt")));
        continue;
      }
      const auto* sent = app.http().find("StoryPlunder");
      ASSERT_TRUE(sent);
      EXPECT_EQ(sent->field("num"), std::to_string(num));
      EXPECT_EQ(sent->field("npc_id"), "104");
      EXPECT_EQ(sent->field("story_id"), "1");
      // The reply repeats the same stamina, so the second button is tried under the same condition
      // as the first.
      ASSERT_TRUE(app.http().ok("StoryPlunder", {{"award", Json::array()}, {"self", state(3, std::vector<int>(10, 0), c.vim)}}));
      app.advance(400);
      ASSERT_TRUE(tap("award_mc/ok_bt"));
    }
    screen().close();
  }
}

// Each entry of the award list is one sweep and one row, numbered by its place. The empty entry
// keeps its row and shows the "nothing found" text, so the finds after it keep their numbers.
// Frame 2 of the award panel is this list; frame 1 is the award of a single fight.
TEST_F(Story, ASweepListsEachFindAndItsEmptyRows) {
  open(3, 20);
  enter(1, state(3, std::vector<int>(10, 0)));
  card(0);
  ASSERT_TRUE(tap("rewu_mc/sd_mc2"));
  Json award = Json::array({kCoin, Json::array(), {{"award", "wexp"}, {"num", 30}}, {{"award", "sw"}, {"num", 4}}, kCoin});
  ASSERT_TRUE(app.http().ok("StoryPlunder", {{"award", award}, {"self", state(3, std::vector<int>(10, 0), 10)}}));
  EXPECT_EQ(frame("award_mc"), 2);
  SweepBox& list = screen().results();
  ASSERT_EQ(list.rowCount(), 5u);
  const char* numerals[] = {"一", "二", "三", "四", "五"};
  for (size_t i = 0; i < 5; ++i) {
    const std::string texts = TestApp::texts(list.sweepRow(i));
    EXPECT_NE(texts.find(std::string("第") + numerals[i] + "次扫荡"), std::string::npos) << i;
  }
  app.advance(400);
  EXPECT_TRUE(TestApp::shown(app.find("SweepItem/no_txt", list.sweepRow(1))));
  EXPECT_FALSE(TestApp::shown(app.find("SweepItem/award_mc", list.sweepRow(1))));
  EXPECT_EQ(static_cast<rt::TextField*>(app.find("SweepItem/award_mc/txt", list.sweepRow(0)))->text(), "铜钱600");
  EXPECT_EQ(static_cast<rt::TextField*>(app.find("SweepItem/award_mc/txt", list.sweepRow(2)))->text(), "修为30");
  EXPECT_EQ(static_cast<rt::TextField*>(app.find("SweepItem/award_mc/txt", list.sweepRow(3)))->text(), "江湖声望4");
  EXPECT_EQ(screen().stamina(), 10);
}

// Status 0 shows a nameless back, 1 a known card and 2 a beaten one; a slot without a card is on
// frame 3. Scouting is offered for status 0 only, calming only while the card is angry, and in the
// progress chapter an unbeaten card has no sweep.
TEST_F(Story, TheCardPanelShowsWhatEachStatusAllows) {
  open(3);
  enter(3, state(3, {0, 1, 1, -1, 0, 0, 0, 0, 0, 0}, 20, {2}));
  EXPECT_EQ(frame("rw_mc0"), 1);
  EXPECT_EQ(text("rw_mc0/rw_name_txt"), "未知");
  EXPECT_EQ(frame("rw_mc1"), 2);
  EXPECT_EQ(text("rw_mc1/rw_name_txt"), "敌3-1");
  EXPECT_TRUE(shown("rw_mc2/fire_mc"));
  EXPECT_FALSE(shown("rw_mc1/fire_mc"));
  EXPECT_EQ(frame("rw_mc3"), 3);
  EXPECT_EQ(frame("rw_mc2/attr_mc"), 3);
  struct Case {
    int slot;
    bool zc, tz, sd, calm;
    std::string name;
  };
  for (const Case& c : {Case{0, true, true, false, false, "未知"}, Case{1, false, true, false, false, "敌3-1"},
                        Case{2, false, true, false, true, "敌3-2"}}) {
    SCOPED_TRACE(c.slot);
    card(c.slot);
    EXPECT_EQ(shown("rewu_mc/zc_bt"), c.zc);
    EXPECT_EQ(shown("rewu_mc/tz_bt"), c.tz);
    EXPECT_EQ(shown("rewu_mc/sd_mc1"), c.sd);
    EXPECT_EQ(shown("rewu_mc/sd_mc2"), c.sd);
    EXPECT_EQ(shown("rewu_mc/delHuo_bt"), c.calm);
    EXPECT_EQ(text("rewu_mc/name_txt"), c.name);
    ASSERT_TRUE(tap("rewu_mc/back"));
  }
  // The preview shows the first two pieces; the last is never shown.
  card(1);
  // The pieces come from the row's award_item_list. "coin:0_100" becomes the coin name with 100,
  // and "item:1001_2" finds the name of item 1001 in itemInfo and adds 2.
  EXPECT_EQ(text("rewu_mc/item_mc0/txt"), "铜钱100");
  EXPECT_EQ(text("rewu_mc/item_mc1/txt"), "金疮药+2");
  ASSERT_TRUE(tap("rewu_mc/back"));
  EXPECT_EQ(app.http().sentCount("StoryPk"), 0u);
  ASSERT_TRUE(tap("rw_mc3"));  // an empty slot answers no tap
  EXPECT_FALSE(shown("rewu_mc"));
}

// The name and the card in the room change as soon as the reply is in, while the panel's face
// turns over time. At 200 ms it is narrowed and still shows its back; 900 ms later the front is
// there at full width. The sprite must change during the turn and not at the reply.
TEST_F(Story, ScoutingFlipsTheFaceFromTheBackToThePortrait) {
  open(3);
  enter(3, state(3, std::vector<int>(10, 0)));
  card(0);
  ASSERT_TRUE(tap("rewu_mc/zc_bt"));
  EXPECT_EQ(app.http().find("StoryLook")->field("npc_id"), "300");
  ASSERT_TRUE(app.http().ok("StoryLook", {{"self", state(3, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0})}}));
  EXPECT_EQ(text("rewu_mc/name_txt"), "敌3-0");
  EXPECT_TRUE(shown("rewu_mc/revers_mc/_backSprite")) << "the face is not set before it turns";
  EXPECT_EQ(frame("rw_mc0"), 2);
  app.advance(200);
  auto* face = at("rewu_mc/revers_mc");
  EXPECT_LT(face->scaleX, 1.0);
  EXPECT_TRUE(shown("rewu_mc/revers_mc/_backSprite"));
  app.advance(900);
  EXPECT_TRUE(shown("rewu_mc/revers_mc/_frontSprite"));
  EXPECT_FALSE(shown("rewu_mc/revers_mc/_backSprite"));
  EXPECT_NEAR(face->scaleX, 1.0, 1e-6);
  EXPECT_TRUE(shown("rewu_mc/tz_bt"));
  EXPECT_FALSE(shown("rewu_mc/zc_bt"));
}

// Beating card 3 makes card 5 speak, but only while card 5 itself is unbeaten. The winning reply
// already carries card 3 as beaten, and the line waits until the award panel is closed with its
// button.
TEST_F(Story, TheAngerLineShowsAboveAnUnbeatenCardForEightSeconds) {
  struct Case {
    int speakerStatus;  // of card 5, whom card 3's line names
    bool shows;
  };
  for (Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.speakerStatus);
    open(3);
    enter(3, state(3, {2, 2, 2, 1, 0, c.speakerStatus, 0, 0, 0, 0}));
    challenge(3, won(state(3, {2, 2, 2, 2, 0, c.speakerStatus, 0, 0, 0, 0})));
    endReplay();
    EXPECT_FALSE(shown("rewu_mc"));
    EXPECT_EQ(frame("award_mc"), 1);
    EXPECT_EQ(text("award_mc/award_mc/txt"), "铜钱600");
    app.advance(400);
    ASSERT_TRUE(tap("award_mc/ok_bt"));
    EXPECT_EQ(shown("say_mc"), c.shows);
    if (c.shows) {
      EXPECT_EQ(text("say_mc/txt"), "你敢打我兄弟！");
      app.advance(600);
      EXPECT_DOUBLE_EQ(at("say_mc")->y, at("rw_mc5")->y - 70);
      // Counted from that button, 600 + 7300 ms is 7.9 s with the line still up, and 200 ms more
      // makes 8.1 s with it gone.
      app.advance(7300);
      EXPECT_TRUE(shown("say_mc"));
      app.advance(200);
      EXPECT_FALSE(shown("say_mc"));
    }
    screen().close();
  }
}

// Leaving two seconds into the line must end its timer as well as hide it. The room is entered
// again and given 8 s more, so a timer left running or a line still queued would show up there.
TEST_F(Story, BackBeforeTheAngerLineEndsTakesItAway) {
  open(3);
  enter(3, state(3, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
  challenge(3, won(state(3, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0})));
  endReplay();
  app.advance(400);
  ASSERT_TRUE(tap("award_mc/ok_bt"));
  ASSERT_TRUE(shown("say_mc"));
  app.advance(2000);
  ASSERT_TRUE(tap("back"));
  EXPECT_FALSE(shown("say_mc"));
  EXPECT_FALSE(screen().inRoom());
  ASSERT_TRUE(app.http().ok("StoryInit", {{"story_id", 3}, {"vim", 20}}));
  enter(3, state(3, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
  app.advance(8000);
  EXPECT_FALSE(shown("say_mc"));
}

TEST_F(Story, ALostFightSaysSoAndKeepsThePanel) {
  open(3);
  enter(3, state(3, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The winner id 2 is not the session's user, and the reply has no award. The panel stays open so
  // that the same card can be challenged again.
  challenge(0, {{"pk", fight("2")}, {"win", false}, {"self", state(3, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 19)}});
  endReplay();
  EXPECT_EQ(TiShi::getInstance().text(), "挑战失败，请再接再励哦");
  EXPECT_TRUE(shown("rewu_mc"));
  EXPECT_FALSE(shown("award_mc"));
}

// A reply that carries no fight (an empty list, or no field at all) plays no replay and
// opens no award panel; its state is still taken and the room drawn from it.
TEST_F(Story, AChallengeWithoutAFightPlaysNothingButTakesTheState) {
  // Both replies say win and carry an award, so the award panel can stay shut only because the
  // fight is absent. The 19 and the beaten card 0 differ from what the room was entered with,
  // which proves that the state was taken.
  const Json after = state(3, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 19);
  struct Case {
    const char* name;
    Json reply;
  };
  const Case cases[] = {
      {"an empty list", {{"pk", Json::array()}, {"win", true}, {"award", kCoin}, {"self", after}}},
      {"no field", {{"win", true}, {"award", kCoin}, {"self", after}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(3);
    enter(3, state(3, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    challenge(0, c.reply);
    EXPECT_FALSE(PiKi::getInstance().isOpen()) << "no fight, no replay";
    // The check above does not stop the test, so a replay that did open is ended here and does not
    // cover the next case.
    if (PiKi::getInstance().isOpen()) endReplay();
    app.advance(400);
    EXPECT_FALSE(shown("award_mc"));
    EXPECT_EQ(text("vim_txt"), "19") << "the state was taken";
    EXPECT_TRUE(shown("rw_mc0/ok_mc")) << "the room was drawn from it";
    EXPECT_TRUE(shown("rewu_mc/sd_mc1")) << "the panel shows the beaten card";
    screen().close();
  }
}

// Calming an angry card: the price is asked, the card's ids are sent, and the room and
// the panel are drawn calm from the reply's state.
TEST_F(Story, CalmingAnAngryCardAsksItsPriceAndDrawsItCalm) {
  open(3);
  // Card 2 has status 1 and is angry, so its panel offers the challenge and the calming at once.
  // After the reply, whose state has no angry slot, only the calming button may go.
  enter(3, state(3, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 20, {2}));
  ASSERT_TRUE(shown("rw_mc2/fire_mc"));
  card(2);
  ASSERT_TRUE(shown("rewu_mc/delHuo_bt"));
  ASSERT_TRUE(tap("rewu_mc/delHuo_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "消耗2000铜板，请黑心程序猿为其降火");
  ASSERT_TRUE(app.tap(tishi("no_bt")));
  EXPECT_EQ(app.http().count("StoryClearAnger"), 0u) << "Cancel sends nothing";
  ASSERT_TRUE(tap("rewu_mc/delHuo_bt"));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  const auto* sent = app.http().find("StoryClearAnger");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->field("npc_id"), "302");
  EXPECT_EQ(sent->field("story_id"), "3");
  EXPECT_EQ(sent->field("mlv"), "0");
  ASSERT_TRUE(app.http().ok("StoryClearAnger", {{"self", state(3, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 20)}}));
  EXPECT_EQ(TiShi::getInstance().text(), "该人物恢复了正常状态...");
  EXPECT_FALSE(shown("rw_mc2/fire_mc"));
  EXPECT_TRUE(shown("rewu_mc"));
  EXPECT_FALSE(shown("rewu_mc/delHuo_bt"));
  EXPECT_TRUE(shown("rewu_mc/tz_bt"));
}

// A reply that leaves out what it stands for keeps the screen's own: a challenge without
// its state is no cleared chapter, a chest whose award is the server's empty list opens no
// reward popup and is still claimed.
TEST_F(Story, RepliesWithoutTheirRecordsKeepTheRoom) {
  open(3);
  enter(3, state(3, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The reply has neither a fight nor a state. Its win flag alone must not mark card 0 as beaten,
  // spend stamina or make the chest ready.
  challenge(0, {{"pk", Json::array()}, {"win", true}});
  EXPECT_EQ(text("vim_txt"), "20");
  EXPECT_FALSE(shown("rw_mc0/ok_mc")) << "card 0 is not beaten";
  ASSERT_TRUE(tap("rewu_mc/back"));
  ASSERT_TRUE(tap("box"));
  EXPECT_EQ(TiShi::getInstance().text(), "挑战完关卡所有人物才能领取奖励") << "the chest is not ready";
  EXPECT_EQ(app.http().sentCount("StoryMapAward"), 0u);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  screen().close();

  open(5);
  ASSERT_TRUE(tap("map_mc/perv_bt"));
  // The chest is claimed by the successful reply, whatever its award holds: an empty list skips
  // the popup, and the chest still turns to frame 3.
  enter(4, state(5, std::vector<int>(10, 0)), 1);
  ASSERT_TRUE(tap("box"));
  ASSERT_TRUE(app.http().ok("StoryMapAward", {{"award", Json::array()}}));
  EXPECT_EQ(HuoDeWuPing::getInstance().parent(), nullptr);
  EXPECT_EQ(frame("box"), 3);
}

TEST_F(Story, ASweepAfterAClearingWinKeepsThePastChapterInView) {
  open(3);
  // Nine cards are beaten and card 9 is the last one open, so winning against it clears chapter 3
  // and moves progress to 4.
  enter(3, state(3, {2, 2, 2, 2, 2, 2, 2, 2, 2, 1}));
  // The clearing win: the state already holds the next chapter, whose cards are unknown.
  challenge(9, won(state(4, std::vector<int>(10, 0), 18)));
  // The ten zeros of the reply are chapter 4's cards. If they were drawn into this room, all cards
  // would turn to their backs; instead chapter 3 shows as beaten and its chest as ready, even
  // before the replay ends.
  EXPECT_EQ(frame("box"), 2);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(frame("rw_mc" + std::to_string(i)), 2) << i;
    EXPECT_TRUE(shown("rw_mc" + std::to_string(i) + "/ok_mc")) << i;
  }
  endReplay();
  app.advance(400);
  ASSERT_TRUE(tap("award_mc/ok_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "恭喜通过本章，记得领取通关宝箱哦!");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));

  card(9);
  EXPECT_TRUE(shown("rewu_mc/sd_mc1"));
  EXPECT_FALSE(shown("rewu_mc/tz_bt"));
  ASSERT_TRUE(tap("rewu_mc/sd_mc1"));
  EXPECT_EQ(app.http().find("StoryPlunder")->field("npc_id"), "309");
  // A second reply with chapter 4's state, this time from a sweep. It may change the stamina to 17
  // but not the cards on view.
  ASSERT_TRUE(app.http().ok("StoryPlunder", {{"award", Json::array({kCoin})}, {"self", state(4, std::vector<int>(10, 0), 17)}}));
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(frame("rw_mc" + std::to_string(i)), 2) << "still chapter 3's beaten cards: " << i;
    EXPECT_EQ(text("rw_mc" + std::to_string(i) + "/rw_name_txt"), "敌3-" + std::to_string(i));
  }
  EXPECT_EQ(text("vim_txt"), "17");
}

TEST_F(Story, AnHourChangeWarnsAndRefetchesOnlyTheProgressChapter) {
  struct Case {
    int chapter;  // tapped on page 1, with progress 3
    bool refetch;
  };
  for (Case c : {Case{3, true}, Case{1, false}}) {
    SCOPED_TRACE(c.chapter);
    // The case before has moved the clock past the hour, so each case sets it back to ten seconds
    // before.
    app.rt().setEpochMs(1798541990000.0);
    open(3);
    enter(c.chapter, state(3, std::vector<int>(10, 2)));
    const size_t before = app.http().sentCount("StoryNow");
    // The warning comes in both rooms, but only the room of the progress chapter asks for its
    // state again. The new reply then redraws the element badges, here all on frame 5.
    app.advance(20000);  // 11:00:10
    EXPECT_EQ(TiShi::getInstance().text(), "五行已变化，请注意!");
    EXPECT_EQ(app.http().sentCount("StoryNow"), before + (c.refetch ? 1 : 0));
    if (c.refetch) {
      EXPECT_EQ(app.http().find("StoryNow")->field("story_id"), "3");
      ASSERT_TRUE(app.http().ok("StoryNow", {{"self", state(3, std::vector<int>(10, 2))},
                                             {"attr", Json::array({5, 5, 5, 5, 5, 5, 5, 5, 5, 5})}, {"status", 1}}));
      EXPECT_EQ(frame("rw_mc0/attr_mc"), 5);
    }
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
    app.advance(20000);
    EXPECT_FALSE(TiShi::getInstance().isOpen()) << "the same hour warns once";
    ASSERT_TRUE(tap("back"));
    ASSERT_TRUE(app.http().ok("StoryInit", {{"story_id", 3}, {"vim", 20}}));
    // Puts the clock a full hour ahead after the room is left. A watch still running would see a
    // new hour within the next 20 s and open its warning.
    app.rt().setEpochMs(app.rt().epochMs() + 3600000);
    app.advance(20000);
    EXPECT_FALSE(TiShi::getInstance().isOpen()) << "the watch stops with the room";
    screen().close();
  }
}

// Closing a guide step performs it: after step 12 the card panel opens, after step 13 the scout
// request for card 100 goes out, and after step 14 the challenge. Step 14 is up while the scout is
// still unanswered, so the scout is answered before that step is closed.
TEST_F(Story, TheTutorialLeadsThroughScoutAndChallenge) {
  open(1);
  ASSERT_TRUE(tap("map_mc/zhang_mc1"));
  ASSERT_TRUE(app.http().ok("StoryNow", {{"self", state(1, std::vector<int>(10, 0))}, {"attr", kAttr}, {"status", 0}}));
  ASSERT_TRUE(shown("juQing_mc"));
  EXPECT_EQ(frame("juQing_mc/txt_mc"), 1);
  EXPECT_EQ(frame("juQing_mc/txt_mc/mcc"), 1);
  app.advance(600);
  ASSERT_TRUE(tap("juQing_mc/close_mc"));
  EXPECT_EQ(TiShi::getInstance().text(), "挑战成长之路非常有难度，请点击确定让我来教您基本的操作吧！");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_EQ(YinDao2::getInstance().step(), 11);
  closeGuide();
  EXPECT_EQ(YinDao2::getInstance().step(), 12);
  closeGuide();
  EXPECT_EQ(YinDao2::getInstance().step(), 13);
  EXPECT_TRUE(shown("rewu_mc"));
  closeGuide();
  EXPECT_EQ(YinDao2::getInstance().step(), 14);
  ASSERT_TRUE(app.http().find("StoryLook"));
  EXPECT_EQ(app.http().find("StoryLook")->field("npc_id"), "100");
  ASSERT_TRUE(app.http().ok("StoryLook", {{"self", state(1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0})}}));
  closeGuide();
  ASSERT_TRUE(app.http().find("StoryPk"));
  EXPECT_EQ(app.http().find("StoryPk")->field("npc_id"), "100");
  EXPECT_EQ(app.http().find("StoryPk")->field("mlv"), "0");
}

// The offer needs both progress 1 and a card 0 with status 0. The first round closes the text that
// came with the room, the second one reopened with its button, and both must decide alike.
TEST_F(Story, TheTutorialIsOfferedAtEveryCloseWhileCardZeroIsUnknown) {
  struct Case {
    long long progress;
    int card0;
    bool offered;
  };
  for (Case c : {Case{1, 0, true}, Case{1, 1, false}, Case{2, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.progress << "/" << c.card0);
    open(c.progress);
    ASSERT_TRUE(tap("map_mc/zhang_mc" + std::to_string(c.progress)));
    ASSERT_TRUE(app.http().ok("StoryNow", {{"self", state(static_cast<int>(c.progress), {c.card0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
                                           {"attr", kAttr}, {"status", 0}}));
    for (int round = 0; round < 2; ++round) {
      if (round) {
        ASSERT_TRUE(tap("juQing_bt"));
      }
      app.advance(600);
      ASSERT_TRUE(tap("juQing_mc/back"));
      EXPECT_EQ(TiShi::getInstance().isOpen(), c.offered) << round;
      if (!c.offered) continue;
      TiShi::getInstance().show("", true, false);  // put aside without starting the guide
      ASSERT_TRUE(app.tap(tishi("yes_bt")));
    }
    screen().close();
  }
}

// The chosen mode outlives a close: the second opening starts in mode 1 without a tap, because the
// elite entry still has status 1. The third opening has status 0, so the screen falls back to mode
// 0, and the button gives a message and sends no request.
TEST_F(Story, TheEliteModeComesBackOnlyWhileItIsOpen) {
  open(3, 20, true);
  EXPECT_EQ(frame("lv_mc"), 1);
  ASSERT_TRUE(tap("select_bt_2"));
  EXPECT_EQ(screen().mode(), 1);
  EXPECT_EQ(frame("lv_mc"), 2);
  EXPECT_EQ(app.http().find("StoryInit")->field("mlv"), "1");
  ASSERT_TRUE(app.http().ok("StoryInit", {{"story_id", 2}, {"vim", 20}}));
  screen().close();
  open(2, 20, true);
  EXPECT_EQ(screen().mode(), 1);
  screen().close();
  open(3, 20, false);
  EXPECT_EQ(screen().mode(), 0);
  ASSERT_TRUE(tap("select_bt_2"));
  EXPECT_EQ(TiShi::getInstance().text(), "精英副本难度比较大，请先通关普通副本的第十个章节");
  EXPECT_EQ(app.http().count("StoryInit"), 0u);
}

// The story screen sits inside the hub here, so its paths start at the hub. The hub's bottom bar
// is hidden while a room is open and must be back at the next visit, although the room was left
// through the hub and not by its own button.
TEST_F(Story, TheHubsCloseTakesTheScreenOutOfARoom) {
  LiLian::getInstance().show(top(), 3);
  ASSERT_TRUE(app.http().ok("StoryChoice", {{"vim", 20}, {"list", Json::array()}}));
  ASSERT_TRUE(app.http().ok("StoryInit", {{"story_id", 3}, {"vim", 20}}));
  app.advance(600);
  ASSERT_TRUE(app.tap("top/LiLian/LLJM_MC/content_mc/ChengZhangZhiLu/CZZL_MC/map_mc/zhang_mc3"));
  ASSERT_TRUE(app.http().ok("StoryNow", {{"self", state(3, std::vector<int>(10, 2), 15)}, {"attr", kAttr}, {"status", 0}}));
  EXPECT_FALSE(TestApp::shown(app.find("top/LiLian/LLJM_MC/bottom_mc")));
  const size_t sent = app.http().sent.size();
  LiLian::getInstance().clickBack();
  EXPECT_FALSE(screen().isOpen());
  EXPECT_EQ(app.http().sent.size(), sent) << "nothing is sent";
  EXPECT_EQ(appShell.count("loadUserInfo"), 1u) << "one stamina check";
  // The clock starts ten seconds before the hour, so this minute crosses it and would show the
  // warning of a watch left running.
  app.advance(60000);
  EXPECT_FALSE(TiShi::getInstance().isOpen());
  LiLian::getInstance().show(top(), 3);
  EXPECT_TRUE(TestApp::shown(app.find("top/LiLian/LLJM_MC/bottom_mc")));
  LiLian::getInstance().clickBack();
}

TEST_F(Story, BadRowsAndValuesShowNothing) {
  // Eight chapter rows and progress 9 put the map on page 3 with no row for its first chapter. Its
  // name stays empty, but the button still opens the room.
  GameGlobals::battle_list = chapterList(8);
  open(9);
  EXPECT_EQ(screen().page(), 3);
  EXPECT_EQ(text("map_mc/zhang_mc1/name_txt"), "");
  ASSERT_TRUE(tap("map_mc/zhang_mc1"));
  // Twelve entries for ten card places. The two spare ones must be passed over, and entry 1,
  // turned into a plain string below, is drawn like an empty slot.
  Json self = state(9, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  self["story_now"][1] = "x";
  self["story_now"][0]["npc_id"] = 12345;  // not among the chapter's rows: row 0 of the table
  // Of the elements, 9 and 0 are out of range and hide their badges, the string "3" is read as the
  // number 3, and places beyond the short list show none. A chest status of 7 hides the chest.
  ASSERT_TRUE(app.http().ok("StoryNow", {{"self", self}, {"attr", Json::array({9, 0, "3"})}, {"status", 7}}));
  EXPECT_EQ(text("zhang_txt"), "");
  EXPECT_FALSE(shown("box"));
  EXPECT_FALSE(shown("rw_mc0/attr_mc"));
  EXPECT_FALSE(shown("rw_mc1/attr_mc"));
  EXPECT_EQ(frame("rw_mc2/attr_mc"), 3);
  EXPECT_FALSE(shown("rw_mc3/attr_mc"));
  EXPECT_EQ(frame("rw_mc1"), 3);
  EXPECT_EQ(text("rw_mc0/rw_name_txt"), "敌1-0");
}

// Only the mode buttons and help click: the chapters, the arrows, the cards, the card
// panel, the chest, the story text and leaving a room are silent.
TEST_F(Story, OnlyTheModeButtonsAndHelpClick) {
  // The counter's tap returns how many click sounds the tap made, so 0 means that the control
  // answered in silence.
  testing_support::Clicks clicks(app);
  open(3);
  EXPECT_EQ(clicks.tap(kView + "select_bt_1"), 1u);
  for (const char* path : {"map_mc/next_bt", "map_mc/perv_bt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(clicks.tap(kView + path), 0u);
  }
  EXPECT_EQ(clicks.tap(kView + "help_bt"), 1u);
  // The help page is taken away by hand, so that it is not left over the controls tapped next.
  DianJiBangZhu::getInstance().view()->removeFromParent();
  EXPECT_EQ(clicks.tap(kView + "map_mc/zhang_mc3"), 0u);
  ASSERT_TRUE(app.http().ok("StoryNow", {{"self", state(3, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0})}, {"attr", kAttr}, {"status", 0}}));
  if (shown("juQing_mc")) {
    app.advance(600);
    EXPECT_EQ(clicks.tap(kView + "juQing_mc/back"), 0u);
  }
  EXPECT_EQ(clicks.tap(kView + "rw_mc1"), 0u);
  app.advance(600);
  EXPECT_EQ(clicks.tap(kView + "rewu_mc/zc_bt"), 0u);
  ASSERT_TRUE(app.http().ok("StoryLook", {{"self", state(3, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0})}}));
  app.advance(600);
  EXPECT_EQ(clicks.tap(kView + "rewu_mc/back"), 0u);
  app.advance(600);
  EXPECT_EQ(clicks.tap(kView + "box"), 0u);
  // The chest's refusal message is closed with a plain tap, so its button is outside what is
  // counted.
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_EQ(clicks.tap(kView + "juQing_bt"), 0u);
  app.advance(600);
  EXPECT_EQ(clicks.tap(kView + "juQing_mc/close_mc"), 0u);
  EXPECT_EQ(clicks.tap(kView + "help_bt"), 1u);
  DianJiBangZhu::getInstance().view()->removeFromParent();
  EXPECT_EQ(clicks.tap(kView + "back"), 0u);
}

}  // namespace
