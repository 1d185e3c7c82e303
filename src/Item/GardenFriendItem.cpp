/*
 * Fills a friend row and reduces the array to what a tap reports.
 */
#include "Item/GardenFriendItem.h"

GardenFriendItem::GardenFriendItem() {
  attachArt("Item.GardenFriendItem");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  nv_mc_ = rt::child<rt::MovieClip>(art(), "nv_mc");
}

void GardenFriendItem::setThing(const rt::Json& data) {
  name_txt_->setText(rt::jstr(rt::jat(data, 1)));
  nv_mc_->gotoAndStop(rt::jint(rt::jat(data, 2)) == 1 ? 1 : 2);
  // The id comes from field 4, not from the uid in field 0.
  obj = {{"id", rt::jstr(rt::jat(data, 4))}, {"name", rt::jstr(rt::jat(data, 1))}};
}
