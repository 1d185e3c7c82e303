#pragma once
// One enemy of the hang view's enemy list: where the enemy hangs ("暂未挂机" when
// nowhere), the name and the figure; its delete button asks to strike the enemy off
// (CLICK_USE with the row).
#include "Item/ListRow.h"
#include "platform/Display.h"

class FBEnemyItem : public ListRow {
 public:
  FBEnemyItem();
  void setThing(const rt::Json& enemy) override;

 private:
  rt::TextField* pos_txt_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::MovieClip* nv_mc_ = nullptr;
};
QL_LIST_ROW(FBEnemyItem);
