#pragma once
// One kind of the gem bag as a drag-scrolled list (500 x 640): a fresh "gem" row
// (ThingFragment) per entry, 130 apart. A touch that ends no drag reaches the gem bag,
// without a sound: the compose button as GameEvent CLICK_USE, the rest of a row as
// CLICK_THIS, both with the row's record and the gem type.
#include <memory>
#include <vector>

#include "Item/Box.h"
#include "Item/ThingFragment.h"
#include "platform/Json.h"

class GemBox : public Box {
 public:
  GemBox() : Box(500, 640) {}
  // Drops the rows it had and makes one for every entry {lv, id gem type, num}.
  void ceartGemList(const std::vector<rt::Json>& ary, int type);
  size_t rowCount() const { return rows_.size(); }
  ThingFragment* row(size_t i) const { return i < rows_.size() ? rows_[i].get() : nullptr; }

 private:
  void clickRow(ThingFragment& row, rt::MouseEvent& e);
  std::vector<std::shared_ptr<ThingFragment>> rows_;
};
