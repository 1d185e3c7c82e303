/*
 * Fills one milestone row from its record; the button's state lives in the clip's current frame,
 * which mark sets and marked reads back.
 */
#include "Item/YSAwardItem.h"

#include "utils/GameGlobals.h"

YSAwardItem::YSAwardItem() {
  attachArt("Item.YSAwardItem");
  award_txt_ = rt::child<rt::TextField>(art(), "award_txt");
  server_num_ = rt::child<rt::TextField>(art(), "server_num");
  boby_num_ = rt::child<rt::TextField>(art(), "boby_num");
  get_bt_ = rt::child<rt::MovieClip>(art(), "get_bt");
}

void YSAwardItem::setThing(const rt::Json& data) {
  obj = data;
  award_txt_->setText(GameGlobals::getAwardStr(GameGlobals::getAwardObj(rt::jstr(data, "award")), true, false));
  server_num_->setText(rt::jstr(data, "server"));
  boby_num_->setText(rt::jstr(data, "boby"));
  // Refilling a row puts its button back on frame 1, so mark has to come after setThing.
  get_bt_->gotoAndStop(1);
}

void YSAwardItem::mark(int frame) { get_bt_->gotoAndStop(frame); }

int YSAwardItem::marked() const { return get_bt_->currentFrame(); }
