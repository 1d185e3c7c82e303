// The hang narration on the manual clock: one step every 4 s, one story per heartbeat,
// the story's loot the newest heartbeat's difference, in both modes.
#include "pets/WenZiZhanDou.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pets/hang_fixture.h"
#include "utils/HangStatics.h"

namespace {

using rt::Json;
using testing_support::TestApp;
namespace HP = HangPhrases;
// Stands between the lines of a story in the expected texts; the resting line after a stop has
// none after it.
const std::string kSep = WenZiZhanDou::kSeparator;

// Runs the narration without a real clock or real chance. A story's steps are 0, 10, 20, 21, 30,
// then 40 with loot or 41 without, then 80; a hunt in mode 1 leaves out 30.
class Narration : public ::testing::Test {
 protected:
  void SetUp() override {
    hang_test::hangTables();
    hang_test::signedInChild();
    app.rt().setRandomSource([] { return 0.0; });  // every pool gives its first entry
    txt = std::make_shared<rt::TextField>();
    items = std::make_shared<rt::TextField>();
  }
  // The signed-in child is global state, and one test here renames it, so it is dropped before the
  // next test.
  void TearDown() override { QingLuo::data.reset(); }
  WenZiZhanDou& make(int mode, long long map) {
    // Set before construction, so the narration finds this map whether it reads it while being
    // built or later.
    HangStatics::UPID = map;
    w = std::make_unique<WenZiZhanDou>(txt.get(), items.get(), mode);
    return *w;
  }
  // The steps a run of ticks passes through.
  std::vector<int> ticks(int n) {
    std::vector<int> at;
    for (int i = 0; i < n; ++i) {
      // Noted before the clock moves, so these are the steps the ticks tell. The step due after
      // the last tick is left for step() to show.
      at.push_back(w->step());
      app.advance(WenZiZhanDou::kTickMs);
    }
    return at;
  }
  std::string html() const { return txt->htmlText(); }

