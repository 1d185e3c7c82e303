/*
 * Walks the chunks of a RIFF/WAVE header held in memory and works out the sound's length from its
 * data size and byte rate. The fmt fields gathered on the way supply the rate, so fmt has to come
 * before data. The samples themselves need not be in the buffer.
 */
#include "platform/Wav.h"

#include <algorithm>

namespace rt {

namespace {

// The caller checks that four bytes exist at the offset. Going through unsigned char keeps bytes
// of 0x80 and up from sign-extending over the higher ones.
std::uint32_t le32(std::string_view b, size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t le16(std::string_view b, size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

std::optional<WavInfo> parseWavHeader(std::string_view b, std::uint64_t fileSize) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
  WavInfo info;
  std::uint32_t blockAlign = 0;
  bool haveFmt = false;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    std::string_view id = b.substr(at, 4);
    std::uint64_t size = le32(b, at + 4);
    size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > b.size()) return std::nullopt;
      info.formatTag = le16(b, body);
      info.channels = le16(b, body + 2);
      info.sampleRate = static_cast<int>(le32(b, body + 4));
      info.byteRateField = le32(b, body + 8);
      blockAlign = le16(b, body + 12);
      info.bitsPerSample = le16(b, body + 14);
      haveFmt = true;
    } else if (id == "data") {
      if (!haveFmt) return std::nullopt;
      std::uint64_t avail = fileSize > body ? fileSize - body : 0;
      // In a 1044-byte file whose samples start at 44, a stated size of 5000 is cut to 1000.
      info.dataBytes = (size == 0 || size == 0xFFFFFFFFu) ? avail : std::min<std::uint64_t>(size, avail);
      std::uint64_t byteRate = info.byteRateField;
      if (byteRate == 0) byteRate = static_cast<std::uint64_t>(static_cast<std::uint32_t>(info.sampleRate)) * blockAlign;
      if (byteRate == 0) return std::nullopt;
      info.lengthMs = static_cast<double>(info.dataBytes) * 1000.0 / static_cast<double>(byteRate);
      return info;
    }
    // A 5-byte chunk with its body at 20 puts the next header at 26. A jump beyond the buffer ends
    // the loop with nullopt.
    at = body + static_cast<size_t>(size + (size & 1));  // chunks are padded to an even size
  }
  return std::nullopt;
}

}  // namespace rt
