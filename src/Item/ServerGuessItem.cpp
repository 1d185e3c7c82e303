/*
 * Shows a server's name and a selection mark. The mark's visibility is the state itself, and
 * filling leaves it alone, so the list sets it after each fill.
 */
#include "Item/ServerGuessItem.h"

ServerGuessItem::ServerGuessItem() {
  attachArt("Item.ServerGuessItem");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  select_mc_ = rt::child<rt::DisplayObject>(art(), "select_mc");
  select_mc_->visible = false;
}

void ServerGuessItem::setThing(const rt::Json& data) {
  obj = data;
  name_txt_->setText(rt::jstr(data, "name"));
}

void ServerGuessItem::setSelect(bool on) { select_mc_->visible = on; }
bool ServerGuessItem::selected() const { return select_mc_->visible; }
