/*
 * Shows a friend request that is either open, with two buttons, or answered, with a text in their
 * place. setThing opens the row, and clickAnswer closes it through answer and then tells the list.
 */
#include "Item/FriendVeItem.h"

#include "Item/Box.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"

FriendVeItem::FriendVeItem() {
  attachArt("Item.FriendVeItem");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  lv_txt_ = rt::child<rt::TextField>(art(), "lv_txt");
  nv_mc_ = rt::child<rt::MovieClip>(art(), "nv_mc");
  yes_bt_ = rt::child<rt::Sprite>(art(), "yes_bt");
  no_bt_ = rt::child<rt::Sprite>(art(), "no_bt");
  cl_mc_ = rt::child<rt::TextField>(art(), "cl_mc");
  yes_bt_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { clickAnswer(true); });
  no_bt_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { clickAnswer(false); });
}

void FriendVeItem::setThing(const rt::Json& data) {
  obj = data;
  name_txt_->setText(rt::jstr(rt::jat(data, 1)));
  lv_txt_->setText(rt::jstr(rt::jat(data, 3)) + "级");
  nv_mc_->gotoAndStop(rt::jint(rt::jat(data, 2)) == 1 ? 1 : 2);
  // A refilled row starts unanswered, whatever its previous request showed.
  yes_bt_->visible = no_bt_->visible = true;
  cl_mc_->visible = false;
}

void FriendVeItem::answer(const std::string& text) {
  cl_mc_->setText(text);
  yes_bt_->visible = no_bt_->visible = false;
  cl_mc_->visible = true;
}

// The answer text's visibility is the row's only record of being answered, so the text and the
// buttons must be switched together.
bool FriendVeItem::answered() const { return cl_mc_->visible; }

void FriendVeItem::clickAnswer(bool accept) {
  // The row sits in a list's content; a tap that ends a drag of it is none.
  auto* list = parent() ? dynamic_cast<Box*>(parent()->parent()) : nullptr;
  if (!list || list->isTuo) return;
  ScreenKit::clickSound();
  // The row is marked before the event goes out, so a listener already finds answered() true.
  answer(accept ? kAccepted : kRefused);
  list->dispatchEvent(GameEvent(accept ? GameEvent::CLICK_USE : GameEvent::CLICK_NO, obj));
}
