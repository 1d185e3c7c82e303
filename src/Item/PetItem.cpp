/*
 * Fills one pooled item row from the id and count, rebuilding the icon only when the id has
 * changed.
 */
#include "Item/PetItem.h"

#include "utils/GameGlobals.h"

PetItem::PetItem() {
  rt::MovieClip& a = attachArt("Item.PetItem");
  tu_ = rt::child<rt::DisplayObjectContainer>(&a, "tu");
  name_txt_ = rt::child<rt::TextField>(&a, "name_txt");
  show_txt_ = rt::child<rt::TextField>(&a, "show_txt");
  num_txt_ = rt::child<rt::TextField>(&a, "num_txt");
  tiao_mc_ = rt::child<rt::DisplayObject>(&a, "tiao_mc");
  do_bt_ = rt::child<rt::DisplayObject>(&a, "do_bt");
}

void PetItem::setPetItem(const std::string& id, const rt::Json& count) {
  obj = rt::jint(rt::Json(id));
  count_ = rt::jint(count);
  // A pooled row keeps its icon while it shows the same item: a refill costs no picture.
  std::string icon = "T_P" + rt::jstr(obj);
  // Item 12 gives the key "T_P12". The key starts out empty, so the first fill always builds a
  // picture, and the old one is removed before the new one goes in.
  if (icon != icon_) {
    tu_->removeChildren();
    tu_->addChild(GameGlobals::creatBitMap(icon, 80, 80));
    icon_ = icon;
  }
  const rt::Json& row = GameGlobals::getObjByConf("pet_item", "id", obj);
  name_txt_->setText(rt::jstr(row, "name"));
  // Must follow setText, because the strip is sized to the new name plus 8.
  tiao_mc_->setWidth(name_txt_->textWidth() + 8);
  show_txt_->setText(rt::jstr(row, "desc"));
  num_txt_->setText("X" + rt::jstr(count));
  do_bt_->visible = rt::jint(row, "isuse") != 0;
}