  TestApp app;
  std::shared_ptr<rt::TextField> txt, items;
  // Declared last and so destroyed first, while the text fields it holds as raw pointers and the
  // app's clock still exist.
  std::unique_ptr<WenZiZhanDou> w;
};

TEST_F(Narration, AHumanStoryWithLoot) {
  WenZiZhanDou& n = make(0, 20001);
  // An empty bag and no coins are the baseline, so everything pushed next counts as loot.
  n.initData(Json::array(), 0);
  n.startGuaJi();
  n.pushData({{"item:1101", 2}, {"gem:3#2", 1}, {"pitem:1", 1}}, 10);
  EXPECT_EQ(ticks(7), (std::vector<int>{0, 10, 20, 21, 30, 40, 80}));
  // The reset's own story told the heartbeat that came after it; the queued one follows.
  EXPECT_EQ(n.step(), 0);
  const std::string want = "小虎正在探索地图...<br>" + kSep +                                       //
                           HP::txt_str_1[0] + ",从" + HP::txt_str_2[0] + HP::txt_str_3[0] + "中" +  //
                           HP::txt_str_4[0] + "出一山贼,长得" + HP::txt_str_5_2[0] + ",手持" + HP::txt_str_6[0] +
                           ".<br>" + kSep +                                                      //
                           "山贼" + HP::txt_str_10_2[0] + "!<br>" + kSep +                        //
                           "小虎" + HP::txt_str_11_1[0] + ".<br>" + kSep +                       //
                           "小虎" + HP::replaceAll(HP::txt_str_21[0], "XXX1", "太祖长拳") + ".<br>" + kSep +
                           "小虎" + HP::txt_str_31_1[0] + "铁剑x2力胆石[2级]x1灵兽丹 x1<br>铜钱+10.<br>" + kSep +
                           "小虎正在打坐恢复内力...<br>" + kSep;
  EXPECT_EQ(html(), want);
  // The side list puts a space before the count where the story does not, and a closing coin line
  // has no break after it.
  EXPECT_EQ(items->htmlText(), "铁剑 x2<br>力胆石[2级] x1<br>灵兽丹 x1<br>铜钱+10");
}

// Equal counts and coins give a difference of zero, so the sixth step is 41, not 40.
TEST_F(Narration, AnUnchangedHeartbeatFindsNothing) {
  WenZiZhanDou& n = make(0, 20001);
  n.initData({{"item:1101", 2}}, 10);
  n.pushData({{"item:1101", 2}}, 10);
  EXPECT_EQ(ticks(7), (std::vector<int>{0, 10, 20, 21, 30, 41, 80}));
  EXPECT_NE(html().find("小虎" + HP::txt_str_31_2[0] + ".<br>"), std::string::npos);
}

TEST_F(Narration, TwoHeartbeatsInOneStoryTellTwoStories) {
  WenZiZhanDou& n = make(0, 20001);
  n.initData(Json::array(), 0);
  n.pushData({{"item:1101", 1}}, 0);
  ticks(2);
  n.pushData({{"item:1101", 3}}, 0);  // a second heartbeat while the first story is told
  // An entry leaves the queue when the story before it ends: 2 are queued during the first story,
  // 1 at the second's step 0, and 0 at the third's.
  EXPECT_EQ(n.queued(), 2u);
  ticks(5);  // 20 .. 80
  EXPECT_NE(html().find("铁剑x1"), std::string::npos) << "a story tells the delta newest at its own step 0";
  EXPECT_EQ(n.step(), 0);
  EXPECT_EQ(n.queued(), 1u);
  ticks(7);
  // The second story's loot is 3 - 1 = 2, the gain since the first story and not the total.
  EXPECT_NE(html().find("铁剑x2"), std::string::npos);
  EXPECT_EQ(n.step(), 0);
  EXPECT_EQ(n.queued(), 0u);
  ticks(7);
  EXPECT_EQ(n.step(), 80) << "then rest";
  ticks(1);
  EXPECT_EQ(n.step(), 80);
}

TEST_F(Narration, CoinAloneAndFallingCounts) {
  WenZiZhanDou& n = make(0, 20001);
  n.initData({{"item:1101", 3}}, 10);
  n.pushData({{"item:1101", 3}}, 15);
  // Six ticks tell steps 0 to 40 and leave 80 due. After the next push, seven ticks tell that 80
  // and then the following story up to its loot.
  ticks(6);
  EXPECT_NE(html().find(HP::txt_str_31_1[0] + "铜钱+5.<br>"), std::string::npos);
  n.pushData({{"item:1101", 1}, {"egg:3", 1}}, 15);
  ticks(7);
  // A count falling from 3 to 1 is told as x-2, and unchanged coins (15 - 15) add no coin part.
  EXPECT_NE(html().find(HP::txt_str_31_1[0] + "铁剑x-2紫色宠物蛋 x1<br>.<br>"), std::string::npos);
}

TEST_F(Narration, AVillainMapEndsTheLineWithAShout) {
  WenZiZhanDou& n = make(0, 20002);
  n.initData(Json::array(), 0);
  n.pushData(Json::array(), 0);
  // Three ticks tell steps 0, 10 and 20, which is as far as both checked lines need.
  ticks(3);
  EXPECT_NE(html().find("出一恶僧,长得" + HP::txt_str_5_1[0] + ",手持" + HP::txt_str_6[0] + "!<br>"), std::string::npos);
  EXPECT_NE(html().find("恶僧" + HP::txt_str_10_1[0] + "!<br>"), std::string::npos);
}

TEST_F(Narration, ABeastMapHunts) {
  WenZiZhanDou& n = make(1, 30017);
  n.initData(Json::array(), 0);
  n.pushData({{"pbook:2", 1}}, 0);
  EXPECT_EQ(ticks(6), (std::vector<int>{0, 10, 20, 21, 40, 80}));
  const std::string want = "小虎正在探索地图...<br>" + kSep + HP::txt_str_1[0] + ",从" + HP::txt_str_2[0] +
                           HP::txt_str_3[0] + "中" + HP::txt_str_4[0] + "出一麒麟,长得" + HP::txt_str_5_3[0] +
                           "!<br>" + kSep + "麒麟正" + HP::replaceAll(HP::txt_str_10_3[0], "XXX", "小虎") + "!<br>" +
                           kSep + "小虎" + HP::txt_str_11_2[0] + "冲向猎物.<br>" + kSep + HP::txt_str_31_3[0] +
                           "御风术 x1<br>.<br>" + kSep + "小虎正在布置陷阱...<br>" + kSep;
  EXPECT_EQ(html(), want);
  n.pushData({{"pbook:2", 1}}, 0);
  // The hunt's fifth step is the loot step, and the repeated count of 1 leaves nothing to find.
  ticks(5);
  EXPECT_NE(html().find("<br>" + HP::txt_str_31_4[0] + ".<br>"), std::string::npos) << "the prey gets away, no name";
}

TEST_F(Narration, RestAndReset) {
  WenZiZhanDou& n = make(0, 20001);
  n.initData(Json::array(), 0);
  n.startGuaJi();
  EXPECT_TRUE(n.running());
  ticks(7);
  EXPECT_EQ(n.step(), 80) << "no heartbeat: the reset's story ends at rest";
  n.stopGuaJi();
  EXPECT_FALSE(n.running());
  EXPECT_EQ(n.step(), 0);
  EXPECT_EQ(html(), "小虎正在打坐休息...<br>");
  // A name from another player's hand goes into the HTML escaped.
  QingLuo::data->data["playerInfo"]["nickname"] = "<b>虎</b>";
  n.initData({{"item:1101", 1}, {"odd", 2}, {"skill:3", 1}}, 0);
  // Stopping rewrites both fields, which brings in the new name and the new bag. With 0 coins the
  // list has no coin line.
  n.stopGuaJi();
  EXPECT_EQ(html().find("<b>"), std::string::npos);
  EXPECT_EQ(items->htmlText(), "铁剑 x1<br>") << "keys of other kinds are skipped";
}

}  // namespace
