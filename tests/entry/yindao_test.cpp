// The first-play story: its texts and faces, the heirloom choice, the two demo fights
// played by the replay and the close at the end of the second clip.
#include "platform/SourceTree.h"
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "entry/YinDao.h"
#include "events/PiKi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

class StoryTest : public ScreenTest {
 protected:
  StoryTest() {
    QingLuo::data = std::make_shared<LocalData>();
    HttpQQ::setSession("tok", "10001", "1");
    app.audio().lengths["sound_dj2"] = 100;
  }
  YinDao& open(const std::string& nickname = "萧青萝", int sex = 1, int mySex = 1) {
    Json& s = QingLuo::data->data;
    s["nickname"] = nickname;
    s["sex"] = sex;
    s["mySex"] = mySex;
    story = YinDao::create();
    GameGlobals::middle->addChild(story);
    closes = 0;
    story->addEventListener(GameEvent::CLOSE, [this](rt::Event&) { ++closes; });
    return *story;
  }
  rt::MovieClip& first() { return *story->firstClip(); }
  rt::MovieClip& second() { return *story->secondClip(); }
  template <class T>
  T* in(rt::MovieClip& clip, const std::string& path) { return dynamic_cast<T*>(rt::findByPath(&clip, path)); }
  std::string text(rt::MovieClip& clip, const std::string& path) {
    auto* t = in<rt::TextField>(clip, path);
    return t ? t->text() : "<none>";
  }
  int head(rt::MovieClip& clip, const std::string& card) {
    auto* h = in<rt::MovieClip>(clip, card + "/head");
    return h ? h->currentFrame() : 0;
  }
  bool tapClip(rt::MovieClip& clip) { return app.tapObject(rt::findByPath(&clip, "c_1")); }
  // Plays the clip on, tapping at each waiting frame, until it waits at `frame`.
  void playTo(rt::MovieClip& clip, int frame) {
    for (int i = 0; i < 2000; ++i) {
      if (!clip.isPlaying() && clip.currentFrame() == frame) return;
      if (!clip.isPlaying()) { ASSERT_TRUE(tapClip(clip)) << "at frame " << clip.currentFrame(); }
      app.frame();
    }
    FAIL() << "the clip never waited at frame " << frame;
  }
  // Leaves the replay on show through its skip button and result panel.
  void leaveFight() {
    ASSERT_TRUE(PiKi::getInstance().isOpen());
    run(3000);  // the skip button comes with the first entry
    ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/tiaoguo_mc"));
    run(2100);
    ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
  }
  void toFirstFight() {
    playTo(first(), YinDao::kChoiceFrame);
    ASSERT_TRUE(app.tapObject(rt::findByPath(&first(), "selectMc/select_mc1")));
    ASSERT_TRUE(tapClip(first()));
    ASSERT_TRUE(app.http().ok("SelectHeirloom"));
    playTo(first(), first().totalFrames());
    app.frame();
  }

  std::shared_ptr<YinDao> story;
  int closes = 0;
};

struct FamilyCase {
  int sex, mySex;
  const char* line;
};

TEST_F(StoryTest, TextsAndFacesFollowTheChildAndTheParent) {
  const FamilyCase cases[] = {{1, 1, "父亲大人，孩儿想出去历练一番！"},
                              {2, 2, "母上大人，孩儿想出去历练一番！"},
                              {2, 1, "父亲大人，孩儿想出去历练一番！"},
                              {1, 2, "母上大人，孩儿想出去历练一番！"}};
  for (auto& c : cases) {
    open("萧青萝", c.sex, c.mySex);
    for (int f = 1; f <= first().totalFrames(); ++f) {
      first().gotoAndStop(f);
      if (auto* t = in<rt::TextField>(first(), "d1/txt")) { EXPECT_EQ(t->text(), c.line) << c.sex << c.mySex; }
      for (const char* card : {"d1", "d3"})
        if (rt::findByPath(&first(), card)) { EXPECT_EQ(head(first(), card), c.sex) << card; }
      for (const char* card : {"d2", "d4"})
        if (rt::findByPath(&first(), card)) { EXPECT_EQ(head(first(), card), c.mySex) << card; }
      if (rt::findByPath(&first(), "cjbTs")) { EXPECT_EQ(text(first(), "cjbTs"), "恭喜萧青萝获得传家之宝:"); }
      if (rt::findByPath(&first(), "tiao")) { EXPECT_EQ(text(first(), "tiao"), "萧青萝出游了"); }
      if (rt::findByPath(&first(), "tiao2")) { EXPECT_EQ(text(first(), "tiao2"), "萧青萝回家了"); }
    }
    story->removeFromParent();
  }
}

