#pragma once
// The one reader of RIFF/WAVE headers: the sound player learns its sounds' lengths from
// it and the asset library checks the packaged sounds with it. Nothing is decoded.
#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

struct WavInfo {
  int formatTag = 0;  // 1 = PCM, 3 = float, 0xFFFE = extensible
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::uint32_t byteRateField = 0;  // as the fmt chunk names it (0 when the writer left it out)
  std::uint64_t dataBytes = 0;      // clamped to what the file really holds
  double lengthMs = 0;
};

// Reads the fmt and data chunks of a WAV whose first bytes are `bytes` and whose whole
// size is `fileSize`, skipping any other chunk. A data size of 0 or all ones (as streamed
// writers leave it) reads as the rest of the file; a missing byte rate is computed from
// the sample rate and the block size. A file that is not a WAV, is cut before its data or
// has no byte rate at all gives nullopt.
std::optional<WavInfo> parseWavHeader(std::string_view bytes, std::uint64_t fileSize);

}  // namespace rt
