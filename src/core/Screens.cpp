#include "core/Screens.h"

#include <stdexcept>
#include <string>

#include "platform/Runtime.h"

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
  return "?";
}

namespace SignedIn {

namespace {

Screens* g_screens = nullptr;

struct ResetHook {
  ResetHook() {
    rt::onEveryRuntimeReset([] { g_screens = nullptr; });
  }
} g_resetHook;

}  // namespace

Screens& screens(const char* who) {
  if (!g_screens) throw std::logic_error(std::string(who) + ": no screen directory");
  return *g_screens;
}

void installScreens(Screens* screens) { g_screens = screens; }

Screens* installedScreens() { return g_screens; }

}  // namespace SignedIn
