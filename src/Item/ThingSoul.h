#pragma once
// The bag's row of a martial soul (row type "ThingSoul"): name, attribute word, the
// days left and the use button; no icon and no count.
#include "Item/ThingRow.h"

class ThingSoul : public ThingRow {
 public:
  ThingSoul() : ThingRow("ThingSoul") { type = "ThingSoul"; }
  using ThingRow::setThing;
  void setThing(const rt::Json& entry, int category) override;
  // The whole days from the server clock (seconds) to `etime`, rounded up; 0 once past.
  static long long daysLeft(const rt::Json& etime, double nowSeconds);
};
