#pragma once
// The bag's row of an inner-skill book (row type "ThingBook"): grade background, kind
// word, count and the study button, always shown.
#include "Item/ThingRow.h"

class ThingBook : public ThingRow {
 public:
  ThingBook() : ThingRow("ThingBook") { type = "ThingBook"; }
  using ThingRow::setThing;
  void setThing(const rt::Json& entry, int category) override;
};
