#pragma once
// One hired worker of the family mine: look, name, state and the things found; a worker
// caught escaping carries the button that opens the owner's punishment.
#include "Item/ListRow.h"

class MineItem : public ListRow {
 public:
  MineItem();
  void setThing(const rt::Json& data) override;

 private:
  rt::MovieClip* nv_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* type_txt_ = nullptr;
  rt::DisplayObject* use_bt_ = nullptr;
};

QL_LIST_ROW(MineItem);
