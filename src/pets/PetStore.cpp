/*
 * Edits the pet maps under the `info` of the signed-in record. Writers reach a map through
 * section(), which replaces a value that is not an object by an empty one, so they can index it
 * without a check. The counts, the pools and the pet list all go this way, while the server clock
 * is written straight into `info`.
 */
#include "pets/PetStore.h"

#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "utils/ReplyFields.h"

namespace pets {

using rt::Json;

const Json& info() { return rt::jget(SignedIn::record(), "info"); }

namespace {
Json& infoOf(const char* who) {
  Json& i = SignedIn::store(who).data["info"];
  if (!i.is_object()) i = Json::object();
  return i;
}
Json& mapIn(Json& parent, const char* key) {
  Json& m = parent[key];
  if (!m.is_object()) m = Json::object();
  return m;
}
}  // namespace

Json& section(const char* who, const char* key) { return mapIn(infoOf(who), key); }

bool isMap(const Json& v) { return v.is_object() || (v.is_array() && v.empty()); }

size_t entries(const Json& map) { return map.is_object() ? map.size() : 0; }

// Both checks run before section(), because section() may already create the map in the store; a
// refused reply thus leaves no trace. An empty list passes isMap() and is stored as an empty
// object.
bool setPools(const char* who, const Json& hatch) {
  if (!hatch.is_object() || !isMap(rt::jget(hatch, "data"))) return false;
  Json& pools = section(who, "pet_hatch");
  // A pool record without the count of pools keeps the stored count.
  if (replies::carriesNumber(hatch, "num")) pools["num"] = rt::jint(hatch, "num");
  const Json& data = rt::jget(hatch, "data");
  pools["data"] = data.is_object() ? data : Json::object();
  return true;
}

void setServerTime(const char* who, const Json& time) {
  // A reply without the clock keeps the one stored.
  long long t = rt::jint(time);
  if (t > 0) infoOf(who)["serverTime"] = t;
}

void addCount(const char* who, const char* key, const std::string& id, long long delta) {
  Json& m = section(who, key);
  // With 5 stored, a delta of -2 leaves 3, and a delta of -5 or -9 erases the entry.
  long long left = rt::jint(m, id) + delta;
  if (left > 0) m[id] = left;
  else m.erase(id);
}

void addCoin(const char* who, long long delta) { SignedIn::purse(who).book(Purse::Currency::Coin, delta); }

bool storePet(const char* who, const Json& pet) {
  if (!pet.is_object() || rt::jstr(pet, "id").empty()) return false;
  mapIn(section(who, "pet_list"), "data")[rt::jstr(pet, "id")] = pet;
  return true;
}

void removePet(const char* who, const Json& id) { mapIn(section(who, "pet_list"), "data").erase(rt::jstr(id)); }

}  // namespace pets
