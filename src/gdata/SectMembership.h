#pragma once
// Which sect the current child belongs to, and so which sect screen a sect entry opens:
// an NPC sect (its `sect_id` above 0) wins over a player-founded one (its
// `sect_build_data` an object that describes it); otherwise the child has no sect. An
// absent `sect_build_data`, or an empty one, reads as none, as an empty list does.
// Every caller asks here rather than reading the two fields itself; the screen directory
// opens the sect screen that answers (`ScreenId::Sect`).
#include <string>

#include "platform/Json.h"

class SectMembership {
 public:
  enum class State { None, Npc, Founded };

  // The state of one child's record (a BabyRecord) and of the current child.
  static State of(const rt::Json& baby);
  static State current();
  static bool hasSect() { return current() != State::None; }
  // The current child's record in the store (an empty value when there is none).
  static const rt::Json& currentBaby();

  // The sect's name and its camp's name as the character panel shows them ("暂无" for none).
  static std::string sectName(const rt::Json& baby);
  static std::string campName(const rt::Json& baby);
  // The line of the choice screen's child texts: "\n门派: " and the sect's name, or
  // "暂无门派" for none.
  static std::string sectLine(const rt::Json& baby);

  // Writes the current child's `sect_id` into the store and flushes it (a join, a leave).
  static void setSectId(const char* who, const rt::Json& id);
};
