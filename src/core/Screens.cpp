/*
 * Maps screen ids to fixed names and holds the one installed screen directory behind three small
 * accessors. A directory has to be installed before a screen asks for it by reference; the pointer
 * accessor is there for code that only wants to look.
 */
#include "core/Screens.h"

#include "core/Installed.h"

const char* screenName(ScreenId id) {
  switch (id) {
    case ScreenId::Bag: return "Bag";
    case ScreenId::Market: return "Market";
    case ScreenId::Furnace: return "Furnace";
    case ScreenId::TrainingHub: return "TrainingHub";
    case ScreenId::BountyHunt: return "BountyHunt";
    case ScreenId::ActivityHub: return "ActivityHub";
    case ScreenId::Recharge: return "Recharge";
    case ScreenId::PetDetail: return "PetDetail";
    case ScreenId::Sect: return "Sect";
    case ScreenId::FamilyArena: return "FamilyArena";
    case ScreenId::CharacterInfo: return "CharacterInfo";
    case ScreenId::CourtyardEncounter: return "CourtyardEncounter";
    case ScreenId::Notices: return "Notices";
    case ScreenId::GuideBook: return "GuideBook";
    case ScreenId::FriendGarden: return "FriendGarden";
    case ScreenId::LoginCalendar: return "LoginCalendar";
    case ScreenId::GiftCode: return "GiftCode";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new id lacks its name.
  return "?";
}

namespace SignedIn {

namespace {
Installed<Screens> g_screens("screen directory");
}  // namespace

Screens& screens(const char* who) { return g_screens.get(who); }

void installScreens(Screens* screens) { g_screens.install(screens); }

Screens* installedScreens() { return g_screens.installed(); }

}  // namespace SignedIn
