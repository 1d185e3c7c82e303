#pragma once
// A row of the friend requests: the requester's name, level and look with accept
// (`yes_bt`) and refuse (`no_bt`). A tap answers the row at once ("已同意" or "已拒绝"
// in `cl_mc`, the buttons gone) and reports it to the list as GameEvent CLICK_USE
// (accept) or CLICK_NO (refuse) with the FriendRow.
#include <string>

#include "Item/ListRow.h"

class FriendVeItem : public ListRow {
 public:
  static constexpr const char* kAccepted = "已同意";
  static constexpr const char* kRefused = "已拒绝";

  FriendVeItem();
  void setThing(const rt::Json& data) override;
  // Shows the answer in place of the buttons.
  void answer(const std::string& text);
  bool answered() const;

 private:
  void clickAnswer(bool accept);

  rt::TextField* name_txt_ = nullptr;
  rt::TextField* lv_txt_ = nullptr;
  rt::MovieClip* nv_mc_ = nullptr;
  rt::Sprite* yes_bt_ = nullptr;
  rt::Sprite* no_bt_ = nullptr;
  rt::TextField* cl_mc_ = nullptr;
};

QL_LIST_ROW(FriendVeItem);