TEST_F(StoryTest, TheClipStartsAtFrameOneAndWaitsForTaps) {
  open();
  EXPECT_EQ(first().currentFrame(), 1);
  EXPECT_TRUE(first().isPlaying());
  ASSERT_TRUE(tapClip(first()));  // while it plays: nothing
  EXPECT_TRUE(first().isPlaying());
  EXPECT_TRUE(app.audio().log.empty());
  run(5000);
  ASSERT_FALSE(first().isPlaying());
  const int waiting = first().currentFrame();
  ASSERT_TRUE(tapClip(first()));
  EXPECT_TRUE(first().isPlaying());
  EXPECT_EQ(app.audio().log.back().rfind("play sound_dj2@", 0), 0u);
  app.frame();
  EXPECT_GT(first().currentFrame(), waiting);
}

TEST_F(StoryTest, TheHeirloomMustBeChosenAndTheLastChoiceIsSent) {
  open();
  playTo(first(), YinDao::kChoiceFrame);
  ASSERT_TRUE(tapClip(first()));
  EXPECT_EQ(TiShi::getInstance().text(), "请先选择一个传家之宝");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  run(500);
  EXPECT_EQ(first().currentFrame(), YinDao::kChoiceFrame);
  EXPECT_EQ(app.http().sentCount("SelectHeirloom"), 0u);

  auto* mark2 = rt::findByPath(&first(), "selectMc/select_mc2");
  auto* mark4 = rt::findByPath(&first(), "selectMc/select_mc4");
  EXPECT_DOUBLE_EQ(mark2->alpha, 0);
  ASSERT_TRUE(app.tapObject(mark2));
  EXPECT_DOUBLE_EQ(mark2->alpha, 1);
  ASSERT_TRUE(app.tapObject(mark4));
  EXPECT_DOUBLE_EQ(mark2->alpha, 0);
  EXPECT_DOUBLE_EQ(mark4->alpha, 1);
  EXPECT_EQ(story->heirloom(), 4);
  ASSERT_TRUE(tapClip(first()));
  auto* sent = app.http().find("SelectHeirloom");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->field("id"), "4");
  EXPECT_EQ(sent->field("token"), "tok");
  EXPECT_TRUE(first().isPlaying());
  // A refusal shows its text; the story has gone on and sends nothing again.
  ASSERT_TRUE(app.http().refuse("SelectHeirloom", 1, "已选择过传家之宝"));
  EXPECT_EQ(TiShi::getInstance().text(), "已选择过传家之宝");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  app.frame();
  EXPECT_GT(first().currentFrame(), YinDao::kChoiceFrame);
  EXPECT_EQ(app.http().sentCount("SelectHeirloom"), 1u);
  // The line "恭喜…获得传家之宝:" is followed by the heirloom taken.
  EXPECT_EQ(rt::child<rt::TextField>(&first(), "cjb_show")->text().rfind("【灵丹】\n", 0), 0u);
}

