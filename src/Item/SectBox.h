#pragma once
// The sect choice's two lists, drag-scrolled, 520 x 720, rows 155 apart: the NPC sects
// (one `SectItem` per configured sect, given their standings as they come) and the
// player-founded sects (`SectMyItem`, refilled from each list reply). A tap on a row
// of the founded list (not the end of a drag) plays the click sound, and a tap on a
// join button plays it in both lists and dispatches
// GameEvent CLICK_THIS with the row's `obj`: the NPC sect's configuration row, or the
// founded sect's id.

#include "Item/Box.h"
#include "Item/ListRow.h"
#include "platform/Json.h"

template <class Row>
class SectRowsBox : public Box {
 public:
  static constexpr double kWidth = 520, kHeight = 720, kPitch = 155;

  SectRowsBox() : Box(kWidth, kHeight) {}

  // Makes or reuses one row per entry, in order, and scrolls back to the top.
  void ceartMapBox(const rt::Json& entries);
  // Shows or hides every row's join button.
  void setNoJoin(bool shown);

  Row* row(size_t i) const { return i < boxs.size() ? static_cast<Row*>(boxs[i].get()) : nullptr; }
  size_t shownCount() const { return shown_; }

 private:
  void clickRow(Row& r, rt::MouseEvent& e);

  size_t shown_ = 0;

 protected:
  // The NPC list sounds only for a join; the founded list for any tap on a row.
  bool anyTapSounds_ = false;
};

class SectItem;
class SectMyItem;

class SectBox : public SectRowsBox<SectItem> {
 public:
  SectBox() { name = "SectBox"; }
  // Gives each standing to every row whose configuration row has the standing's `id`.
  void setInfo(const rt::Json& standings);
};

class SectMyBox : public SectRowsBox<SectMyItem> {
 public:
  SectMyBox() {
    name = "SectMyBox";
    anyTapSounds_ = true;
  }
};
