#pragma once
// One pet item and its count, with its icon and a use button that the item's row of
// the item table may hide; keeps the item id as `obj`.
#include "Item/ListRow.h"

class PetItem : public ListRow {
 public:
  PetItem();
  void setPetItem(const std::string& id, const rt::Json& count);
  rt::DisplayObject* doButton() const { return do_bt_; }
  long long count() const { return count_; }

 private:
  rt::DisplayObjectContainer* tu_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::TextField* num_txt_ = nullptr;
  rt::DisplayObject* tiao_mc_ = nullptr;
  rt::DisplayObject* do_bt_ = nullptr;
  std::string icon_;
  long long count_ = 0;
};
