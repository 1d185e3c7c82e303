/*
 * Fills a recharge threshold row; the claim state is held nowhere but in the current frame of
 * `get_bt`, which setState writes and state reads back.
 */
#include "Item/CFAwardItem.h"

#include "utils/GameGlobals.h"

CFAwardItem::CFAwardItem() {
  attachArt("Item.CFAwardItem");
  award_txt_ = rt::child<rt::TextField>(art(), "award_txt");
  condition_num_ = rt::child<rt::TextField>(art(), "condition_num");
  get_bt_ = rt::child<rt::MovieClip>(art(), "get_bt");
}

void CFAwardItem::setThing(const rt::Json& data) {
  obj = data;
  award_txt_->setText(GameGlobals::getAwardStr(GameGlobals::getAwardObj(rt::jstr(data, "award")), true, false));
  condition_num_->setText(rt::jstr(data, "condition"));
  // Every fill resets the mark, so the owner has to call setState after setThing, not before.
  setState(1);
}

void CFAwardItem::setState(int frame) { get_bt_->gotoAndStop(frame); }

int CFAwardItem::state() const { return get_bt_->currentFrame(); }
