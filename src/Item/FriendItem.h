#pragma once
// A row of the friends list: a FriendRow's name, level and look, with the spar
// (`use_bt`), delete (`no_bt`) and visit (`bai_bt`) buttons; the fixed friend, uid 1,
// has no visit button. It reports {id: uid, name}.
#include "Item/ListRow.h"

class FriendItem : public ListRow {
 public:
  FriendItem();
  void setThing(const rt::Json& data) override;

 private:
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* lv_txt_ = nullptr;
  rt::MovieClip* nv_mc_ = nullptr;
  rt::DisplayObject* bai_bt_ = nullptr;
};

QL_LIST_ROW(FriendItem);
