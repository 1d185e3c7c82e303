#pragma once
// One officer of a manor city's grid: look by sex, family name and post. Keeps the
// officer record as `obj`.
#include "Item/ListRow.h"

class ManorHeadItem : public ListRow {
 public:
  ManorHeadItem();
  void setThing(const rt::Json& data) override;
};

QL_LIST_ROW(ManorHeadItem);
