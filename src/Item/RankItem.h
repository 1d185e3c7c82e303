#pragma once
// One leader of the arena's list: the place with its medal (gold, silver, bronze, then a
// plain frame), the name and the portrait. Rows take no taps.
#include <string>

#include "Item/ListRow.h"

class RankItem : public ListRow {
 public:
  RankItem();
  // `place` counts from 1 in list order; `suffix` follows the name (the family ladder's "·世家").
  void setRank(const rt::Json& leader, int place, const std::string& suffix);

  rt::MovieClip* kuang() const { return kuang_mc_; }
  rt::TextField* numText() const { return num_txt_; }
  rt::TextField* nameText() const { return name_txt_; }
  rt::MovieClip* head() const { return head_mc_; }

 private:
  rt::MovieClip* kuang_mc_ = nullptr;
  rt::TextField* num_txt_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::MovieClip* head_mc_ = nullptr;
};
