/*
 * Fills one enemy row, after the base class has been given the same record.
 */
#include "Item/QDItem.h"

QDItem::QDItem() {
  rt::MovieClip& art = attachArt("Item.QDItem");
  name_txt_ = rt::child<rt::TextField>(&art, "name_txt");
  lv_txt_ = rt::child<rt::TextField>(&art, "lv_txt");
  nv_mc_ = rt::child<rt::MovieClip>(&art, "nv_mc");
}

void QDItem::setThing(const rt::Json& enemy) {
  ListRow::setThing(enemy);
  name_txt_->setText(rt::jstr(enemy, "name"));
  lv_txt_->setText(std::to_string(rt::jint(enemy, "lv")) + "级");
  // Any sex value other than 1 shows frame 2, so the clip always gets one of two frames.
  nv_mc_->gotoAndStop(rt::jint(enemy, "sex") == 1 ? 1 : 2);
}
