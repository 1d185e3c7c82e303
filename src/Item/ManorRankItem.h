#pragma once
// One family of a manor city's ranking: look by sex, family name and its count.
#include "Item/ListRow.h"

class ManorRankItem : public ListRow {
 public:
  ManorRankItem();
  void setThing(const rt::Json& data) override;
};

QL_LIST_ROW(ManorRankItem);
