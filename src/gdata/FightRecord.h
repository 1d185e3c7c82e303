#pragma once
// What a reply carries where a fight may be. Where there was no fight the server sends an
// empty list or leaves the field out; neither is a fight, and no screen plays a replay for
// it (the rest of the reply is still shown). One reading for every screen that plays one.
#include "platform/Json.h"

namespace FightRecord {

// A single fight: a record with something in it.
bool isDuel(const rt::Json& record);
// A team or sect fight: a record whose bouts ("log") hold at least one.
bool isTeamFight(const rt::Json& record);

}  // namespace FightRecord
