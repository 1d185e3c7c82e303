#pragma once
// A friend in the herb garden's friend strip: the name and a boy's or girl's look. A tap
// reports {id: the friend's garden key, name}.
#include "Item/ListRow.h"

class GardenFriendItem : public ListRow {
 public:
  GardenFriendItem();
  // Takes a friend row: [uid, name, sex, level, garden key].
  void setThing(const rt::Json& data) override;

 private:
  rt::TextField* name_txt_ = nullptr;
  rt::MovieClip* nv_mc_ = nullptr;
};
QL_LIST_ROW(GardenFriendItem);
