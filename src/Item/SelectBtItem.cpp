/*
 * Uses the art's frame itself as the chosen state: `setChosen` moves it and `chosen` reads it
 * back, with no separate flag.
 */
#include "Item/SelectBtItem.h"

SelectBtItem::SelectBtItem() {
  attachArt("Item.SelectBtItem");
  txt_ = rt::child<rt::TextField>(art(), "txt");
  art()->gotoAndStop(1);
}

void SelectBtItem::setThing(const rt::Json& data) {
  obj = data;
  txt_->setText(rt::jstr(data, "name"));
}

void SelectBtItem::setChosen(bool chosen) { art()->gotoAndStop(chosen ? 2 : 1); }
bool SelectBtItem::chosen() const { return art()->currentFrame() == 2; }
