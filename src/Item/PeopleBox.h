#pragma once
// The NPC sect hall's seat list, drag-scrolled, 530 x 570, rows 155 apart: the chief seats
// or the ten master seats, on the same rows. A tap (not the end of a drag) plays the
// click sound; a tap on a row's button dispatches GameEvent CLICK_THIS with the row's
// holder as `data` and the button's frame as `dataI`.

#include "Item/Box.h"
#include "platform/Json.h"

class PeopleItem;

class PeopleBox : public Box {
 public:
  static constexpr double kWidth = 530, kHeight = 570, kPitch = 155;
  static constexpr int kMasterSeats = 10;

  PeopleBox();
  // One row per entry of `holders` (a list, or an object in its order), at positions 1, 2, …
  void ceartBox5(const std::string& seatName, const rt::Json& holders, long long cost);
  // Exactly ten rows, seats 0 to 9 of `holders` (an object by seat number, or a list);
  // a seat without an entry is empty.
  void ceartBox10(long long viewerRank, const rt::Json& holders);
  // The row of that master seat, refilled as an empty seat seen by the master.
  void delPeople(long long seat);

  PeopleItem* row(size_t i) const;
  size_t shownCount() const { return shown_; }

 private:
  PeopleItem& place(size_t i);
  void clickRow(PeopleItem& r, rt::MouseEvent& e);

  size_t shown_ = 0;
};
