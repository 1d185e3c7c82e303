/*
 * Refills a pool of rows by index but places each by its entry's `id`, and sends row taps on as
 * its own event after the click sound.
 */
#include "Item/TaskBox.h"

#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"

void TaskBox::ceartMapBox(const rt::Json& rows) {
  reY();
  content->removeChildren();
  const rt::Json& list = rt::jarr(rows);
  shown_ = list.size();
  for (size_t i = 0; i < list.size(); ++i) {
    if (i >= boxs.size()) {
      auto made = std::make_shared<TaskItem>();
      // Attached only when the row is made; attaching on each refill would send one tap on several
      // times.
      made->on<GameEvent>(GameEvent::CLICK_THIS, [this](GameEvent& e) {
        ScreenKit::clickSound();
        dispatchEvent(GameEvent(GameEvent::CLICK_THIS, e.data, e.dataI));
      });
      boxs.push_back(made);
    }
    auto* r = static_cast<TaskItem*>(boxs[i].get());
    // Slot 1 lies at 0 and slot 4 at 150, even when slots 2 and 3 are absent.
    r->y = static_cast<double>(rt::jint(list[i], "id") - 1) * kSlotPitch;
    r->setThing(list[i]);
    content->addChild(boxs[i]);
  }
}

TaskItem* TaskBox::row(size_t i) const { return i < shown_ ? static_cast<TaskItem*>(boxs[i].get()) : nullptr; }
