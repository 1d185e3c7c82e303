#pragma once
// One daily activity of the checklist: its name, what is left of today's allowance, its
// state and the button that explains where it is found. A tap on the button dispatches
// GameEvent CLICK_THIS with the hint text in `data` and the row's slot in `dataI`.
#include <memory>

#include "platform/Display.h"
#include "platform/Json.h"

class TaskItem : public rt::Sprite {
 public:
  TaskItem();
  // An entry with `id` (the slot, 1 to 18), `name`, `shengyu`, `state` and `showTxt`.
  void setThing(const rt::Json& entry);
  const rt::Json& obj() const { return obj_; }

 private:
  void clickShow();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* shengyu_txt_ = nullptr;
  rt::TextField* state_txt_ = nullptr;
  rt::Sprite* show_bt_ = nullptr;
  rt::Json obj_;
};
