#pragma once
// One blessed spot of the territory list: its picture and name, description, the
// cultivation it gives the family's members, how many it holds, and its enter button.
#include "Item/ListRow.h"

class BlessedItem : public ListRow {
 public:
  BlessedItem();
  void setThing(const rt::Json& data) override;
};

QL_LIST_ROW(BlessedItem);
