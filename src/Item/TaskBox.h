#pragma once
// The daily-activity checklist: one TaskItem per activity, each at the height of its
// slot, so that an activity the server leaves out leaves its gap. A tap on a row's
// button reaches the owner as GameEvent CLICK_THIS (hint text, slot). The list does not
// tell a drag from a tap: a drag that ends on a button opens its hint too.
#include <memory>

#include "Item/Box.h"
#include "Item/TaskItem.h"
#include "platform/Json.h"

class TaskBox : public Box {
 public:
  static constexpr double kSlotPitch = 50;
  TaskBox() : Box(540, 720) {}
  // Scrolls to the top and refills from the entries of `rows` (anything but an array is none).
  void ceartMapBox(const rt::Json& rows);
  size_t shownCount() const { return shown_; }
  // Row i of the last refill, or nullptr.
  TaskItem* row(size_t i) const;

 private:
  size_t shown_ = 0;
};
