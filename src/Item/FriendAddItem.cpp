/*
 * Fills a row from a friend array read by position (1 name, 2 sex, 3 level) and passes a tap on
 * the ask button to the enclosing list.
 */
#include "Item/FriendAddItem.h"

#include "Item/Box.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"

FriendAddItem::FriendAddItem() {
  attachArt("Item.FriendAddItem");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  lv_txt_ = rt::child<rt::TextField>(art(), "lv_txt");
  nv_mc_ = rt::child<rt::MovieClip>(art(), "nv_mc");
  no_bt_ = rt::child<rt::Sprite>(art(), "no_bt");
  no_bt_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { clickAsk(); });
}

void FriendAddItem::setThing(const rt::Json& data) {
  obj = data;
  name_txt_->setText(rt::jstr(rt::jat(data, 1)));
  lv_txt_->setText(rt::jstr(rt::jat(data, 3)) + "级");
  nv_mc_->gotoAndStop(rt::jint(rt::jat(data, 2)) == 1 ? 1 : 2);
  // Filling the row again brings back a button that an earlier tap hid.
  no_bt_->visible = true;
}

void FriendAddItem::hideAsk() { no_bt_->visible = false; }
bool FriendAddItem::asking() const { return no_bt_->visible; }

void FriendAddItem::clickAsk() {
  // The list is two levels up, since rows sit in the box's content; outside a Box a tap does
  // nothing.
  auto* list = parent() ? dynamic_cast<Box*>(parent()->parent()) : nullptr;
  if (!list || list->isTuo) return;
  ScreenKit::clickSound();
  hideAsk();
  list->dispatchEvent(GameEvent(GameEvent::CLICK_NO, obj));
}
