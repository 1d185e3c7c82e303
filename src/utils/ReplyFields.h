#pragma once
// How the screens read what a reply carries. A reply that leaves a field out (or sends it
// in another shape) leaves what the client holds unchanged, and a fight sent as nothing,
// or as an empty list, is no fight to replay.
#include <string_view>

#include "platform/Json.h"

namespace replies {

// The field is a number, or a text that reads as one.
inline bool carriesNumber(const rt::Json& reply, std::string_view key) {
  const rt::Json& v = rt::jget(reply, key);
  return v.is_number() || (v.is_string() && rt::looseEquals(rt::Json(rt::jnum(v)), v));
}

// The field is a map or a list; the server sends an empty map as [].
inline bool carriesMap(const rt::Json& reply, std::string_view key) {
  const rt::Json& v = rt::jget(reply, key);
  return v.is_object() || v.is_array();
}

// A fight record worth a replay: a non-empty object. Where there was no fight the server
// sends an empty list or leaves the field out.
inline bool isFight(const rt::Json& fight) { return fight.is_object() && !fight.empty(); }

// A team or sect fight worth a replay: a record whose bouts ("log") hold at least one.
inline bool isTeamFight(const rt::Json& fight) {
  if (!fight.is_object()) return false;
  const rt::Json& bouts = rt::jget(fight, "log");
  return bouts.is_array() && !bouts.empty();
}

}  // namespace replies
