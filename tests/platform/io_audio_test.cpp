// Sound lengths from WAV headers, the silent player used without a device, and the
// SDL2_mixer player (on SDL's dummy audio driver, which plays in real time).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/Backends.h"
#include "platform/Platform.h"
#include "platform/Runtime.h"
#include "support/RealTime.h"
#include "platform/io/Audio.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using rt::parseWavHeader;

namespace {

void put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, std::uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

struct WavShape {
  int rate = 22050, channels = 2, bits = 16;
  double ms = 100;
  std::string extraChunk;        // inserted between fmt and data
  long long dataSizeField = -1;  // what the data chunk claims (-1 = the truth)
  long long byteRateField = -1;
};

std::string makeWav(const WavShape& w) {
  int block = w.channels * w.bits / 8;
  auto frames = static_cast<std::uint32_t>(w.rate * w.ms / 1000.0);
  std::string samples(frames * block, '\0');
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<char>((i * 37) & 0x3F);  // quiet noise
  std::string fmt = "fmt ";
  put32(fmt, 16);
  put16(fmt, 1);
  put16(fmt, w.channels);
  put32(fmt, w.rate);
  put32(fmt, w.byteRateField >= 0 ? static_cast<std::uint32_t>(w.byteRateField) : w.rate * block);
  put16(fmt, block);
  put16(fmt, w.bits);
  std::string data = "data";
  put32(data, w.dataSizeField >= 0 ? static_cast<std::uint32_t>(w.dataSizeField) : samples.size());
  std::string body = "WAVE" + fmt + w.extraChunk + data + samples;
  std::string out = "RIFF";
  put32(out, body.size());
  return out + body;
}

std::string chunk(const std::string& id, const std::string& bytes) {
  std::string c = id;
  put32(c, bytes.size());
  c += bytes;
  if (bytes.size() & 1) c += '\0';
  return c;
}

class SoundDir {
 public:
  SoundDir() {
    std::string tmpl = (fs::temp_directory_path() / "ql-sound-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~SoundDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  void add(const std::string& file, const std::string& bytes) { std::ofstream(path_ / file, std::ios::binary) << bytes; }
  std::string str() const { return path_.string(); }

 private:
  fs::path path_;
};

}  // namespace

TEST(WavHeader, LengthComesFromTheFormatAndDataSize) {
  struct Case {
    const char* name;
    WavShape shape;
    double wantMs;
  } cases[] = {
      {"16-bit stereo", {22050, 2, 16, 1000, {}}, 1000},
      {"8-bit mono 8 kHz", {8000, 1, 8, 250, {}}, 250},
      {"extra chunk before the samples", {44100, 2, 16, 500, chunk("LIST", "INFOISFT\x03\0\0\0abc")}, 500},
      {"data size of zero as streamed writers leave it", {8000, 1, 8, 250, "", 0}, 250},
      {"data size larger than the file", {8000, 1, 8, 250, "", 1 << 30}, 250},
      {"byte rate missing: computed from rate and block", {8000, 2, 16, 500, "", -1, 0}, 500},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = makeWav(c.shape);
    auto info = parseWavHeader(bytes, bytes.size());
    ASSERT_TRUE(info.has_value());
    EXPECT_NEAR(info->lengthMs, c.wantMs, 0.5);
    EXPECT_EQ(info->channels, c.shape.channels);
    EXPECT_EQ(info->sampleRate, c.shape.rate);
  }
}

TEST(WavHeader, FilesThatAreNotUsableWavsAreRejected) {
  std::string good = makeWav({});
  std::string noFmt = "RIFF" + good.substr(4, 8) + good.substr(good.find("data"));
  std::string zeroRate = makeWav({0, 2, 16, 100, "", -1, 0});
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"not RIFF", "RIFX" + good.substr(4)},
      {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
      {"cut inside the fmt chunk", good.substr(0, 24)},
      {"no data chunk", good.substr(0, good.find("data"))},
      {"data before fmt", noFmt},
      {"no byte rate at all", zeroRate},
  };
  for (auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(parseWavHeader(bytes, bytes.size()).has_value());
  }
}

TEST(WavHeader, SoundFolderListsReadableWavsByName) {
  SoundDir dir;
  dir.add("sound_dj1.wav", makeWav({22050, 2, 16, 120, {}}));
  dir.add("sound_fjbg.wav", makeWav({44100, 2, 16, 3000, {}}));
  dir.add("broken.wav", "RIFF....nope");
  dir.add("readme.txt", "not a sound");
  // Metadata ahead of the samples pushes the data chunk far into the file.
  dir.add("sound_tagged.wav", makeWav({8000, 1, 8, 250, chunk("LIST", std::string(20000, 'm'))}));
  fs::create_directory(fs::path(dir.str()) / "sub.wav");
  auto lengths = rt::io::soundLengths(dir.str());
  ASSERT_EQ(lengths.size(), 3u);
  EXPECT_NEAR(lengths["sound_tagged"], 250, 0.5);
  EXPECT_NEAR(lengths["sound_dj1"], 120, 0.5);
  EXPECT_NEAR(lengths["sound_fjbg"], 3000, 0.5);
  EXPECT_TRUE(rt::io::soundLengths(dir.str() + "/missing").empty());
}

namespace {
using testing_support::pumpUntil;
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Runtime::reset();
    dir.add("sound_dj1.wav", makeWav({22050, 2, 16, 150, {}}));
    dir.add("sound_fjbg.wav", makeWav({22050, 2, 16, 1000, {}}));
    dir.add("sound_long.wav", makeWav({22050, 1, 16, 8000, {}}));
  }
  void TearDown() override { rt::Runtime::reset(); }

