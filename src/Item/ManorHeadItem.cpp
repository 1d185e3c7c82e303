/*
 * Attaches its artwork once and refills it from each record; a sex other than 2 shows the first
 * look.
 */
#include "Item/ManorHeadItem.h"

ManorHeadItem::ManorHeadItem() { attachArt("Item.ManorHeadItem"); }

void ManorHeadItem::setThing(const rt::Json& data) {
  obj = data;
  rt::child<rt::MovieClip>(art(), "ren_1")->gotoAndStop(rt::jint(data, "sex") == 2 ? 2 : 1);
  rt::child<rt::TextField>(art(), "name_txt")->setText(rt::jstr(data, "name"));
  rt::child<rt::TextField>(art(), "type_txt")->setText(rt::jstr(data, "role_name"));
}
