#pragma once
// The camp-war socket's frame, as tests build it: a 4-byte big-endian byte length, then
// the bytes.
#include <cstdint>
#include <string>

namespace testing_support {

inline std::string frameLength(std::uint32_t n) {
  return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
}
inline std::string socketFrame(const std::string& text) {
  return frameLength(static_cast<std::uint32_t>(text.size())) + text;
}

}  // namespace testing_support