TEST_F(StoryTest, TheEndOfTheFirstClipStartsTheFirstFight) {
  open("林小妹", 2, 2);
  toFirstFight();
  PiKi& replay = PiKi::getInstance();
  ASSERT_TRUE(replay.isOpen());
  EXPECT_EQ(replay.parent(), GameGlobals::top.get());
  const Json& rec = replay.record();
  EXPECT_EQ(rt::jstr(rec["user1"], "name"), "林小妹");
  EXPECT_EQ(rt::jint(rec["user1"], "sex"), 2);
  EXPECT_EQ(rt::jstr(rec["user1"], "id"), "10001");
  EXPECT_EQ(rt::jstr(rec["user2"], "name"), "魔化的豆豆");
  EXPECT_EQ(rt::jstr(rec, "win"), "10001");
  EXPECT_EQ(replay.entryCount(), 37u) << "15 actions of two lines, a separator after every second";
  // The first clip takes no more taps.
  const size_t before = app.audio().log.size();
  app.tapAt(320, 900);
  EXPECT_EQ(app.audio().log.size(), before);
  // The fight ends with the child at 237 of 1000 and the monster at 0 (the left side
  // reads its maximum first).
  run(3000);
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/tiaoguo_mc"));
  EXPECT_EQ(TestApp::texts(app.find("top/PiKi/ZDCJ_MC/player_1/mcc")), "林小妹|金|1000/237|");
  EXPECT_EQ(TestApp::texts(app.find("top/PiKi/ZDCJ_MC/player_2/mcc")), "魔化的豆豆|金|0/1000|");
  EXPECT_NE(replay.logText().find("胜者：林小妹  败者：魔化的豆豆"), std::string::npos);
}

TEST_F(StoryTest, TheSecondClipHasTheSecondFightOnceThenCloses) {
  open();
  toFirstFight();
  leaveFight();
  ASSERT_NE(story->secondClip(), nullptr);
  EXPECT_EQ(story->secondClip()->parent(), story.get());
  EXPECT_EQ(story->getChildIndex(story->secondClip()), 1) << "over the first clip";
  EXPECT_FALSE(PiKi::getInstance().isOpen());

  playTo(second(), YinDao::kFight2Frame);
  app.frame();
  ASSERT_TRUE(story->fight2Started());
  PiKi& replay = PiKi::getInstance();
  ASSERT_TRUE(replay.isOpen());
  EXPECT_EQ(rt::jstr(replay.record()["user1"], "name"), "无名老人");
  EXPECT_EQ(rt::jstr(replay.record()["user2"], "id"), "10011");
  EXPECT_EQ(replay.entryCount(), 39u);
  EXPECT_EQ(rt::jint(replay.record()["user2"]["pet"], "hurt"), 1439);
  leaveFight();
  EXPECT_TRUE(second().isPlaying()) << "the clip plays on after the fight";

  // Frame 101 again does not start another fight.
  second().gotoAndStop(YinDao::kFight2Frame);
  app.frame();
  EXPECT_FALSE(replay.isOpen());
  second().play();

  playTo(second(), second().totalFrames());
  EXPECT_EQ(closes, 0);
  ASSERT_TRUE(tapClip(second()));
  EXPECT_EQ(closes, 1);
  ASSERT_TRUE(tapClip(second()));
  EXPECT_EQ(closes, 1) << "once";
}

TEST_F(StoryTest, TheHeirloomIsItsOnlyRequest) {
  open();
  toFirstFight();
  leaveFight();
  playTo(second(), YinDao::kFight2Frame);
  app.frame();
  leaveFight();
  playTo(second(), second().totalFrames());
  ASSERT_TRUE(tapClip(second()));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(app.http().sent.size(), 1u) << "both fights are built here";
}

}  // namespace

namespace {

// The stand-in server's sample art table names every art the demo fights use, so the
// replay of a local run reads each move by its name.
TEST(StorySampleData, TheSampleArtTableHasEveryArtOfTheDemoFights) {
  std::ifstream in(std::string(QL_RESOURCE_DIR) + "/tools/replies/config/skill.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto table = rt::parseJson(text.str());
  ASSERT_TRUE(table.has_value());
  std::set<long long> ids;
  for (const Json& row : rt::jarr(*table)) ids.insert(rt::jint(row, "id"));
  for (const Json& fight : {YinDao::fight1("萧青萝", 1, "10001"), YinDao::fight2("10001")}) {
    for (const Json& turn : rt::jarr(rt::jget(rt::jget(fight, "info"), "pk"))) {
      long long art = rt::jint(rt::jat(turn, 1));
      if (art != 0) { EXPECT_TRUE(ids.count(art)) << art; }
    }
  }
}

}  // namespace
