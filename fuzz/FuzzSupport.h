#pragma once
// What the fuzz targets share.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Stops the run with a report when a promise of the code does not hold.
void check(bool ok, const char* what);

// Reads every value of `v` through the tolerant readers, as a screen would, and checks
// what they promise: numbers within ±2^53, texts and containers of the asked kind.
void readAll(const rt::Json& v);

// Answers every request pending at the scripted server, and what those answers send,
// with an empty envelope, a bounded number of times.
class Drain {
 public:
  static void all(int rounds = 20);
};

}  // namespace fuzz
