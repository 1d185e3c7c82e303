// The bottom menu's ten buttons and their gates, the sect routing, and the settings
// panel: the sound switch that survives a restart, rating, manual, invites, mall, log-out.
#include <gtest/gtest.h>

#include "adventures/LiLian.h"
#include "arenas/HuoDong.h"
#include "core/DianJiBangZhu.h"
#include "entry/ZhuCheZhangHao.h"
#include "entry/BangZhu.h"
#include "entry/DiBuCaiDan.h"
#include "entry/SheZhi.h"
#include "entry/hud_fixture.h"
#include "inventory/CangKu.h"
#include "pets/ChongWu.h"
#include "sdklib/callJava.h"
#include "sects/MenPaiXT.h"
#include "sects/MenPaiXZ.h"
#include "sects/MenPaiZJ.h"
#include "sects/ShiJia.h"
#include "social/HaoYou.h"
#include "social/LiaoTian.h"
#include "social/MeiRiRenWu.h"
#include "social/ShangCheng.h"
#include "social/ShiJi.h"
#include "social/YaoQing.h"
#include "utils/GameSound.h"

using namespace hud_test;

namespace {

// Taps the bottom menu and the settings panel of a running client, then checks which screen
// reached the stage or which refusal the box shows. MenuTest writes the child count and level
// straight into the store, and the tap that follows is judged by them. SettingsTest adds access to
// the panel and to the records flushed to the device. FirstRun and SecondRun are fixtures built by
// hand inside one plain test, so that one client's records can be handed to the next.
class MenuTest : public HudTest {
 protected:
  bool tapMenu(const std::string& button) { return app.tapObject(rt::findByPath(hud().menu().view(), button)); }
  void setChild(int babysNum, int lv) {
    store()["info"]["babysNum"] = babysNum;
    store()["playerInfo"]["lv"] = lv;
  }
  // Counts the entries in the audio log that begin with the tap sound's name. The log keeps
  // growing over a test, so callers compare the count before and after a tap.
  int soundPlays() {
    int n = 0;
    for (auto& l : app.audio().log)
      if (l.rfind("play sound_dj1", 0) == 0) ++n;
    return n;
  }
};

TEST_F(MenuTest, GatesByChildrenAndLevel) {
  enter();
  struct Case {
    const char* button;
    int babys, lv;
    rt::DisplayObject* screen;  // nullptr = refused
    const char* refusal;
  };
  const char* family = "请提升至12级并收养二娃成立世家后再来访问";
  const char* training = "江湖凶险，风雨难测\n请少侠先提升至3级!";
  const char* sect = "6级后才能开启门派功能哦";
  const char* activity = "参于活动人数众多，高手云集\n请少侠先提升至11级!";
  // The rows sit on both sides of each limit: liLian is refused at level 2 and opens at 3, menPai
  // changes between 5 and 6, huoDong between 10 and 11. A second child opens huoDong even at level
  // 1 but does not help liLian or menPai, while shiJia depends on that child alone and refuses
  // level 30 without it.
  const Case cases[] = {
      {"liaoTian", 1, 1, &LiaoTian::getInstance(), ""},
      {"renWu", 1, 1, &MeiRiRenWu::getInstance(), ""},
      {"shiJi", 1, 1, &ShiJi::getInstance(), ""},
      {"haoYou", 1, 1, &HaoYou::getInstance(), ""},
      {"cangKu", 1, 1, &CangKu::getInstance(), ""},
      {"chongWu", 1, 2, &ChongWu::getInstance(), ""},
      {"shiJia", 1, 30, nullptr, family},
      {"shiJia", 2, 1, &ShiJia::getInstance(), ""},
      {"liLian", 1, 2, nullptr, training},
      {"liLian", 2, 2, nullptr, training},
      {"liLian", 1, 3, &LiLian::getInstance(), ""},
      {"menPai", 2, 5, nullptr, sect},
      {"menPai", 1, 6, &MenPaiXZ::getInstance(), ""},
      {"huoDong", 1, 10, nullptr, activity},
      {"huoDong", 1, 11, &HuoDong::getInstance(), ""},
      {"huoDong", 2, 1, &HuoDong::getInstance(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " children " + std::to_string(c.babys) + " level " + std::to_string(c.lv));
    setChild(c.babys, c.lv);
    int sounds = soundPlays();
    ASSERT_TRUE(tapMenu(c.button));
    // Checked before the branch below, because a refused tap makes the same single sound as an
    // accepted one.
    EXPECT_EQ(soundPlays(), sounds + 1);
    if (c.screen) {
      EXPECT_EQ(c.screen->parent(), GameGlobals::top.get());
      EXPECT_FALSE(boxOpen());
      // The screens are singletons and would stay on the top layer into the next case.
      c.screen->removeFromParent();
      // Answers whatever the opened screen has asked for, if anything, so that no request is left
      // waiting when the next button is tapped.
      if (http().find("FamilyInit")) http().ok("FamilyInit", {{"familyName", "萧"}});
      for (const char* cmd : {"FriendList", "DayAct", "HangInit", "ChatReceive"})
        if (http().find(cmd)) http().ok(cmd);
    } else {
      EXPECT_EQ(boxText(), c.refusal);
      EXPECT_EQ(extraLabel(), "前往出游升级");
      // Dismisses the refusal, since the next case may expect that no box is open.
      tapBox("yes_bt");
    }
  }
}

TEST_F(MenuTest, TheRefusalsShortcutGoesToTheRoom) {
  enter();
  ASSERT_EQ(GameGlobals::nowPage, "forecourt");
  setChild(1, 2);
  ASSERT_TRUE(tapMenu("liLian"));
  // zl_1 is the box's extra button, the one labelled as the shortcut. It changes the page to the
  // room and does not let the player past the level gate.
  tapBox("zl_1");
  EXPECT_EQ(GameGlobals::nowPage, "room");
  EXPECT_FALSE(LiLian::getInstance().isOpen());
}

TEST_F(MenuTest, SectButtonFollowsTheCurrentChildsMembership) {
  enter({{"curBaby", 2}});
  struct Case {
    const char* name;
    Json sectId, buildData;
    rt::DisplayObject* screen;
  };
  // A sect_id other than zero decides first. Otherwise a filled sect_build_data means the child
  // founded a sect, and an empty array or null means there is none.
  const Case cases[] = {
      {"no sect", 0, Json::array(), &MenPaiXZ::getInstance()},
      {"founded sect", 0, {{"sect_name", "青萝派"}, {"lv", 2}}, &MenPaiZJ::getInstance()},
      {"NPC sect", 12, Json::array(), &MenPaiXT::getInstance()},
      {"NPC sect wins over a founded one", 12, {{"sect_name", "青萝派"}}, &MenPaiXT::getInstance()},
      {"missing fields read as no sect", Json(), Json(), &MenPaiXZ::getInstance()},
  };
  // Level 6 with one child just passes the menu's gate, so each case below tests the routing only.
  // The record of child 2, the current one, is still there to be edited.
  setChild(1, 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json& baby = store()["info"]["babysInfo"]["2"];
    baby["sect_id"] = c.sectId;
    baby["sect_build_data"] = c.buildData;
    ASSERT_TRUE(tapMenu("menPai"));
    EXPECT_EQ(c.screen->parent(), GameGlobals::top.get());
    // Looks at all three sect screens, so a tap that opened the right one together with another
    // would fail too.
    for (rt::DisplayObject* s : {static_cast<rt::DisplayObject*>(&MenPaiXZ::getInstance()),
                                 static_cast<rt::DisplayObject*>(&MenPaiZJ::getInstance()),
                                 static_cast<rt::DisplayObject*>(&MenPaiXT::getInstance())}) {
      if (s != c.screen) { EXPECT_EQ(s->parent(), nullptr); }
    }
    if (c.screen == &MenPaiZJ::getInstance()) {
      EXPECT_EQ(http().sentCount("SectBuildInfo"), 1u);
      // The help page is a separate object on the stage: closing the sect screen does not take it
      // away, so it is removed by hand below.
      MenPaiZJ::getInstance().close();
      http().ok("SectBuildInfo");
      // Its help page came up over it.
      EXPECT_EQ(DianJiBangZhu::getInstance().page(), 28);
      DianJiBangZhu::getInstance().view()->removeFromParent();
    } else if (c.screen == &MenPaiXT::getInstance()) {
      // The hall asks for the child's own sect.
      ASSERT_NE(http().find("SectInfo"), nullptr);
      EXPECT_EQ(http().find("SectInfo")->field("id"), "12");
      http().ok("SectInfo");
      MenPaiXT::getInstance().close();
    } else {
      c.screen->removeFromParent();
    }
  }
}

// ----- settings -----

class SettingsTest : public MenuTest {
 protected:
  void openSettings() {
    ASSERT_TRUE(app.tapObject(hud().setBt()));
    app.advance(600);
  }
  bool tapSettings(const std::string& child) { return app.tap("SheZhi/SZCD_MC/" + child, GameGlobals::top.get()); }
  // Frame 1 of the switch means the sound is on, frame 2 that it is off.
  int indicator() { return rt::child<rt::MovieClip>(SheZhi::getInstance().view(), "sound_set")->currentFrame(); }
  // Reads the device record and not the copy in memory, so a change that was stored but not
  // flushed would be noticed.
  Json flushed() { return app.store().records[LocalData::kName]; }
};

TEST_F(SettingsTest, OpensSlidingDownAndClosesByItsControl) {
  enter();
  ASSERT_TRUE(app.tapObject(hud().setBt()));
  auto& panel = SheZhi::getInstance();
  EXPECT_EQ(panel.parent(), GameGlobals::top.get());
  // Read before any time passes: the panel starts 20 above its resting place and has slid down to
  // it after 600 ms.
  EXPECT_DOUBLE_EQ(panel.y, SheZhi::restY() - 20);
  app.advance(600);
  EXPECT_DOUBLE_EQ(panel.y, SheZhi::restY());
  EXPECT_EQ(indicator(), 1);
  ASSERT_TRUE(tapSettings("close_mc"));
  EXPECT_FALSE(panel.isOpen());
}

TEST_F(SettingsTest, SoundSwitchStoresAndFlushesAndRestartsTheSceneMusic) {
  enter();
  GameSound::playLoopSound("sound_qybg");
  // Lets the track run on, so that a restart at 0 can be told from a resume at the place where it
  // stopped.
  app.advance(1500);
  openSettings();
  ASSERT_TRUE(tapSettings("bt1"));
  EXPECT_EQ(indicator(), 2);
  EXPECT_FALSE(GameSound::isMusic);
  EXPECT_FALSE(rt::jbool(flushed(), "isSound"));
  EXPECT_TRUE(GameSound::isStop);

  app.audio().log.clear();
  ASSERT_TRUE(tapSettings("bt1"));
  EXPECT_EQ(indicator(), 1);
  EXPECT_TRUE(GameSound::isMusic);
  EXPECT_TRUE(rt::jbool(flushed(), "isSound"));
  // From the beginning, not from where it stopped.
  ASSERT_FALSE(app.audio().log.empty());
  // rfind with position 0 is a test for a prefix. The space after @0 keeps a start position such
  // as 0.5 from matching.
  EXPECT_EQ(app.audio().log.back().rfind("play sound_qybg@0 ", 0), 0u) << app.audio().log.back();

  // The indicator follows the store on the next opening.
  ASSERT_TRUE(tapSettings("bt1"));
  ASSERT_TRUE(tapSettings("close_mc"));
  openSettings();
  EXPECT_EQ(indicator(), 2);
}

// Two runs of the client on one device: the first switches the sound off, the second
// starts from what the first flushed.
struct FirstRun : HudTest {
  // TestBody is pure virtual in the test base class, so an empty override is needed to create the
  // fixture as an ordinary object. The framework does not run it as a test, which is why
  // switchSoundOff() enters the game itself.
  void TestBody() override {}
  // Returns the records by value, so they outlive this client.
  std::map<std::string, Json> switchSoundOff() {
    enter();
    EXPECT_TRUE(app.tapObject(hud().setBt()));
    app.advance(600);
    EXPECT_TRUE(app.tap("SheZhi/SZCD_MC/bt1", GameGlobals::top.get()));
    return app.store().records;
  }
};
struct SecondRun : qingluo_test::QingLuoTest {
  void TestBody() override {}
  bool musicAfterStart(const std::map<std::string, Json>& device) {
    // The records must be in place before boot(), or the start would not see the stored switch.
    app.store().records = device;
    boot();
    finishSplash();
    return GameSound::isMusic;
  }
};

TEST(SettingsRestart, TheSoundSwitchSurvivesARestart) {
  std::map<std::string, Json> device;
  {
    // The inner block destroys the first client before the second is built, while device lives
    // outside it and carries the records across.
    FirstRun first;
    device = first.switchSoundOff();
  }
  // The subscript below would insert an empty record for a missing key, so its presence is
  // asserted first.
  ASSERT_TRUE(device.count(LocalData::kName));
  EXPECT_FALSE(rt::jbool(device[LocalData::kName], "isSound"));
  SecondRun second;
  EXPECT_FALSE(second.musicAfterStart(device));
}

TEST_F(SettingsTest, RatingManualInvitesAndMall) {
  enter();
  openSettings();
  ASSERT_TRUE(tapSettings("bt3"));
  EXPECT_EQ(boxText(), "好评功能暂未开启");
  tapBox("yes_bt");
  ASSERT_TRUE(tapSettings("bt4"));
  EXPECT_TRUE(BangZhu::getInstance().isOpen());
  BangZhu::getInstance().view()->removeFromParent();
  ASSERT_TRUE(tapSettings("bt5"));
  EXPECT_TRUE(YaoQing::getInstance().isOpen());
  EXPECT_EQ(YaoQing::getInstance().inviteCode(), "10001a1");
  YaoQing::getInstance().close();
  ASSERT_TRUE(tapSettings("bt7"));
  auto& mall = ShangCheng::getInstance();
  EXPECT_TRUE(mall.parent());
  EXPECT_TRUE(mall.isShowAd);
  EXPECT_FALSE(mall.isShowVip);
  EXPECT_FALSE(mall.isFourth);
}

TEST_F(SettingsTest, LogOutAsksFirstAndReportsTheRole) {
  enter();
  openSettings();
  ASSERT_TRUE(tapSettings("bt6"));
  EXPECT_EQ(boxText(), "继续将退出到选择服务器界面，确定吗？");
  tapBox("no_bt");
  // Answering no leaves the panel open, and the screen that a log-out leads to has not been
  // created.
  EXPECT_TRUE(SheZhi::getInstance().isOpen());
  EXPECT_FALSE(main->fristXM);

  // Forgets earlier calls to the platform, so the report examined below can only come from this
  // log-out.
  sdk().calls.clear();
  ASSERT_TRUE(tapSettings("bt6"));
  tapBox("yes_bt");
  EXPECT_FALSE(SheZhi::getInstance().isOpen());
  ASSERT_TRUE(main->fristXM);
  EXPECT_EQ(main->fristXM->parent(), GameGlobals::middle.get());
  ASSERT_FALSE(sdk().calls.empty());
  const auto& report = sdk().calls.back();
  std::vector<std::string> args;
  for (size_t i = 0; i < report.args.size(); ++i) args.push_back(report.arg(i));
  // The whole list is compared, so the order counts, and numbers such as the level must arrive as
  // text.
  EXPECT_EQ(args, (std::vector<std::string>{"upUserExtraData", "10001", "6", "萧青萝", "1", "青萝山", "5"}));
}

}  // namespace
