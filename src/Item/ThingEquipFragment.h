#pragma once
// The bag's row of equipment fragments (row type "ThingEquipFragment"): the icon of the
// piece they make with its grade badge, the count, and the combine and convert buttons.
#include "Item/ThingRow.h"

class ThingEquipFragment : public ThingRow {
 public:
  ThingEquipFragment() : ThingRow("ThingEquipFragment") { type = "ThingEquipFragment"; }
  using ThingRow::setThing;
  void setThing(const rt::Json& entry, int category) override;
};
