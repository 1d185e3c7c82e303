#pragma once
// A compact JSON writer for the store's flush, about twice as fast as the general
// serialiser on large records. Same meaning as rt::toJsonText: numbers round-trip,
// non-finite numbers become null, invalid UTF-8 is replaced by U+FFFD.
#include <string>

#include "platform/Json.h"

namespace rt::io {

// Appends the text of `value` to `out`.
void appendJson(std::string& out, const Json& value);

}  // namespace rt::io
