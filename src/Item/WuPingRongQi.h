#pragma once
// A loot grid: one cell (WP_item) per entry, left to right, a given number to a row, the
// whole grid centred on its own origin.
#include <memory>
#include <vector>

#include "Item/WP_item.h"
#include "platform/Display.h"
#include "platform/Json.h"

class WuPingRongQi : public rt::Sprite {
 public:
  static constexpr double kGap = 10;

  // Empties the grid and lays one new cell per entry {award, id, num}, `perRow` to a row.
  void creatItem(const rt::Json& entries, int perRow);
  size_t cellCount() const { return cells_.size(); }
  WP_item* cell(size_t i) const { return i < cells_.size() ? cells_[i].get() : nullptr; }

 private:
  std::shared_ptr<rt::Sprite> grid_ = std::make_shared<rt::Sprite>();
  std::vector<std::shared_ptr<WP_item>> cells_;
};
