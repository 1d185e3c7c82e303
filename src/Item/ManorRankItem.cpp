/*
 * Attaches its artwork once and refills it from each record, adding a fixed suffix to the family
 * name.
 */
#include "Item/ManorRankItem.h"

ManorRankItem::ManorRankItem() { attachArt("Item.ManorRankItem"); }

void ManorRankItem::setThing(const rt::Json& data) {
  obj = data;
  rt::child<rt::MovieClip>(art(), "nv_mc")->gotoAndStop(rt::jint(data, "sex") == 2 ? 2 : 1);
  rt::child<rt::TextField>(art(), "name_txt")->setText(rt::jstr(data, "name") + "·世家");
  rt::child<rt::TextField>(art(), "num_txt")->setText(rt::jstr(data, "num"));
}
