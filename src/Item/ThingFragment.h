#pragma once
// The bag's row of crystals and materials ("ThingCrystalt"), inner-skill pages
// ("InnerFragment"), meridian pages ("MeridiansFragment"), and the gem bag's gem row
// ("gem"): icon, name, text, count and the combine button.
#include "Item/ThingRow.h"

class ThingFragment : public ThingRow {
 public:
  ThingFragment() : ThingRow("ThingFragment") {}
  using ThingRow::setThing;
  // `category` -1 is the gem bag's row: the entry is {id gem type, lv level, num}.
  void setThing(const rt::Json& entry, int category) override;

 private:
  void fillGem(const rt::Json& entry);
};
