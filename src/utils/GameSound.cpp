#include "utils/GameSound.h"

#include <cmath>

#include "core/LoadSwf.h"
#include "platform/Runtime.h"

bool GameSound::isMusic = true;
std::string GameSound::nowSoundStr;
std::shared_ptr<rt::Sound> GameSound::soundLoop;
std::shared_ptr<rt::SoundChannel> GameSound::channelLoop;
double GameSound::myVolumeLoop = 0;
int GameSound::soundPosition = 0;
bool GameSound::isStop = false;
std::shared_ptr<rt::Sound> GameSound::soundOnce;
std::shared_ptr<rt::SoundChannel> GameSound::channelOnce;
double GameSound::myVolumeOnce = 0;
rt::ListenerId GameSound::loopListener = 0;
std::vector<std::shared_ptr<rt::SoundChannel>> GameSound::effects;

namespace {
const bool registered = [] {
  rt::onEveryRuntimeReset([] { GameSound::resetState(); });
  return true;
}();
}  // namespace

void GameSound::resetState() {
  if (channelLoop) channelLoop->stop();
  for (auto& ch : effects) ch->stop();
  effects.clear();
  isMusic = true;
  nowSoundStr.clear();
  soundLoop.reset();
  channelLoop.reset();
  myVolumeLoop = 0;
  soundPosition = 0;
  isStop = false;
  soundOnce.reset();
  channelOnce.reset();
  myVolumeOnce = 0;
  loopListener = 0;
}

// Plays the current loop and keeps it going: each time the playback ends it starts
// again from the start, at whatever the loop volume is then.
void GameSound::startLoop(double fromMs, double volume) {
  if (!soundLoop) return;
  channelLoop = soundLoop->play(fromMs, volume);
  if (!channelLoop) return;
  std::weak_ptr<rt::SoundChannel> self = channelLoop;
  loopListener = channelLoop->addEventListener(rt::Event::SOUND_COMPLETE, [self](rt::Event&) {
    auto ch = self.lock();
    // Only the playback that is still the loop's may restart it.
    if (!ch || ch != channelLoop) return;
    ch->stop();
    startLoop(0, myVolumeLoop);
  });
}

void GameSound::playLoopSound(const std::string& sound, double volume) {
  (void)volume;  // loops always play at 0.2
  if (sound.empty()) return;
  nowSoundStr = sound;
  if (!isMusic) return;
  stopSound();
  isStop = false;
  myVolumeLoop = 0.2;
  soundLoop = LoadSwf::Instance().getSound(sound);
  channelLoop.reset();
  startLoop(0, myVolumeLoop);
}

void GameSound::play() {
  if (!soundLoop || !isMusic || !isStop) return;
  isStop = false;
  myVolumeLoop = 0.3;
  startLoop(soundPosition, myVolumeLoop);
}

void GameSound::stopSound() {
  if (!channelLoop) return;
  // The position is read before stopping: a stopped playback keeps it, but a finished
  // one reports its end.
  double pos = channelLoop->position();
  channelLoop->stop();
  isStop = true;
  soundPosition = static_cast<int>(std::floor(pos));
}

void GameSound::playOnceSound(const std::string& sound, double volume) {
  if (!isMusic) return;
  myVolumeOnce = volume;
  auto s = LoadSwf::Instance().getSound(sound);
  if (!s) return;
  auto ch = s->play(0, volume);
  if (!ch) return;
  soundOnce = std::move(s);
  channelOnce = ch;
  channelOnce->setVolume(volume);
  std::weak_ptr<rt::SoundChannel> self = ch;
  ch->addEventListener(rt::Event::SOUND_COMPLETE, [self](rt::Event&) {
    auto done = self.lock();
    std::erase(effects, done);
  });
  effects.push_back(std::move(ch));
}

void GameSound::stopOneSound() {
  if (!channelOnce) return;
  channelOnce->stop();
  std::erase(effects, channelOnce);
}
