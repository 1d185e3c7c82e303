#pragma once
// A compact JSON writer for the store's flush, several times faster than the general
// serialiser on large records. Same meaning as rt::toJsonText: numbers round-trip,
// non-finite numbers become null, invalid UTF-8 is replaced by U+FFFD.
#include <functional>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace rt::io {

// Appends the text of `value` to `out`.
void appendJson(std::string& out, const Json& value);

// Writes the text of `value` in pieces: whenever `buf` holds about `chunk` bytes it is
// handed to `emit` and emptied (the last piece may be shorter). Stops early once `emit`
// returns false, and returns false then.
bool streamJson(const Json& value, std::string& buf, size_t chunk, const std::function<bool(std::string_view)>& emit);

}  // namespace rt::io
