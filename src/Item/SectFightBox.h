#pragma once
// The sect tournament's list of signed sects, six cells to a line, the sects that came
// furthest first. A tap on a cell (not the end of a drag) plays the click sound; a tap on
// its replay button dispatches GameEvent CLICK_THIS with the cell's sect entry.

#include "Item/Box.h"
#include "platform/Json.h"

class SectFightItem;

class SectFightBox : public Box {
 public:
  static constexpr double kWidth = 600, kHeight = 280, kCellX = 100, kCellY = 116;
  static constexpr int kPerLine = 6;
  static constexpr int kEmblems = 5;

  SectFightBox();
  // Sorts a copy of `sects` by `num`, largest first, and shows it.
  void ceartBox(const rt::Json& sects, long long round);

  SectFightItem* row(size_t i) const;
  size_t shownCount() const { return shown_; }

  // One of the five emblem frames, drawn anew each time a cell is drawn.
  static int randomEmblem();

 private:
  void clickRow(SectFightItem& row, rt::MouseEvent& e);

  size_t shown_ = 0;
};
