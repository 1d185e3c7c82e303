#pragma once
// One egg quality of the eggs list and its count; keeps the quality as `obj`.
#include "Item/ListRow.h"

class PetEggItem : public ListRow {
 public:
  PetEggItem();
  void setEgg(const std::string& quality, const rt::Json& count);
  rt::DisplayObject* doButton() const { return do_bt_; }

 private:
  rt::MovieClip* egg_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::MovieClip* xing_ = nullptr;
  rt::TextField* num_txt_ = nullptr;
  rt::DisplayObject* do_bt_ = nullptr;
};
