#pragma once
// One row of the world boss's damage ranking: place, name and total damage.
#include "Item/ListRow.h"

class MoTongItem : public ListRow {
 public:
  MoTongItem();
  void setThing(const rt::Json& data) override;

 private:
  rt::TextField* rank_txt_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* hurt_txt_ = nullptr;
};

QL_LIST_ROW(MoTongItem);
