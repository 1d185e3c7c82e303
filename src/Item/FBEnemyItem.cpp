/*
 * Fills an enemy row from its record, turning the map id into a name through the "copy_map" table.
 */
#include "Item/FBEnemyItem.h"

#include "utils/GameGlobals.h"

FBEnemyItem::FBEnemyItem() {
  rt::MovieClip& art = attachArt("Item.FBEnemyItem");
  pos_txt_ = rt::child<rt::TextField>(&art, "pos_txt");
  name_txt_ = rt::child<rt::TextField>(&art, "name_txt");
  nv_mc_ = rt::child<rt::MovieClip>(&art, "nv_mc");
}

void FBEnemyItem::setThing(const rt::Json& enemy) {
  ListRow::setThing(enemy);
  const rt::Json& mid = rt::jget(enemy, "mid");
  pos_txt_->setText(rt::jint(mid) == 0 ? "暂未挂机" : rt::jstr(GameGlobals::getObjByConf("copy_map", "id", mid), "name"));
  name_txt_->setText(rt::jstr(enemy, "name"));
  // Any nonzero sex picks frame 1, unlike the friend rows, where just the value 1 does.
  nv_mc_->gotoAndStop(rt::jint(enemy, "sex") != 0 ? 1 : 2);
}
