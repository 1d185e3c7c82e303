#pragma once
// One row of a founded sect's map-award list. The award's shape is not known yet: the
// row shows an entry's `name` and keeps the entry as `obj`.
#include "Item/ListRow.h"

class SectMapAwardItem : public ListRow {
 public:
  SectMapAwardItem();
  void setThing(const rt::Json& award) override;

 private:
  rt::TextField* name_txt_ = nullptr;
};
QL_LIST_ROW(SectMapAwardItem);
