#include "utils/GameSound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Harness.h"

using testing::ElementsAre;
using testing_support::HarnessTest;

namespace {

class GameSoundTest : public HarnessTest {
 protected:
  void SetUp() override {
    app.audio().lengths["sound_qybg"] = 2000;
    app.audio().lengths["sound_fjbg"] = 1500;
    app.audio().lengths["sound_dj1"] = 100;
    app.audio().lengths["sound_sj"] = 400;
  }
  std::vector<std::string>& log() { return app.audio().log; }
};

}  // namespace

TEST_F(GameSoundTest, LoopStartsAtTwoTenthsWhateverTheVolume) {
  GameSound::playLoopSound("sound_qybg", 0.5);
  EXPECT_EQ(GameSound::nowSoundStr, "sound_qybg");
  EXPECT_DOUBLE_EQ(GameSound::myVolumeLoop, 0.2);
  EXPECT_FALSE(GameSound::isStop);
  ASSERT_TRUE(GameSound::channelLoop);
  EXPECT_DOUBLE_EQ(GameSound::channelLoop->volume(), 0.2);

  // A new loop stops the old one first.
  app.advance(300);
  GameSound::playLoopSound("sound_fjbg");
  EXPECT_THAT(log(), ElementsAre("play sound_qybg@0 0.20", "stop sound_qybg@300", "play sound_fjbg@0 0.20"));
  EXPECT_FALSE(GameSound::isStop);

  // A loop that cannot be made stops the old one and plays nothing.
  GameSound::playLoopSound("sound_missing");
  EXPECT_EQ(GameSound::nowSoundStr, "sound_missing");
  EXPECT_EQ(log().back(), "stop sound_fjbg@0");
  GameSound::stopSound();
  GameSound::play();
  EXPECT_EQ(log().size(), 4u);
}

TEST_F(GameSoundTest, EmptyLoopNameChangesNothing) {
  GameSound::playLoopSound("sound_qybg");
  GameSound::playLoopSound("");
  EXPECT_EQ(GameSound::nowSoundStr, "sound_qybg");
  EXPECT_THAT(log(), ElementsAre("play sound_qybg@0 0.20"));
}

TEST_F(GameSoundTest, MusicOffRemembersTheLoopAndSwitchingOnStartsIt) {
  GameSound::isMusic = false;
  GameSound::playLoopSound("sound_qybg");
  EXPECT_EQ(GameSound::nowSoundStr, "sound_qybg");
  EXPECT_TRUE(log().empty());
  GameSound::playOnceSound("sound_dj1", 0.5);
  EXPECT_TRUE(log().empty());
  GameSound::play();
  EXPECT_TRUE(log().empty());

  // What the settings switch does.
  GameSound::isMusic = true;
  GameSound::playLoopSound(GameSound::nowSoundStr);
  EXPECT_THAT(log(), ElementsAre("play sound_qybg@0 0.20"));
}

TEST_F(GameSoundTest, StopThenPlayResumesWhereItStoodAtThreeTenths) {
  GameSound::playLoopSound("sound_qybg");
  app.advance(700.6);
  GameSound::stopSound();
  EXPECT_TRUE(GameSound::isStop);
  EXPECT_EQ(GameSound::soundPosition, 700);
  app.advance(5000);  // time in the background does not move it

  GameSound::play();
  EXPECT_FALSE(GameSound::isStop);
  EXPECT_DOUBLE_EQ(GameSound::myVolumeLoop, 0.3);
  GameSound::play();  // nothing was stopped since
  EXPECT_THAT(log(), ElementsAre("play sound_qybg@0 0.20", "stop sound_qybg@700", "play sound_qybg@700 0.30"));

  // From then on it restarts at the louder volume, until the next playLoopSound.
  app.advance(1300);
  app.frame();
  EXPECT_EQ(log().back(), "play sound_qybg@0 0.30");
  GameSound::playLoopSound("sound_qybg");
  EXPECT_EQ(log().back(), "play sound_qybg@0 0.20");
}

TEST_F(GameSoundTest, PlayWithoutAStoppedLoopDoesNothing) {
  GameSound::play();  // no loop yet
  GameSound::stopSound();
  EXPECT_FALSE(GameSound::isStop);
  GameSound::playLoopSound("sound_qybg");
  GameSound::play();  // playing, not stopped
  GameSound::stopSound();
  GameSound::isMusic = false;
  GameSound::play();  // stopped, but music is off
  EXPECT_THAT(log(), ElementsAre("play sound_qybg@0 0.20", "stop sound_qybg@0"));
  EXPECT_TRUE(GameSound::isStop);
}

TEST_F(GameSoundTest, LoopRestartsFromItsStartEachTimeItEnds) {
  GameSound::playLoopSound("sound_fjbg");
  for (int round = 0; round < 3; ++round) {
    app.advance(1500);
    app.frame();
  }
  EXPECT_THAT(log(), ElementsAre("play sound_fjbg@0 0.20", "play sound_fjbg@0 0.20", "play sound_fjbg@0 0.20",
                                 "play sound_fjbg@0 0.20"));
  // The playback that restarted is the one stopSound stops.
  app.advance(200);
  GameSound::stopSound();
  EXPECT_GE(GameSound::soundPosition, 200);
  EXPECT_LT(GameSound::soundPosition, 1500);
  EXPECT_EQ(log().back(), "stop sound_fjbg@" + std::to_string(GameSound::soundPosition));
}

TEST_F(GameSoundTest, EffectsPlayOnceAlongsideTheLoop) {
  GameSound::playLoopSound("sound_qybg");
  GameSound::playOnceSound("sound_dj1", 0.5);
  GameSound::playOnceSound("sound_sj");
  EXPECT_DOUBLE_EQ(GameSound::myVolumeOnce, 0.8);
  ASSERT_TRUE(GameSound::channelOnce);
  EXPECT_DOUBLE_EQ(GameSound::channelOnce->volume(), 0.8);
  GameSound::playOnceSound("sound_unknown", 0.5);  // cannot be made: skipped quietly
  EXPECT_THAT(log(), ElementsAre("play sound_qybg@0 0.20", "play sound_dj1@0 0.50", "play sound_sj@0 0.80"));

  // An effect plays once; stopOneSound stops the last one and leaves the loop alone.
  app.advance(150);
  app.frame();
  EXPECT_EQ(log().size(), 3u);
  GameSound::stopOneSound();
  EXPECT_EQ(log().back(), "stop sound_sj@183");
  EXPECT_FALSE(GameSound::isStop);
  EXPECT_FALSE(app.audio().plays.at(GameSound::channelLoop->handle()).stopped);
}
