#pragma once
// The bag's row of an item, a meridian book, a fruit or a seed (row types "Thing",
// "MeridiansBook", "fruit", "seed"): icon, name, text, count and, for items that can be
// used and for fruits (sold), the use button.
#include "Item/ThingRow.h"

class Thing : public ThingRow {
 public:
  Thing() : ThingRow("Thing") { part("use_bt").visible = false; }
  using ThingRow::setThing;
  void setThing(const rt::Json& entry, int category) override;
};
