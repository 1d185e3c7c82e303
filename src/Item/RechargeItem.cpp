/*
 * Shows one pack's price and amount as sent, and keeps the whole record so that it can identify
 * the pack later.
 */
#include "Item/RechargeItem.h"

RechargeItem::RechargeItem() {
  attachArt("Item.RechargeItem");
  money_txt_ = rt::child<rt::TextField>(art(), "money_txt");
  add_txt_ = rt::child<rt::TextField>(art(), "add_txt");
  rt::child<rt::DisplayObject>(art(), "use_bt");
}

void RechargeItem::setThing(const rt::Json& data) {
  obj = data;
  money_txt_->setText("￥" + rt::jstr(data, "money"));
  add_txt_->setText(rt::jstr(data, "num"));
}
