#pragma once
// The members hall's list of a founded sect, drag-scrolled, 600 x 600, rows 75 apart.
// It keeps the member list it was given so that it can sort it; a tap on a row (not the
// end of a drag) dispatches GameEvent CLICK_THIS with the member record as `data`.
#include <string>

#include "Item/Box.h"
#include "platform/Json.h"

class SectPeopItem;

class SectPeopBox : public Box {
 public:
  static constexpr double kWidth = 600, kHeight = 600, kPitch = 75;

  SectPeopBox();
  // Rebuilds the rows from a member list (anything but a list is an empty one), keeps
  // the list and scrolls to the top. `ownKey` is the player's own child's key.
  void ceartPeop(const rt::Json& list, const std::string& ownKey = "");
  // Sorts the kept list on `key` as numbers (a missing value as 0) and rebuilds the rows.
  void sortByType(const std::string& key, bool descending);

  const rt::Json& list() const { return list_; }
  bool hasList() const { return hasList_; }
  SectPeopItem* row(size_t i) const;
  size_t shownCount() const { return shown_; }

 private:
  void rebuild();
  void clickRow(SectPeopItem& r);

  rt::Json list_ = rt::Json::array();
  std::string ownKey_;
  bool hasList_ = false;
  size_t shown_ = 0;
};
