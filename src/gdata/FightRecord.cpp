/*
 * Stateless checks of type and emptiness on reply JSON; a "log" that is no array means no fight.
 */
#include "gdata/FightRecord.h"

namespace FightRecord {

bool isDuel(const rt::Json& record) { return record.is_object() && !record.empty(); }

bool isTeamFight(const rt::Json& record) {
  if (!record.is_object()) return false;
  const rt::Json& bouts = rt::jget(record, "log");
  return bouts.is_array() && !bouts.empty();
}

}  // namespace FightRecord
