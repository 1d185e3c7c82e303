#pragma once
// A row of the recommended players: name, level and look with the ask button
// (`no_bt`), which hides at the tap and reports GameEvent CLICK_NO with the FriendRow
// to the list.
#include "Item/ListRow.h"

class FriendAddItem : public ListRow {
 public:
  FriendAddItem();
  void setThing(const rt::Json& data) override;
  void hideAsk();
  bool asking() const;

 private:
  void clickAsk();

  rt::TextField* name_txt_ = nullptr;
  rt::TextField* lv_txt_ = nullptr;
  rt::MovieClip* nv_mc_ = nullptr;
  rt::Sprite* no_bt_ = nullptr;
};

QL_LIST_ROW(FriendAddItem);
