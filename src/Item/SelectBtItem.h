#pragma once
// A topic button of the strategy guide's list: shows `data.name`, keeps `data` as its
// `obj`; frame 1 plain, frame 2 chosen (set by the guide).
#include "Item/ListRow.h"

class SelectBtItem : public ListRow {
 public:
  SelectBtItem();
  void setThing(const rt::Json& data) override;
  void setChosen(bool chosen);
  bool chosen() const;

 private:
  rt::TextField* txt_ = nullptr;
};
QL_LIST_ROW(SelectBtItem);
