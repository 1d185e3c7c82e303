#pragma once
// One cell of the scripture pavilion's scroll grid: the scroll's name and the count held.
#include "Item/ListRow.h"
#include <string>

#include "platform/Display.h"

class BoxItem : public ListRow {
 public:
  BoxItem();
  void setThing(const rt::Json& stack) override;
  // A scroll's name: the grade's numeral and "阶残卷".
  static std::string scrollName(const rt::Json& grade);

 private:
  rt::TextField* txt_ = nullptr;
  rt::TextField* num_ = nullptr;
};
QL_LIST_ROW(BoxItem);
