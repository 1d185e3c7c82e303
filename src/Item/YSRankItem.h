#pragma once
// One row of the event rankings: the place (the first three on their own backing), the
// portrait by sex, the name and the figure ranked. Kind "xz" is a family of the tower
// climb ("·世家", the floor reached); kind "ys" a donor of the herb donation (the count).
#include "Item/ListRow.h"

class YSRankItem : public ListRow {
 public:
  YSRankItem();
  void setThing(const rt::Json& data) override;

 private:
  rt::TextField* rank_txt_ = nullptr;
  rt::MovieClip* rank_bg_ = nullptr;
  rt::MovieClip* nv_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* num_txt_ = nullptr;
};

QL_LIST_ROW(YSRankItem);
