/*
 * Looks up its three text fields once, at construction, and copies the record's place, name and
 * damage into them as they arrive.
 */
#include "Item/MoTongItem.h"

MoTongItem::MoTongItem() {
  attachArt("Item.MoTongItem");
  rank_txt_ = rt::child<rt::TextField>(art(), "rank_txt");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  hurt_txt_ = rt::child<rt::TextField>(art(), "hurt_txt");
}

void MoTongItem::setThing(const rt::Json& data) {
  obj = data;
  rank_txt_->setText(rt::jstr(data, "rank"));
  name_txt_->setText(rt::jstr(data, "nickname"));
  hurt_txt_->setText(rt::jstr(data, "hurt"));
}
