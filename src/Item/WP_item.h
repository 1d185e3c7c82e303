#pragma once
// One cell of a loot grid: the thing's icon at 52 x 52 and its count ("1k" from 1000 on).
#include "Item/ListRow.h"
#include "platform/Display.h"

class WP_item : public ListRow {
 public:
  static constexpr double kIconSize = 52;

  WP_item();
  // A grid entry {award, id, num}.
  void setThing(const rt::Json& entry) override;
  rt::TextField* num_txt() const { return num_txt_; }
  rt::Sprite* tu() const { return tu_; }

 private:
  rt::TextField* num_txt_ = nullptr;
  rt::Sprite* tu_ = nullptr;
};
QL_LIST_ROW(WP_item);
