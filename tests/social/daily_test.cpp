// The daily activities: the rows a `DayAct` reply makes in their slots, the camp-war
// row by the local weekday, and the hints with their way into the strategy guide.
#include <gtest/gtest.h>

#include "Item/TaskBox.h"
#include "core/QingLuo.h"
#include "entry/TiShiGL.h"
#include "gdata/LocalData.h"
#include "social/MeiRiRenWu.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

using rt::Json;
using testing_support::TestApp;

namespace {

// Drives the daily screen with hand-written `DayAct` replies at a pinned date. Rows are looked up
// by slot number, because a reply may fill some slots and leave others out.
class DailyTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::installHooks();
    // An offset of zero makes the local weekday the same as the UTC weekday of the epoch set next,
    // whatever zone the tests run in. The weekday value "4" then matches that Thursday.
    app.rt().setTimezoneOffsetMinutes(0);
    app.rt().setEpochMs(1767225600000.0);  // Thursday 2026-01-01, 00:00
    GameGlobals::config["camp_map_conf"] = Json::parse(R"([{"key": "week_day", "value": "4"}])");
  }
  MeiRiRenWu& screen() { return MeiRiRenWu::getInstance(); }
  // Showing the screen sends the request, and the rows appear once it is answered, so the reply
  // has to follow show(). The 600 ms afterwards let the opening finish.
  void open(const Json& reply) {
    screen().show(top());
    ASSERT_TRUE(app.http().ok("DayAct", reply));
    run(600);
  }
  // The row standing in `slot`, or nullptr.
  TaskItem* slot(int n) {
    // A search by id, since the row index and the slot differ as soon as there are gaps: with
    // slots 1, 14 and 17 filled, slot 17 is one of just three rows.
    for (size_t i = 0; i < screen().list().shownCount(); ++i) {
      TaskItem* r = screen().list().row(i);
      if (rt::jint(r->obj(), "id") == n) return r;
    }
    return nullptr;
  }
  std::string text(int n, const char* field) {
    TaskItem* r = slot(n);
    return r ? rt::child<rt::TextField>(r, std::string("Item.TaskItem/") + field)->text() : "<none>";
  }
};

TEST_F(DailyTest, EachKeyFillsItsSlotWithItsRemainingAndState) {
  struct Case {
    const char* reply;
    int slot;
    const char* name;
    const char* remaining;
    const char* state;
  };
  // One reply per line with the slot it should fill. `manor` fills two slots, 11 from `hang` and
  // 18 from `award`, so it is tested once for each side. `sect` adds its two counts, 2 + 1 giving
  // "3次", and `bless` must be understood both as a string and as a number.
  const Case cases[] = {
      {R"({"leftCleanCDTimes": 3})", 1, "出游体力", "3次", ""},
      {R"({"map": {"power": 12}})", 2, "前院外出", "12外出体力", ""},
      {R"({"explore": {"num": 2, "no": 18}})", 3, "古墓探险", "2次", "未完成"},
      {R"({"explore": {"num": 0, "no": 19}})", 3, "古墓探险", "0次", "已完成"},
      {R"({"story": {"vim": 0}})", 4, "成长之路", "0历练体力", "已完成"},
      {R"({"story": {"vim": 6}})", 4, "成长之路", "6历练体力", "未完成"},
      {R"({"hang": {"power": 30, "is_end": 0}})", 5, "梦入江湖", "30挂机体力", "进行中"},
      {R"({"hang": {"power": 30, "is_end": 1}})", 5, "梦入江湖", "30挂机体力", "可挂机"},
      {R"({"skill": {"cd": 0}})", 6, "炼化修为", "", "可化功"},
      {R"({"skill": {"cd": 120}})", 6, "炼化修为", "", "冷却中"},
      {R"({"bless": "1"})", 7, "洞天福地", "", "进行中"},
      {R"({"bless": 1})", 7, "洞天福地", "", "进行中"},
      {R"({"bless": "0"})", 7, "洞天福地", "", "可挂机"},
      {R"({"work": {"is_end": 0}})", 8, "酒馆打工", "", "进行中"},
      {R"({"work": {"is_end": 1}})", 8, "酒馆打工", "", "可打工"},
      {R"({"area": 5})", 9, "琅琊榜", "5次", ""},
      {R"({"sect": {"pk_num": 2, "greet_num": 1}})", 10, "门派活动", "3次", ""},
      {R"({"manor": {"hang": 3, "award": 2}})", 11, "领地悬赏任务", "", "挂机结束"},
      {R"({"manor": {"hang": 3, "award": 2}})", 18, "世家领地俸禄", "", "已领取"},
      {R"({"manor": {"hang": 0, "award": 0}})", 11, "领地悬赏任务", "", "不能挂机"},
      {R"({"manor": {"hang": 1, "award": 1}})", 18, "世家领地俸禄", "", "未领取"},
      {R"({"manor": {"hang": 2, "award": 1}})", 11, "领地悬赏任务", "", "挂机中"},
      {R"({"find": 1})", 12, "藏宝图", "1次", "未完成"},
      {R"({"find": 0})", 12, "藏宝图", "0次", "已完成"},
      {R"({"family_area": 3})", 13, "世家竞技场", "3次", ""},
      {R"({"wish": 1})", 15, "许愿", "1次", "未完成"},
      {R"({"wish": 0})", 15, "许愿", "0次", "已完成"},
      {R"({"rob": {"times": 6}})", 16, "夺宝奇兵", "6次", ""},
      {R"({"pk": 0})", 17, "好友切磋奖励", "0次", "已完成"},
      {R"({"pk": 2})", 17, "好友切磋奖励", "2次", "未完成"},
      // Values of the wrong kind show nothing rather than a made-up count or state.
      {R"({"leftCleanCDTimes": {"a": 1}})", 1, "出游体力", "", ""},
      {R"({"explore": 7})", 3, "古墓探险", "", ""},
      {R"({"sect": {"pk_num": "两", "greet_num": 1}})", 10, "门派活动", "", ""},
      {R"({"manor": [1, 2]})", 18, "世家领地俸禄", "", ""},
      {R"({"find": null})", 12, "藏宝图", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reply) + " slot " + std::to_string(c.slot));
    open(Json::parse(c.reply));
    ASSERT_NE(slot(c.slot), nullptr);
    EXPECT_EQ(text(c.slot, "name_txt"), c.name);
    EXPECT_EQ(text(c.slot, "shengyu_txt"), c.remaining);
    EXPECT_EQ(text(c.slot, "state_txt"), c.state);
    // Position follows the slot and not the number of rows: slot 1 stands at 0, slot 11 at 500.
    EXPECT_DOUBLE_EQ(slot(c.slot)->y, (c.slot - 1) * 50.0);
    // Closed at the end of each case so that the next one opens afresh and sends its own request.
    screen().close();
  }
}

