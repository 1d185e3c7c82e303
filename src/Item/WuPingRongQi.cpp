/*
 * Rebuilds the whole loot grid on each call, making new cells and centring the grid once its full
 * size is known.
 */
#include "Item/WuPingRongQi.h"

void WuPingRongQi::creatItem(const rt::Json& entries, int perRow) {
  removeChildren();
  grid_ = std::make_shared<rt::Sprite>();
  addChild(grid_);
  cells_.clear();
  if (perRow < 1) perRow = 1;
  const rt::Json& list = rt::jarr(entries);
  for (size_t i = 0; i < list.size(); ++i) {
    auto cell = std::make_shared<WP_item>();
    cell->setThing(list[i]);
    // Measured after filling. With four per row, entry 5 lands in column 1 of row 1, both counted
    // from zero.
    const double w = cell->width() + kGap, h = cell->height() + kGap;
    cell->x = static_cast<double>(i % static_cast<size_t>(perRow)) * w;
    cell->y = static_cast<double>(i / static_cast<size_t>(perRow)) * h;
    grid_->addChild(cell);
    cells_.push_back(cell);
  }
  // Centred on the holder's origin.
  grid_->x = -grid_->width() / 2;
  grid_->y = -grid_->height() / 2;
}
