#pragma once
// The bag's row of a piece of equipment (row type "ThingEquip") or an amulet ("Amulet"):
// grade background, stars, quality, attributes, the worn and awakening badges.
#include "Item/ThingRow.h"

class ThingEquip : public ThingRow {
 public:
  ThingEquip() : ThingRow("ThingEquip") { clip("xing").gotoAndStop(1); }
  using ThingRow::setThing;
  void setThing(const rt::Json& entry, int category) override;

 private:
  void fillEquip();
  void fillAmulet();
};
