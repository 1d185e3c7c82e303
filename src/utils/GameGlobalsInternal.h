#pragma once
// Shared between the GameGlobals sources only.
#include <cstddef>

#include "platform/Json.h"

namespace gameglobals_detail {
// The store's record (the few keys the text helpers read); valid until the next call.
const rt::Json& storeRecord();
// ⌊length × r⌋ with r from the runtime's random source, kept inside the list.
std::size_t randomIndex(std::size_t length);
}  // namespace gameglobals_detail
