#pragma once
// A pack of the top-up screen: its price in yuan, the premium currency it gives and
// the buy button.
#include "Item/ListRow.h"

class RechargeItem : public ListRow {
 public:
  RechargeItem();
  void setThing(const rt::Json& data) override;

 private:
  rt::TextField* money_txt_ = nullptr;
  rt::TextField* add_txt_ = nullptr;
};
QL_LIST_ROW(RechargeItem);
