#pragma once
// Sound playback: SDL2_mixer when an audio device opens, else the silent player whose
// positions follow the runtime clock. Both learn the sounds, and their lengths, from
// the WAV headers in the sound folder (`<soundDir>/<name>.wav`).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/LocalBackends.h"
#include "platform/Services.h"
#include "platform/Wav.h"

namespace rt::io {

// The header of the file at `path` (see rt::parseWavHeader).
std::optional<WavInfo> readWavInfo(const std::string& path);
// name -> length in ms for every readable `<name>.wav` directly in `soundDir`.
std::map<std::string, double> soundLengths(const std::string& soundDir);

std::unique_ptr<SilentAudio> makeSilentAudio(const std::string& soundDir);
// With `useDevice` false, or when no device opens, the silent player is returned.
std::unique_ptr<AudioBackend> makeAudio(const std::string& soundDir, bool useDevice);
// True when the backend plays through a device (the mixer) rather than silently.
bool playsThroughDevice(const AudioBackend& backend);
// The plays the backend still keeps a record of: those going on, and those just over.
size_t heldPlays(const AudioBackend& backend);

}  // namespace rt::io
