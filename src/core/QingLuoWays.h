#pragma once
// The app shell's ways out for the martial-arts screens that the bag and the event cards
// themselves include (the elder's synthesis, the masters, fragment robbing): the bag's
// holdings and book counts, the reward popup, their result cards, the battle-log viewer
// and closing the character info. The main class's source implements them, as it does
// the other ways out (`QingLuo::showReplay`).
#include <string>

#include "platform/Events.h"
#include "platform/Json.h"
#include "utils/GameGlobals.h"

struct QingLuoWays {
  // Whether bag category `type` holds item `id`; a book count changed by `num`.
  static bool bagHas(int type, long long id);
  static void changeBook(long long id, long long num);
  // The reward popup on the top layer, which books the award.
  static void showReward(const std::string& text, const AwardRecord& award);
  // The result cards of a scroll exchange and of an art learnt from a master.
  static void showComposeCard(const rt::Json& result);
  static void showTechStudyCard(const rt::Json& result);
  // A battle log in the viewer by its kind ("QDCJ" for robbing).
  static void showBattleLog(const rt::Json& rows, const std::string& kind);
  // A team fight (`TeamBattleRecord`) replayed on the top layer; the replay, which
  // dispatches GameEvent CLOSE when it ends, is returned.
  static rt::EventDispatcher& showTeamReplay(const rt::Json& fight);
  static void closeCharacterInfo();
};
