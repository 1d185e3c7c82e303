#pragma once
// The pets' part of the store as the pet screen and the pet detail change it. The server
// sends an empty map as [], so a map here is an object or an empty list; a reply whose
// maps are neither changes nothing. Counts never go below 0 and an entry at 0 goes.
#include <string>

#include "platform/Json.h"

namespace pets {

// The store's `info`, read only; an empty value without a store.
const rt::Json& info();
// The store's info section `key` as an object, made so when it is not one.
rt::Json& section(const char* who, const char* key);
bool isMap(const rt::Json& v);
// The number of entries of a map (0 for anything else).
size_t entries(const rt::Json& map);

// The pools from a reply's {num, data}; false (and nothing changed) when it is no pool map.
bool setPools(const char* who, const rt::Json& hatch);
void setServerTime(const char* who, const rt::Json& time);
// Moves the count of `id` in the info map `key` by `delta`; at 0 or below the entry goes.
void addCount(const char* who, const char* key, const std::string& id, long long delta);
inline void takeCount(const char* who, const char* key, const std::string& id, long long n) {
  addCount(who, key, id, -n);
}
// The player's coin moved and the HUD redrawn.
void addCoin(const char* who, long long delta);
// A pet record written under its id; false for a record without one.
bool storePet(const char* who, const rt::Json& pet);
void removePet(const char* who, const rt::Json& id);

}  // namespace pets
