#pragma once
// The one place that knows whether music and effects are on: one music loop at a time,
// which can be stopped and resumed where it stood, and effects played once by name.
#include <memory>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Platform.h"

class GameSound {
 public:
  static bool isMusic;             // the one switch for music and effects alike
  static std::string nowSoundStr;  // the loop last asked for, also while the switch is off
  static std::shared_ptr<rt::Sound> soundLoop;
  static std::shared_ptr<rt::SoundChannel> channelLoop;
  static double myVolumeLoop;
  static int soundPosition;  // ms, where the loop stood when it was stopped
  static bool isStop;        // the loop was stopped by stopSound and may be resumed
  static std::shared_ptr<rt::Sound> soundOnce;
  static std::shared_ptr<rt::SoundChannel> channelOnce;
  static double myVolumeOnce;

  // Starts the music loop by name; a loop always plays at 0.2, whatever the volume.
  static void playLoopSound(const std::string& sound, double volume = 0.6);
  // Resumes the loop stopped by stopSound, at 0.3, from where it stood.
  static void play();
  // Stops the loop and remembers where it stood.
  static void stopSound();
  // Plays an effect once at the volume (only with music on).
  static void playOnceSound(const std::string& sound, double volume = 0.8);
  // Stops the last effect, if any.
  static void stopOneSound();

  // Back to the start values (each test begins so).
  static void resetState();

 private:
  static void startLoop(double fromMs, double volume);
  static rt::ListenerId loopListener;
  // Effects keep playing after the next one starts; their playbacks are held until they end.
  static std::vector<std::shared_ptr<rt::SoundChannel>> effects;
};