TEST_F(DailyTest, SomeKeysLeaveGapsAndTheCampWarRowIsAlwaysThere) {
  // Two of the four keys make rows, `pk` in slot 17 and `leftCleanCDTimes` in slot 1. The other
  // two make none, and slot 14 needs no key, which gives the count of 3.
  open(Json::parse(R"({"pk": 1, "leftCleanCDTimes": 2, "share_friend": 1, "unknown": 3})"));
  ASSERT_EQ(screen().list().shownCount(), 3u);
  for (int n : {1, 14, 17}) EXPECT_NE(slot(n), nullptr) << n;
  // The empty slots keep their space, so slot 17 stands at 800 although it is among three rows.
  EXPECT_DOUBLE_EQ(slot(17)->y, 16 * 50.0);
  EXPECT_EQ(text(14, "name_txt"), "阵营战");
  EXPECT_EQ(text(14, "state_txt"), "今日开放");  // Thursday is the camp-war day here

  // A refused reply leaves the rows of the last opening.
  screen().close();
  // The reopening is answered with a refusal, so the helper open(), which always replies with
  // success, cannot be used here.
  screen().show(top());
  ASSERT_TRUE(app.http().refuse("DayAct", 1, "busy"));
  EXPECT_EQ(screen().list().shownCount(), 3u);
}

TEST_F(DailyTest, TheCampWarRowComparesTheLocalWeekday) {
  struct Case {
    const char* conf;
    double epoch;
    const char* state;
  };
  // The configured day is a string compared with a weekday number where Sunday is 0 and Thursday
  // 4. The first two cases keep the date and change the day; the last two drop the key and change
  // the date by three days.
  const Case cases[] = {
      {R"([{"key": "week_day", "value": "4"}])", 1767225600000.0, "今日开放"},
      {R"([{"key": "week_day", "value": "3"}])", 1767225600000.0, "未开放"},
      // Without the key the day reads as 0: open on Sundays.
      {R"([])", 1767484800000.0, "今日开放"},  // Sunday 2026-01-04
      {R"([])", 1767225600000.0, "未开放"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.conf);
    // Configuration and clock are both set before opening, because the row's state is read when
    // the screen has opened.
    GameGlobals::config["camp_map_conf"] = Json::parse(c.conf);
    app.rt().setEpochMs(c.epoch);
    open(Json::object());
    EXPECT_EQ(text(14, "state_txt"), c.state);
    screen().close();
  }
}

