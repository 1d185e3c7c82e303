/*
 * Fills one pooled row from an id and a count: the id selects a config row that supplies the name,
 * its colour and the description, while the count is shown as sent.
 */
#include "Item/PetBookItem.h"

#include "utils/GameGlobals.h"

PetBookItem::PetBookItem() {
  rt::MovieClip& a = attachArt("Item.PetBookItem");
  name_txt_ = rt::child<rt::TextField>(&a, "name_txt");
  show_txt_ = rt::child<rt::TextField>(&a, "show_txt");
  num_txt_ = rt::child<rt::TextField>(&a, "num_txt");
}

void PetBookItem::setBook(const std::string& id, const rt::Json& count) {
  obj = rt::jint(rt::Json(id));
  const rt::Json& row = GameGlobals::getObjByConf("pet_inner_skill", "id", obj);
  name_txt_->setText(rt::jstr(row, "name"));
  // The colour index is one above the configured level, so a level 2 book asks for colour 3.
  name_txt_->setTextColor(GameGlobals::equipColor(rt::jint(row, "lv") + 1));
  show_txt_->setText(rt::jstr(row, "desc2"));
  num_txt_->setText("X" + rt::jstr(count));
}
