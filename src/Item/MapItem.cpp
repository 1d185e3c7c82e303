/*
 * Looks up its text fields and join button once, at construction, then overwrites all of them on
 * each setThing, so a refilled row keeps nothing from its last map.
 */
#include "Item/MapItem.h"

#include "utils/GameGlobals.h"
#include "utils/HangStatics.h"

MapItem::MapItem() {
  rt::MovieClip& art = attachArt("Item.MapItem");
  name_txt_ = rt::child<rt::TextField>(&art, "name_txt");
  monsterLv_txt_ = rt::child<rt::TextField>(&art, "monsterLv_txt");
  exp_txt_ = rt::child<rt::TextField>(&art, "exp_txt");
  camp_txt_ = rt::child<rt::TextField>(&art, "camp_txt");
  type_txt_ = rt::child<rt::TextField>(&art, "type_txt");
  mode_txt_ = rt::child<rt::TextField>(&art, "mode_txt");
  goods_txt_ = rt::child<rt::TextField>(&art, "goods_txt");
  join_bt_ = rt::child<rt::MovieClip>(&art, "join_bt");
}

void MapItem::setThing(const rt::Json& row) {
  ListRow::setThing(row);
  name_txt_->setText(rt::jstr(row, "name"));
  monsterLv_txt_->setText(rt::jstr(row, "monster_lv"));
  exp_txt_->setText(rt::jstr(row, "exp"));
  camp_txt_->setText(rt::jstr(row, "camp"));
  type_txt_->setText(GameGlobals::word(GameGlobals::typeTxts, rt::jget(row, "type")));
  // State 0 reads as peaceful and any other number as free.
  mode_txt_->setText(rt::jint(row, "state") == 0 ? "和平" : "自由");
  goods_txt_->setText(rt::jstr(row, "goods"));
  const bool open = rt::jbool(row, "open");
  // Locked is tested first: a closed map shows frame 2 even when its id equals UPID.
  if (!open) {
    join_bt_->gotoAndStop(2);
  } else if (rt::jint(row, "id") == HangStatics::UPID) {
    join_bt_->gotoAndStop(3);
  } else {
    join_bt_->gotoAndStop(1);
  }
}
