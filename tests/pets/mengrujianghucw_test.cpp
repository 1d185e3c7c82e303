// The beast maps through the harness: the entrance's rules, traps and bait with their
// prices and variants, the stamina rate of the map, and what differs from the copy maps.
#include "pets/MengRuJiangHuCW.h"

#include <gtest/gtest.h>

#include "Item/PlayerBox.h"
#include "Item/WuPingRongQi.h"
#include "core/TiShi.h"
#include "pets/MengRuJiangHuCWRK.h"
#include "pets/WenZiZhanDou.h"
#include "pets/hang_fixture.h"
#include "support/Clicks.h"

namespace {

using rt::Json;
using testing_support::TestApp;
using testing_support::tishi;

const char* kRk = "top/MengRuJiangHuCWRK/MRJHCWRK_MC/";
const char* kCw = "top/MengRuJiangHuCW/MRJHCW_MC/";

// Builds the body that answers HangSceneInfo, HangStart and HangHeart. Power 30 and hatred 4
// differ from what the tests send in HangInit, so an assertion can tell which reply a value came
// from. The one listed player shares room 2 with self.
Json scene(long long up, long long down, Json item = Json::array()) {
  return {{"self", {{"upID", up}, {"roomID", 2}, {"downTime", down}, {"getItem", item}, {"getCoin", 0}, {"beRob", 0},
                    {"power", 30}, {"hatred", 4}}},
          {"users", {{"uids", {{"20011-1_1", {{"name", "燕南飞"}, {"sex", 1}, {"hatred", 0}, {"room_id", 2}}}}}}}};
}

class BeastMaps : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    hang_test::hangTables();
    hang_test::signedInChild();
    app.rt().setRandomSource([] { return 0.0; });
  }
  void TearDown() override { QingLuo::data.reset(); }
  MengRuJiangHuCW& screen() { return MengRuJiangHuCW::getInstance(); }
  MengRuJiangHuCWRK& entrance() { return MengRuJiangHuCWRK::getInstance(); }
  rt::DisplayObject* at(const std::string& path) { return app.find(kCw + path); }
  bool shown(const std::string& path) { return TestApp::shown(at(path)); }
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(at(path))->text(); }
  bool tap(const std::string& path) { return app.tap(kCw + path); }
  // Goes the long way in: upID 0 means no hang is running, so the entrance stays up until enter_bt
  // is tapped. The final run lets the opening finish before controls are tapped. A failed ASSERT
  // returns from this helper only, and the calling test carries on.
  void enterStart(int map = 5, long long power = 60) {
    entrance().show(top(), map);
    ASSERT_TRUE(app.http().ok("HangInit", {{"upID", 0}, {"power", power}, {"hatred", 2}}));
    ASSERT_TRUE(app.tap(std::string(kRk) + "enter_bt"));
    ASSERT_TRUE(screen().isOpen());
    run(600);
  }
};

TEST_F(BeastMaps, TheEntranceGoesStraightToAHangOfItsOwnMap) {
  struct Case {
    int map;
    long long upID;
    bool straight;
    const char* refusal;  // at enter, "" when it enters
  };
  // 30017 and 30020 are map 5 with trap 0 and trap 3, so the entrance opens that map at once. With
  // 0 it waits for the button, then enters. 30001 belongs to map 1, and 20002 lies outside map 1's
  // 30001 to 30004, so the button brings a refusal naming the running map, then the wanted one.
  const Case cases[] = {
      {5, 30017, true, ""}, {5, 30020, true, ""},  {5, 0, false, ""},
      {5, 30001, false, "您正在白虎林挂机，暂时不能进入麒麟洞"},
      {1, 20002, false, "您正在青城山挂机，暂时不能进入白虎林"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.map << " / " << c.upID);
    entrance().show(top(), c.map);
    EXPECT_EQ(static_cast<rt::MovieClip*>(app.find(std::string(kRk) + "title_mc"))->currentFrame(), c.map);
    ASSERT_TRUE(app.http().ok("HangInit", {{"upID", c.upID}, {"power", 20}, {"hatred", 1}}));
    EXPECT_EQ(screen().isOpen(), c.straight);
    EXPECT_EQ(entrance().isOpen(), !c.straight);
    if (!c.straight) {
      run(600);
      ASSERT_TRUE(app.tap(std::string(kRk) + "enter_bt"));
      EXPECT_EQ(TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : "", c.refusal);
      EXPECT_EQ(screen().isOpen(), c.refusal[0] == 0);
      if (TiShi::getInstance().isOpen()) {
        run(600);
        ASSERT_TRUE(app.tap(tishi("yes_bt")));
        ASSERT_TRUE(app.tap(std::string(kRk) + "back"));
      }
    } else {
      EXPECT_EQ(app.http().count("HangSceneInfo"), 1u);
      ASSERT_TRUE(app.http().ok("HangSceneInfo", scene(c.upID, 100)));
      ASSERT_TRUE(app.http().ok("HangEnemyList", Json::array()));
      EXPECT_TRUE(shown("gua"));
      EXPECT_FALSE(shown("start_mc"));
    }
    // Rows that open straight end with 30 from the scene reply, replacing the 20 of HangInit. The
    // others receive no scene, so 20 stays.
    EXPECT_EQ(MengRuJiangHuCW::POWER, c.straight ? 30 : 20) << "the opening, then the scene, write it";
    EXPECT_FALSE(entrance().isOpen());
    screen().clickBack();
  }
}

