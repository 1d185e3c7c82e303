#pragma once
// A pack of the mall and of the first-purchase screen (a row of the "pay" table): its
// price in premium currency, the coin and description it comes with, its title and
// picture, the first of its limits (or its coin bonus, or its short name), its
// highlight and the buy button.
#include <string>

#include "Item/ListRow.h"

class BuyItem : public ListRow {
 public:
  BuyItem();
  void setThing(const rt::Json& data) override;

  // The row's `only_txt`: the total, daily, monthly or weekly limit, whichever is set
  // first in that order, else the coin bonus, else the short name.
  static std::string onlyText(const rt::Json& row);

 private:
  rt::TextField* money_txt_ = nullptr;
  rt::TextField* add_txt_ = nullptr;
  rt::TextField* only_txt_ = nullptr;
  rt::Sprite* name_mc_ = nullptr;
  rt::MovieClip* light_mc_ = nullptr;
  rt::Sprite* img_mc_ = nullptr;
};
QL_LIST_ROW(BuyItem);
