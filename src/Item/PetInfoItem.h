#pragma once
// One nest of the pets list: empty, or a pet with its species picture and name, stars,
// level, skill count, element, awakening strip and its battle control (frame 1 in
// battle, 2 not). Keeps the pet's record as `obj`, null for an empty nest.
#include "Item/ListRow.h"

class PetInfoItem : public ListRow {
 public:
  PetInfoItem();
  // `take` the store's take map, `babys` the store's babysInfo.
  void setPet(const rt::Json& pet, const rt::Json& take, const rt::Json& babys);
  void setEmpty();
  bool hasPet() const { return !obj.is_null(); }
  rt::MovieClip* upDown() const { return up_down_mc_; }

 private:
  rt::DisplayObject* null_mc_ = nullptr;
  rt::DisplayObject* pet_mc_ = nullptr;
  rt::MovieClip* img_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::MovieClip* xing_ = nullptr;
  rt::TextField* lv_txt_ = nullptr;
  rt::TextField* jn_num_txt_ = nullptr;
  rt::TextField* type_txt_ = nullptr;
  rt::MovieClip* up_down_mc_ = nullptr;
  rt::TextField* my_name_txt_ = nullptr;
  rt::MovieClip* jue_mc_ = nullptr;
};