TEST_F(BeastMaps, TrapsAndBaitPickTheVariantAndThePrice) {
  enterStart(3);
  EXPECT_EQ(text("start_mc/money_txt"), "0");
  struct Step {
    const char* tap;
    int trap, bait;
    const char* price;
  };
  // The steps build on each other. Trap 3 at 2000 plus bait 10 at 1000 gives 3000; tapping trap 3
  // again clears it and leaves 1000; bait 4 replaces bait 10 for 400, and a second tap on it
  // brings the price back to 0.
  const Step steps[] = {{"start_mc/xj_bt2", 2, 0, "1000"}, {"start_mc/xj_bt3", 3, 0, "2000"},
                        {"start_mc/rl_bt10", 3, 10, "3000"}, {"start_mc/xj_bt3", 0, 10, "1000"},
                        {"start_mc/rl_bt4", 0, 4, "400"},   {"start_mc/rl_bt4", 0, 0, "0"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.tap);
    ASSERT_TRUE(tap(s.tap));
    EXPECT_EQ(screen().trap(), s.trap);
    EXPECT_EQ(screen().bait(), s.bait);
    EXPECT_EQ(text("start_mc/money_txt"), s.price);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(static_cast<double>(at("start_mc/xj_" + std::to_string(k))->alpha), k == s.trap ? 1.0 : 0.0);
  }
  // These ids fit 30001 + 4 * (map - 1) + trap: map 3 without a trap is 30001 + 8 = 30009, and map
  // 5 with trap 3 is 30001 + 16 + 3 = 30020.
  EXPECT_EQ(MengRuJiangHuCW::variantId(3, 0), 30009);
  EXPECT_EQ(MengRuJiangHuCW::variantId(3, 3), 30012);
  EXPECT_EQ(MengRuJiangHuCW::variantId(5, 3), 30020);
}

// The entrance's buttons, the traps, the bait, the duration button and back play no click.
TEST_F(BeastMaps, TheEntranceAndTheStartPanelPlayNoClick) {
  app.audio().lengths["sound_dj1"] = 100;
  for (const char* control : {"back_bt", "back"}) {
    entrance().show(top(), 5);
    ASSERT_TRUE(app.http().ok("HangInit", {{"upID", 0}, {"power", 60}, {"hatred", 2}}));
    run(600);
    // tapSounds performs the tap as well as reporting a sound, which is why the entrance is
    // expected to be closed right after it.
    EXPECT_FALSE(testing_support::tapSounds(app, app.find(std::string(kRk) + control), control));
    EXPECT_FALSE(entrance().isOpen()) << control;
  }
  entrance().show(top(), 5);
  ASSERT_TRUE(app.http().ok("HangInit", {{"upID", 0}, {"power", 60}, {"hatred", 2}}));
  run(600);
  EXPECT_FALSE(testing_support::tapSounds(app, app.find(std::string(kRk) + "enter_bt"), "enter_bt"));
  ASSERT_TRUE(screen().isOpen());
  run(600);
  // back_bt comes last because it closes the screen; the duration button is then tried after a
  // fresh entry.
  for (const char* control : {"start_mc/xj_bt1", "start_mc/rl_bt1", "back_bt"}) {
    EXPECT_FALSE(testing_support::tapSounds(app, at(control), control));
    run(600);
  }
  EXPECT_FALSE(screen().isOpen());
  enterStart();
  EXPECT_FALSE(testing_support::tapSounds(app, at("start_mc/select_time_bt"), "select_time_bt"));
  EXPECT_TRUE(shown("select_mc"));
  screen().clickBack();
}

