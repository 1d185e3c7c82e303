/*
 * Fills one player row; the room and its state are read at fill time, so a change of either shows
 * at the next fill.
 */
#include "Item/PlayerItem.h"

#include "utils/HangStatics.h"

PlayerItem::PlayerItem() {
  rt::MovieClip& art = attachArt("Item.PlayerItem");
  nv_mc_ = rt::child<rt::MovieClip>(&art, "nv_mc");
  name_txt_ = rt::child<rt::TextField>(&art, "name_txt");
  pk_bt_ = rt::child<rt::Sprite>(&art, "pk_bt");
  pk_txt_ = rt::child<rt::TextField>(pk_bt_, "txt");
}

void PlayerItem::setThing(const rt::Json& entry) {
  ListRow::setThing(entry);
  nv_mc_->gotoAndStop(rt::jint(entry, "sex") == 1 ? 1 : 2);
  name_txt_->setText(rt::jstr(entry, "name"));
  // Only hatred above zero turns the name red; exactly zero keeps the normal colour.
  name_txt_->setTextColor(rt::jnum(entry, "hatred") > 0 ? kHatredColor : kNameColor);
  pk_bt_->visible = rt::jint(entry, "room_id") == HangStatics::ROOMID;
  pk_txt_->setText(HangStatics::ROOMSTATE == 0 ? "切磋" : "PK");
}