  // The mixer on SDL's dummy driver; skips the test where even that cannot open.
  bool installMixer() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    rt::Runtime::get().audio = rt::io::makeAudio(dir.str(), true);
    return rt::io::playsThroughDevice(*rt::Runtime::get().audio);
  }

  SoundDir dir;
};
}  // namespace

TEST_F(AudioTest, WithoutADeviceTheSilentPlayerKeepsTimeWithTheClock) {
  rt::Runtime::get().audio = rt::io::makeAudio(dir.str(), false);
  ASSERT_FALSE(rt::io::playsThroughDevice(*rt::Runtime::get().audio));
  rt::Sound loop("sound_fjbg");
  EXPECT_TRUE(loop.exists());
  EXPECT_NEAR(loop.length(), 1000, 0.5);
  EXPECT_FALSE(rt::Sound("sound_none").exists());
  EXPECT_EQ(rt::Sound("sound_none").play(), nullptr);

  auto ch = loop.play(0, 0.2);
  ASSERT_NE(ch, nullptr);
  int completes = 0;
  ch->addEventListener(rt::Event::SOUND_COMPLETE, [&](rt::Event&) { ++completes; });
  rt::Runtime::get().advance(400);
  EXPECT_NEAR(ch->position(), 400, 40);
  ch->stop();
  double at = ch->position();
  rt::Runtime::get().advance(5000);
  EXPECT_EQ(ch->position(), at);
  EXPECT_EQ(completes, 0);

  auto resumed = loop.play(at, 0.3);
  ASSERT_NE(resumed, nullptr);
  resumed->addEventListener(rt::Event::SOUND_COMPLETE, [&](rt::Event&) { ++completes; });
  rt::Runtime::get().advance(1000 - at - 100);
  EXPECT_EQ(completes, 0);
  rt::Runtime::get().advance(200);
  EXPECT_EQ(completes, 1);
  EXPECT_NEAR(resumed->position(), 1000, 0.5);
}

