#pragma once
// The screen directory: the one road by which a screen opens, asks about or closes a
// screen it may not name (one of a folder above its own). The app shell installs the
// client's directory (`core/ClientScreens.h`) beside itself; everything else reaches it
// through `SignedIn::screens(who)`, which fails loudly when none is installed. Tests
// install a recording double (`tests/support/RecordingScreens.h`) or the real one.
#include <string>

#include "platform/Json.h"

enum class ScreenId {
  Bag,                 // the bag browser, on category `page` (the tabs stay put)
  Market,              // the market (市集), on goods page `page`
  Furnace,             // the alchemy furnace
  TrainingHub,         // the training hub (历练), on page `page`
  BountyHunt,          // the bounty hunt
  ActivityHub,         // the activity hub
  Recharge,            // the premium-currency top-up
  PetDetail,           // the pet detail of pet `record`
  Sect,                // the current child's sect screen: its NPC hall, headquarters or the choice
  FamilyArena,         // the family arena
  CharacterInfo,       // the character card
  CourtyardEncounter,  // the courtyard's NPC encounter
  Notices,             // the notice board, on page `page`
  GuideBook,           // the strategy guide
  FriendGarden,        // the herb garden of the friend keyed `text` (uid "_" sid), named `name`
  LoginCalendar,       // the sign-in calendar
  GiftCode,            // the gift-code exchange
};

// The screen's name in messages and in a test double's record ("Market").
const char* screenName(ScreenId id);

// What an opening needs; each screen reads what its line above names.
struct ScreenArgs {
  int page = 0;
  rt::Json record;
  std::string text;
  std::string name;

  static ScreenArgs onPage(int page) {
    ScreenArgs a;
    a.page = page;
    return a;
  }
  static ScreenArgs of(const rt::Json& record) {
    ScreenArgs a;
    a.record = record;
    return a;
  }
  static ScreenArgs named(const std::string& text, const std::string& name) {
    ScreenArgs a;
    a.text = text;
    a.name = name;
    return a;
  }
};

class Screens {
 public:
  // Opens the screen on the top layer (nothing opens before start-up made the layer).
  virtual void open(ScreenId id, const ScreenArgs& args = {}) = 0;
  virtual bool isOpen(ScreenId id) const = 0;
  // Closes it as its own back control would (the bag as a picker's pick takes it away,
  // without CLOSE); nothing for a screen that is not open, nor for the furnace, the guide
  // book and a friend's garden, which only the player closes.
  virtual void close(ScreenId id) = 0;

  virtual ~Screens() = default;
};

namespace SignedIn {

// The installed directory; `who` names the caller in the error when there is none.
Screens& screens(const char* who);
// Installs one (nullptr removes it); a fresh runtime starts without any.
void installScreens(Screens* screens);
Screens* installedScreens();

}  // namespace SignedIn
