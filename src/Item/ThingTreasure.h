#pragma once
// The bag's row of a treasure (row type "ThingTreasure"): grade background, level and
// inner-power recovery, attributes, the worn and awakening badges.
#include "Item/ThingRow.h"

class ThingTreasure : public ThingRow {
 public:
  ThingTreasure() : ThingRow("ThingTreasure") { type = "ThingTreasure"; }
  using ThingRow::setThing;
  void setThing(const rt::Json& entry, int category) override;
};
