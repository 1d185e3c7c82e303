/*
 * Looks up its two buttons once, at construction, so that the owning list can compare a tap's
 * target with them; each setThing then refills the texts.
 */
#include "Item/ManorApplyItem.h"

ManorApplyItem::ManorApplyItem() {
  attachArt("Item.ManorApplyItem");
  hf_bt_ = rt::child<rt::DisplayObject>(art(), "hf_bt");
  gf_bt_ = rt::child<rt::DisplayObject>(art(), "gf_bt");
}

void ManorApplyItem::setThing(const rt::Json& data) {
  obj = data;
  id = rt::jstr(data, "uidk");
  // Only the first two entries are shown.
  const rt::Json& babies = rt::jarr(data, "baby");
  rt::child<rt::TextField>(art(), "lv_txt1")->setText(rt::jstr(rt::jat(babies, 0), "lv"));
  rt::child<rt::TextField>(art(), "lv_txt2")->setText(rt::jstr(rt::jat(babies, 1), "lv"));
  rt::child<rt::TextField>(art(), "name_txt")->setText(rt::jstr(data, "familyName"));
}
