/*
 * Shows an award's name and keeps the whole entry for later use.
 */
#include "Item/SectMapAwardItem.h"

SectMapAwardItem::SectMapAwardItem() {
  attachArt("Item.SectMapAwardItem");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
}

void SectMapAwardItem::setThing(const rt::Json& award) {
  obj = award;
  name_txt_->setText(rt::jstr(award, "name"));
}
