#pragma once
// One applicant of a sect's applicant list: head by sex, nickname and level, with accept
// and refuse buttons. Keeps the applicant's `uidkBaby` as `obj`.
#include "Item/ListRow.h"

class SectApplyItem : public ListRow {
 public:
  SectApplyItem();
  void setThing(const rt::Json& applicant) override;
  rt::DisplayObject* yesButton() const { return yes_bt_; }
  rt::DisplayObject* noButton() const { return no_bt_; }

 private:
  rt::MovieClip* head_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* lv_txt_ = nullptr;
  rt::DisplayObject* yes_bt_ = nullptr;
  rt::DisplayObject* no_bt_ = nullptr;
};
