#pragma once
// A fast 64-bit checksum (the xxHash64 algorithm, seed 0) for telling a whole stored record
// from one a crash left half written. Not for anything an attacker chooses.
#include <cstdint>
#include <string_view>

namespace rt::io {

std::uint64_t checksum64(std::string_view bytes);

}  // namespace rt::io
