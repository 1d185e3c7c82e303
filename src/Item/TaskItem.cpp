/*
 * Finds the row's fields in its artwork once, then refills them on each setThing. The click
 * handler is attached in the constructor and reads the kept entry at the time of the tap, so a
 * reused row needs no new listener.
 */
#include "Item/TaskItem.h"

#include "core/LoadSwf.h"
#include "gevent/GameEvent.h"

TaskItem::TaskItem() {
  mc_ = LoadSwf::Instance().getSwfElement("Item.TaskItem");
  addChild(mc_);
  name_txt_ = rt::child<rt::TextField>(mc_.get(), "name_txt");
  shengyu_txt_ = rt::child<rt::TextField>(mc_.get(), "shengyu_txt");
  state_txt_ = rt::child<rt::TextField>(mc_.get(), "state_txt");
  show_bt_ = rt::child<rt::Sprite>(mc_.get(), "show_bt");
  // The row lives as long as its list; the button is its own.
  show_bt_->on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this](rt::MouseEvent&) { clickShow(); });
}

void TaskItem::setThing(const rt::Json& entry) {
  // Kept whole because `showTxt` and `id` are not drawn here but are needed by clickShow.
  obj_ = entry;
  name_txt_->setText(rt::jstr(entry, "name"));
  shengyu_txt_->setText(rt::jstr(entry, "shengyu"));
  state_txt_->setText(rt::jstr(entry, "state"));
}

void TaskItem::clickShow() { dispatchEvent(GameEvent(GameEvent::CLICK_THIS, rt::jget(obj_, "showTxt"), rt::jget(obj_, "id"))); }
