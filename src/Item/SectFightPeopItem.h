#pragma once
// A sect member in the tournament's member picker: portrait by sex, nickname, level and
// element; its `use_bt` picks the member for the chosen line-up slot.
#include "Item/ListRow.h"

class SectFightPeopItem : public ListRow {
 public:
  SectFightPeopItem();
  void setThing(const rt::Json& data) override;

 private:
  rt::MovieClip* head_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* lv_txt_ = nullptr;
  rt::TextField* type_txt_ = nullptr;
};
QL_LIST_ROW(SectFightPeopItem);
