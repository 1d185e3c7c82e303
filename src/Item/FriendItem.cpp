/*
 * Fills a row from a friend array read by position: 0 uid, 1 name, 2 sex, 3 level.
 */
#include "Item/FriendItem.h"

FriendItem::FriendItem() {
  attachArt("Item.FriendItem");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  lv_txt_ = rt::child<rt::TextField>(art(), "lv_txt");
  nv_mc_ = rt::child<rt::MovieClip>(art(), "nv_mc");
  bai_bt_ = rt::child<rt::DisplayObject>(art(), "bai_bt");
}

void FriendItem::setThing(const rt::Json& data) {
  const std::string name = rt::jstr(rt::jat(data, 1));
  name_txt_->setText(name);
  lv_txt_->setText(rt::jstr(rt::jat(data, 3)) + "级");
  nv_mc_->gotoAndStop(rt::jint(rt::jat(data, 2)) == 1 ? 1 : 2);
  const long long uid = rt::jint(rt::jat(data, 0));
  bai_bt_->visible = uid != 1;
  // Listeners get this two-key object, not the whole array that FriendAddItem and FriendVeItem
  // pass on.
  obj = {{"id", uid}, {"name", name}};
}
