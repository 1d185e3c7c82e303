/*
 * Shows one server and stores its id; whether it is new is kept solely as the mark's visibility,
 * which `isNew` reads back.
 */
#include "Item/ServerFuItem.h"

ServerFuItem::ServerFuItem() {
  attachArt("Item.ServerFuItem");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  new_mc_ = rt::child<rt::DisplayObject>(art(), "new_mc");
  new_mc_->visible = false;
}

void ServerFuItem::setServer(const rt::Json& row) {
  obj = row;
  id_ = rt::jint(row, "id");
  name_txt_->setText(rt::jstr(row, "name"));
  new_mc_->visible = rt::jint(row, "is_new") == 1;
}
