/*
 * Fills a book row from two sources: the config row found by the entry's id, and the entry itself
 * for the count.
 */
#include "Item/ThingBook.h"

#include "utils/GameGlobals.h"

void ThingBook::setThing(const rt::Json& entry, int) {
  _id = rt::jget(entry, "id");
  obj = thing_row::configRow("inner_skill", _id);
  takeCount(entry);
  text("name_txt").setText(rt::jstr(obj, "name"));
  text("show_txt").setText(rt::jstr(obj, "desc1"));
  // Clip frames start at 1, so `lv` 0 shows frame 1 and `lv` 2 frame 3.
  clip("bg").gotoAndStop(static_cast<int>(rt::jint(obj, "lv")) + 1);
  text("type_txt").setText(GameGlobals::word(GameGlobals::typeInnerBook, rt::jget(obj, "type")));
  icon("T_book", 76, 80, 12);
  part("use_bt").visible = true;
}
