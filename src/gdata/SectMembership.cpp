/*
 * Reads and writes a child's sect. One classification picks the state, and the name and camp texts
 * branch on it: an NPC sect is looked up in the `sect_list` configuration, a founded one is read
 * from the child's own record. The current child is found through the store's `info.babysInfo`,
 * keyed by `info.curBaby`, and the write follows the same path.
 */
#include "gdata/SectMembership.h"

#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "utils/GameGlobals.h"

namespace {

const rt::Json& founded(const rt::Json& baby) { return rt::jget(rt::jget(baby, "sect_build_data"), "sect"); }

// Camp 0 and numbers past the table give an empty text. The range is tested on the signed value,
// because a negative one cast to size_t would become a huge index.
std::string campText(long long camp) {
  return camp >= 1 && camp < static_cast<long long>(GameGlobals::camps.size())
             ? GameGlobals::camps[static_cast<size_t>(camp)]
             : std::string();
}

}  // namespace

SectMembership::State SectMembership::of(const rt::Json& baby) {
  if (rt::jint(baby, "sect_id") > 0) return State::Npc;
  const rt::Json& build = rt::jget(baby, "sect_build_data");
  if (build.is_object() && !build.empty()) return State::Founded;
  return State::None;
}

const rt::Json& SectMembership::currentBaby() {
  const rt::Json& info = rt::jget(SignedIn::record(), "info");
  return rt::jget(rt::jget(info, "babysInfo"), rt::jstr(info, "curBaby"));
}

SectMembership::State SectMembership::current() { return of(currentBaby()); }

std::string SectMembership::sectName(const rt::Json& baby) {
  switch (of(baby)) {
    case State::Npc:
      return rt::jstr(GameGlobals::getObjByConf("sect_list", "id", rt::jget(baby, "sect_id")), "name");
    case State::Founded: return rt::jstr(founded(baby), "name");
    case State::None: break;
  }
  return "暂无";
}

std::string SectMembership::campName(const rt::Json& baby) {
  switch (of(baby)) {
    case State::Npc:
      return campText(rt::jint(GameGlobals::getObjByConf("sect_list", "id", rt::jget(baby, "sect_id")), "camp"));
    case State::Founded: return campText(rt::jint(founded(baby), "camp"));
    case State::None: break;
  }
  return "暂无";
}

std::string SectMembership::sectLine(const rt::Json& baby) {
  return "\n门派: " + (of(baby) == State::None ? std::string("暂无门派") : sectName(baby));
}

void SectMembership::setSectId(const char* who, const rt::Json& id) {
  LocalData& store = SignedIn::store(who);
  const rt::Json& info = rt::jget(store.data, "info");
  const std::string cur = rt::jstr(info, "curBaby");
  // Without a record for the current child, nothing is written or saved.
  if (!rt::jget(rt::jget(info, "babysInfo"), cur).is_object()) return;
  store.data["info"]["babysInfo"][cur]["sect_id"] = id;
  store.saveData();
}
