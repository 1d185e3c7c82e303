/*
 * Lays out result rows from a pool that grows but does not shrink; rows beyond the current count
 * stay in `boxs`, detached from `content`.
 */
#include "Item/TravelBox.h"

void TravelBox::ceartTravelList(const std::vector<rt::Json>& rows, int count, int kind) {
  content->removeChildren();
  shown_ = count > 0 ? static_cast<size_t>(count) : 0;
  for (size_t i = 0; i < shown_; ++i) {
    if (i >= boxs.size()) {
      auto r = std::make_shared<TravelItem>();
      r->name = "row" + std::to_string(i);
      boxs.push_back(r);
    }
    TravelItem* r = row(i);
    r->x = 0;
    r->y = kRowPitch * static_cast<double>(i);
    content->addChild(boxs[i]);
    int n = static_cast<int>(i) + 1;
    // Tested first so that rows[i] is read only within range; ordinals start at 1.
    if (i >= rows.size()) r->setTravelAward(n, rt::Json::object());
    else if (kind == 1) r->setTravelAward(n, rows[i]);
    else r->setPlunderAward(n, rows[i]);
  }
  reY();
}