TEST_F(BeastMaps, TheMapsOwnRateLabelsAndTestsTheStamina) {
  // Stamina starts at 5, below the 8 that two hours at 4 an hour cost, so the first confirmation
  // is refused.
  enterStart(5, 5);
  ASSERT_TRUE(tap("start_mc/xj_bt1"));  // variant 30018: 4 an hour
  ASSERT_TRUE(tap("start_mc/rl_bt2"));
  ASSERT_TRUE(tap("start_mc/select_time_bt"));
  run(600);
  EXPECT_EQ(text("select_mc/time_txt2"), "2个小时");
  EXPECT_EQ(text("select_mc/power_txt2"), "-8点挂机体力");
  ASSERT_TRUE(tap("select_mc/time_bt2"));
  ASSERT_TRUE(tap("select_mc/yes_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "挂机体力不够");
  run(600);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // Exactly the price is enough. The choice of two hours survives the refusal, since yes_bt is
  // tapped again without choosing anew.
  MengRuJiangHuCW::POWER = 8;
  ASSERT_TRUE(tap("select_mc/yes_bt"));
  const auto* start = app.http().find("HangStart");
  ASSERT_TRUE(start);
  // Map 5 with trap 1 is 30017 + 1, and two hours are sent as 7200 seconds. The trap and the bait
  // also travel as separate fields.
  EXPECT_EQ(start->field("mid"), "30018");
  EXPECT_EQ(start->field("t"), "7200");
  EXPECT_EQ(start->field("p_tid"), "1");
  EXPECT_EQ(start->field("p_fid"), "2");
  ASSERT_TRUE(app.http().ok("HangStart", scene(30018, 7200)));
  ASSERT_TRUE(app.http().ok("HangEnemyList", Json::array()));
  EXPECT_TRUE(shown("gua"));
  EXPECT_EQ(text("power_txt"), "30");
  EXPECT_EQ(text("gua/room_id_txt"), "洞中");
  EXPECT_EQ(MengRuJiangHuCW::UPID, 30018);
  EXPECT_EQ(screen().narration().mode(), 1);
}

TEST_F(BeastMaps, HeartbeatsLeaveStaminaAndHatredAlone) {
  enterStart();
  ASSERT_TRUE(tap("start_mc/select_time_bt"));
  ASSERT_TRUE(tap("select_mc/time_bt1"));
  ASSERT_TRUE(tap("select_mc/yes_bt"));
  ASSERT_TRUE(app.http().ok("HangStart", scene(30017, 100)));
  ASSERT_TRUE(app.http().ok("HangEnemyList", Json::array()));
  // Enough time passes for a heartbeat to be due; the 69 in its answer is the 100 seconds of the
  // start less these 31.
  app.advance(31000);
  Json beat = scene(30017, 69, {{"pbook:1", 1}});
  beat["self"]["power"] = 1;
  beat["self"]["hatred"] = 99;
  ASSERT_TRUE(app.http().ok("HangHeart", beat));
  EXPECT_EQ(MengRuJiangHuCW::POWER, 30);
  // 2 is still the hatred from HangInit: the start reply carried 4 and the heartbeat 99, and
  // neither is taken over. Power 30, by contrast, did come from the start reply.
  EXPECT_EQ(MengRuJiangHuCW::HATRED, 2);
  EXPECT_EQ(text("power_txt"), "30");
  EXPECT_EQ(screen().countdown(), 69);
  // Players of the own room show PK, which only tells.
  ASSERT_EQ(screen().players().shownCount(), 1u);
  ASSERT_TRUE(app.tapObject(screen().players().row(0)->pk_bt()));
  EXPECT_EQ(TiShi::getInstance().text(), "宠物地图暂不能pk");
  EXPECT_EQ(app.http().count("HangRob"), 0u);
}

TEST_F(BeastMaps, ACollectShowsEachKindAsItCame) {
  enterStart();
  ASSERT_TRUE(tap("start_mc/xj_bt2"));
  ASSERT_TRUE(tap("start_mc/select_time_bt"));
  ASSERT_TRUE(tap("select_mc/time_bt1"));
  ASSERT_TRUE(tap("select_mc/yes_bt"));
  // A downTime of 0 means the hang is already over, so the collect can be tapped without advancing
  // the clock. 30019 is map 5 with trap 2, the one chosen above.
  ASSERT_TRUE(app.http().ok("HangStart", scene(30019, 0)));
  ASSERT_TRUE(app.http().ok("HangEnemyList", Json::array()));
  ASSERT_TRUE(tap("gua/gua_bt"));  // frame 2: at once
  ASSERT_TRUE(app.http().ok("HangStop", {{"getCoin", 5},
                                         {"getItem", {{"item:6500", 1}, {"egg:2", 1}, {"pitem:1", 2}, {"pbook:2", 1}}}}));
  ASSERT_EQ(screen().grid().cellCount(), 4u);
  // This is the order of the reply, not alphabetical order, so a container that sorts its keys
  // would fail here.
  const char* kinds[] = {"item", "egg", "pitem", "pbook"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(rt::jstr(screen().grid().cell(i)->obj, "award"), kinds[i]);
  EXPECT_EQ(MengRuJiangHuCW::UPID, 0);
  ASSERT_TRUE(tap("award_mc"));
  EXPECT_TRUE(shown("start_mc"));
  EXPECT_EQ(screen().trap(), 0) << "the start panel is reset";
  EXPECT_EQ(text("start_mc/money_txt"), "0");
}

}  // namespace
