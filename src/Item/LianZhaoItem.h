#pragma once
// One combo of the combos screen: its arts in slots wg_1 to wg_5 (name, tier and type);
// the slots past the combo's length are hidden.
#include <array>

#include "Item/ListRow.h"
#include "platform/Display.h"

class LianZhaoItem : public ListRow {
 public:
  static constexpr int kSlots = 5;
  LianZhaoItem();
  void setThing(const rt::Json& combo) override;

 private:
  std::array<rt::DisplayObject*, kSlots> slots_{};
};
QL_LIST_ROW(LianZhaoItem);