TEST_F(DailyTest, AHintOpensTheGuideTipOnItsActivitysEntry) {
  open(Json::parse(R"({"explore": {"num": 1, "no": 2}, "manor": {"hang": 1, "award": 1}, "leftCleanCDTimes": 1})"));
  struct Case {
    int slot;
    int entry;
  };
  // Slots 3 and 11 are picked because their entries, 16 and 41, fall outside the run that the
  // other slots follow.
  for (const Case& c : {Case{1, 24}, Case{3, 16}, Case{11, 41}, Case{14, 36}}) {
    SCOPED_TRACE(c.slot);
    ASSERT_TRUE(app.tap("Item.TaskItem/show_bt", slot(c.slot)));
    ASSERT_TRUE(TiShiGL::getInstance().isOpen());
    EXPECT_EQ(TiShiGL::getInstance().topic(), c.entry);
    // The tip must also carry the row's own hint text, so a right entry number with another
    // activity's text would fail.
    EXPECT_NE(TestApp::texts(TiShiGL::getInstance().view().get()).find(rt::jstr(slot(c.slot)->obj(), "showTxt")),
              std::string::npos);
    // The tip is taken away before the next round, so that the next isOpen() check speaks of a new
    // tip.
    ASSERT_TRUE(app.tap("top/YXTSGL_MC/mcc/yes_bt"));
  }
  // Indexed by slot - 1. Slots 1 and 2 give slot + 23, and from slot 4 on it is slot + 22, so slot
  // 10 gives 32 and slot 12 gives 34. Slot 3 (16) and slot 11 (41) break the pattern and need
  // their own handling in guideEntry().
  const int expected[] = {24, 25, 16, 26, 27, 28, 29, 30, 31, 32, 41, 34, 35, 36, 37, 38, 39, 40};
  for (int s = 1; s <= 18; ++s) EXPECT_EQ(MeiRiRenWu::guideEntry(s), expected[s - 1]) << s;
}

TEST_F(DailyTest, ADragThatEndsOnAButtonOpensItsHint) {
  Json all = Json::object();
  // Sixteen keys fill all 18 slots: `manor` makes two rows and the camp-war row comes by itself.
  // Empty objects are enough, since a key makes its row even when its values are missing.
  for (const char* k : {"leftCleanCDTimes", "area", "find", "family_area", "wish", "pk"}) all[k] = 1;
  for (const char* k : {"map", "explore", "story", "hang", "skill", "work", "sect", "manor", "rob"}) all[k] = Json::object();
  all["bless"] = "0";
  open(all);
  ASSERT_EQ(screen().list().shownCount(), 18u);
  rt::DisplayObject* bt = rt::findByPath(slot(3), "Item.TaskItem/show_bt");
  // Bounds are taken in stage coordinates, as the drag works on the stage. The drag starts 40
  // below the button's centre and ends on it, so the release alone lands at the centre; with a
  // full list it must still count as a tap.
  rt::Rect r = bt->getBounds(&app.stage());
  const double x = r.x + r.width / 2, y = r.y + r.height / 2;
  app.drag(x, y + 40, x, y, 5);
  EXPECT_TRUE(TiShiGL::getInstance().isOpen());
}

// A row's button clicks once before its hint; the two closes are silent.
TEST_F(DailyTest, OnlyTheHintButtonsClick) {
  app.audio().lengths["sound_dj1"] = 300;
  open(Json::parse(R"({"leftCleanCDTimes": 1})"));
  // Taken after opening, so the difference of exactly one belongs to the hint button.
  size_t sounds = app.audio().log.size();
  ASSERT_TRUE(app.tap("Item.TaskItem/show_bt", slot(1)));
  EXPECT_EQ(app.audio().log.size(), sounds + 1);
  ASSERT_TRUE(app.tap("top/YXTSGL_MC/mcc/yes_bt"));
  for (const char* button : {"back", "close_mc"}) {
    SCOPED_TRACE(button);
    // In the first round the screen is still open, since just the tip over it was dismissed. The
    // first close button then shuts it, and the second round has to open it again.
    if (!screen().isOpen()) open(Json::object());
    sounds = app.audio().log.size();
    ASSERT_TRUE(app.tap(std::string("top/MeiRiRenWu/MRRW_MC/") + button));
    EXPECT_EQ(app.audio().log.size(), sounds);
  }
}

TEST_F(DailyTest, EitherCloseButtonTakesItAwayWithoutTouchingThePoll) {
  for (const char* button : {"back", "close_mc"}) {
    // Set by hand to true, so a screen that switched the flag off on opening would be caught while
    // it is still open, and not hidden by a close that puts it back.
    GameGlobals::isString = true;
    open(Json::object());
    EXPECT_TRUE(GameGlobals::isString);
    ASSERT_TRUE(app.tap(std::string("top/MeiRiRenWu/MRRW_MC/") + button));
    EXPECT_FALSE(screen().isOpen()) << button;
    EXPECT_TRUE(GameGlobals::isString);
  }
}

}  // namespace
