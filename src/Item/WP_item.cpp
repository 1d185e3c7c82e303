/*
 * Fills a loot cell by storing the entry through ListRow, then drawing the shortened count and the
 * icon chosen by the entry's award type.
 */
#include "Item/WP_item.h"

#include "utils/GameGlobals.h"
#include "utils/HangLoot.h"

WP_item::WP_item() {
  rt::MovieClip& art = attachArt("Item.WP_item");
  num_txt_ = rt::child<rt::TextField>(&art, "num_txt");
  tu_ = rt::child<rt::Sprite>(&art, "tu");
}

void WP_item::setThing(const rt::Json& entry) {
  ListRow::setThing(entry);
  num_txt_->setText(HangLoot::countText(rt::jint(entry, "num")));
  GameGlobals::creatBitMapByType(*tu_, entry, kIconSize, kIconSize);
}
