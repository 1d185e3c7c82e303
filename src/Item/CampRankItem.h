#pragma once
// One row of the camp-war rank list: head by sex, nickname, rank, value and camp.
#include "Item/ListRow.h"

class CampRankItem : public ListRow {
 public:
  CampRankItem();
  void setThing(const rt::Json& data) override;

 private:
  rt::MovieClip* nv_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* rank_txt_ = nullptr;
  rt::TextField* num_txt_ = nullptr;
  rt::TextField* camp_txt_ = nullptr;
};

QL_LIST_ROW(CampRankItem);
