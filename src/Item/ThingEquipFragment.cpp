/*
 * Fills one fragment row from the configuration row of its id, then lays a badge over the icon.
 */
#include "Item/ThingEquipFragment.h"

#include "utils/GameGlobals.h"

void ThingEquipFragment::setThing(const rt::Json& entry, int) {
  _id = rt::jget(entry, "id");
  obj = thing_row::configRow("", _id);
  takeCount(entry);
  text("name_txt").setText(rt::jstr(obj, "name"));
  text("show_txt").setText(rt::jstr(obj, "desc"));
  // The digit at index 2 picks the picture: id 12345 gives "T_8300".
  icon("T_8" + thing_row::digits(_id, 2, 1) + "00", 0, 0, 0, 8);
  auto badge = GameGlobals::creatBitMap("T_600" + thing_row::digits(_id, 3, 1));
  badge->y = 54;
  // Must follow icon(), which empties `tu`.
  rt::child<rt::Sprite>(art(), "tu")->addChild(badge);
  part("compose_bt").visible = true;
  part("crystal_bt").visible = true;
}
