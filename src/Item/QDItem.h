#pragma once
// One enemy of fragment robbing: name, level and figure; `use_bt` strikes back
// (CLICK_USE) and `no_bt` strikes the enemy off the list (CLICK_NO), each with the row.
#include "Item/ListRow.h"
#include "platform/Display.h"

class QDItem : public ListRow {
 public:
  QDItem();
  void setThing(const rt::Json& enemy) override;

 private:
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* lv_txt_ = nullptr;
  rt::MovieClip* nv_mc_ = nullptr;
};
QL_LIST_ROW(QDItem);
