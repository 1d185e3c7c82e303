/*
 * Binds the named parts of its art once, then copies a member record into them on each fill; the
 * record stays in `obj` for whoever handles the pick.
 */
#include "Item/SectFightPeopItem.h"

#include "utils/GameGlobals.h"

SectFightPeopItem::SectFightPeopItem() {
  attachArt("Item.SectFightPeopItem");
  head_mc_ = rt::child<rt::MovieClip>(art(), "head_mc");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  lv_txt_ = rt::child<rt::TextField>(art(), "lv_txt");
  type_txt_ = rt::child<rt::TextField>(art(), "type_txt");
}

void SectFightPeopItem::setThing(const rt::Json& data) {
  obj = data;
  // Any `sex` other than 2 shows frame 1.
  head_mc_->gotoAndStop(rt::jint(data, "sex") == 2 ? 2 : 1);
  name_txt_->setText(rt::jstr(data, "nickname"));
  lv_txt_->setText(rt::jstr(data, "lv"));
  type_txt_->setText(GameGlobals::word(GameGlobals::typeTxts, rt::jget(data, "main_attr")));
}