TEST_F(AudioTest, MixerPlaysToTheEndAndSaysSo) {
  if (!installMixer()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
  rt::Sound click("sound_dj1");
  EXPECT_NEAR(click.length(), 150, 0.5);
  auto ch = click.play(0, 0.5);
  ASSERT_NE(ch, nullptr);
  bool done = false;
  ch->addEventListener(rt::Event::SOUND_COMPLETE, [&](rt::Event&) { done = true; });
  EXPECT_TRUE(pumpUntil([&] { return done; }));
  EXPECT_NEAR(ch->position(), 150, 0.5);
  EXPECT_EQ(rt::Sound("sound_none").play(), nullptr);
}

TEST_F(AudioTest, MixerResumesFromAPositionAndStopsWithoutAnEndNotice) {
  if (!installMixer()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
  auto& audio = *rt::Runtime::get().audio;
  // A stopped sound never reports an end.
  std::uint64_t stopped = audio.start("sound_fjbg", 0, 0.2);
  ASSERT_NE(stopped, 0u);
  rt::Runtime::get().advance(100);
  EXPECT_NEAR(audio.position(stopped), 100, 1);
  audio.stop(stopped);
  EXPECT_NEAR(audio.position(stopped), 100, 1);

  // Resumed 100 ms before its end beside a play of the whole sound: it ends first, while
  // the whole one still plays. The device plays in real time; the race between the two
  // holds on a loaded machine too, where a bound on the time taken would not.
  std::uint64_t whole = audio.start("sound_fjbg", 0, 0.2);
  std::uint64_t tail = audio.start("sound_fjbg", 900, 0.3);
  ASSERT_NE(whole, 0u);
  ASSERT_NE(tail, 0u);
  EXPECT_NEAR(audio.position(tail), 900, 1);
  std::vector<std::uint64_t> ended;
  ASSERT_TRUE(pumpUntil([&] {
    for (auto h : audio.finished()) ended.push_back(h);
    return !ended.empty();
  }));
  EXPECT_EQ(ended, std::vector<std::uint64_t>{tail});
  EXPECT_NEAR(audio.position(tail), 1000, 0.5);
  audio.stop(whole);
  EXPECT_TRUE(audio.finished().empty()) << "a stop is not an end";

  // Resumed at or past its end: it ends at once.
  std::uint64_t past = audio.start("sound_fjbg", 5000, 0.3);
  ASSERT_NE(past, 0u);
  EXPECT_EQ(audio.finished(), std::vector<std::uint64_t>{past});
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(audio.finished().empty());
}

TEST_F(AudioTest, MixerSkipsASoundWhenEveryChannelIsBusy) {
  if (!installMixer()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
  auto& audio = *rt::Runtime::get().audio;
  std::vector<std::uint64_t> plays;
  for (;;) {
    std::uint64_t h = audio.start("sound_long", 0, 0.1);
    if (!h) break;
    plays.push_back(h);
    ASSERT_LT(plays.size(), 100u);
  }
  EXPECT_GE(plays.size(), 8u);
  audio.stop(plays[3]);
  std::uint64_t again = audio.start("sound_dj1", 0, 0.5);
  ASSERT_NE(again, 0u);
  audio.setVolume(again, 0.9);
  std::vector<std::uint64_t> ended;
  ASSERT_TRUE(pumpUntil([&] {
    for (auto h : audio.finished()) ended.push_back(h);
    return !ended.empty();
  }));
  // Only the short one ended: the channel it took over did not carry the stopped play's notice.
  EXPECT_EQ(ended, std::vector<std::uint64_t>{again});
}

TEST_F(AudioTest, OnlyOnePlayerHoldsTheDevice) {
  if (!installMixer()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
  auto second = rt::io::makeAudio(dir.str(), true);
  EXPECT_FALSE(rt::io::playsThroughDevice(*second));
  EXPECT_TRUE(second->has("sound_dj1"));
  second.reset();
  rt::Runtime::get().audio.reset();
  EXPECT_TRUE(installMixer());  // released with its owner
}

// A long run of sounds, each stopped, dropped, started past its end or played out: the
// player keeps a record only of the plays still going and of the ends it has just told,
// on the device and silently alike.
TEST_F(AudioTest, ALongRunOfSoundsKeepsNoRecordOfThePlaysOver) {
  for (bool device : {false, true}) {
    SCOPED_TRACE(device ? "mixer" : "silent");
    rt::Runtime::get().audio.reset();
    if (device) {
      if (!installMixer()) continue;  // no audio device, not even SDL's dummy one
    } else {
      rt::Runtime::get().audio = rt::io::makeAudio(dir.str(), false);
    }
    auto& audio = *rt::Runtime::get().audio;
    int ends = 0;
    for (int i = 0; i < 800; ++i) {
      rt::Sound sound(i % 3 == 0 ? "sound_fjbg" : "sound_dj1");
      switch (i % 4) {
        case 0:
          if (auto ch = sound.play(0, 0.1)) ch->stop();
          break;
        case 1: sound.play(0, 0.1); break;  // dropped at once, which stops it
        case 2: {
          auto ch = sound.play(5000, 0.1);  // past its end: it ends at once
          ASSERT_NE(ch, nullptr);
          ch->addEventListener(rt::Event::SOUND_COMPLETE, [&](rt::Event&) { ++ends; });
          rt::pollSounds();
          break;
        }
        default:
          if (i % 100 == 3) {
            auto ch = rt::Sound("sound_dj1").play(0, 0.1);
            ASSERT_NE(ch, nullptr);
            bool done = false;
            ch->addEventListener(rt::Event::SOUND_COMPLETE, [&](rt::Event&) { done = true; });
            if (device) {
              ASSERT_TRUE(pumpUntil([&] { return done; }));
            } else {
              rt::Runtime::get().advance(200);
              rt::pollSounds();
            }
            EXPECT_TRUE(done);
            EXPECT_NEAR(ch->position(), 150, 0.5) << "its position is read as its end is told";
          }
          break;
      }
      rt::pollSounds();
    }
    EXPECT_EQ(ends, 200);
    rt::pollSounds();
    EXPECT_LE(rt::io::heldPlays(audio), 1u);
  }
}
