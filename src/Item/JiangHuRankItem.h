#pragma once
// One row of the rankings: the rank with its medal, the owner, the score and the ranked
// equipment piece or pet in its grade colour. Keeps its entry (`obj`) and the table row of
// its piece or pet (`thing`), which a tap hands on.
#include "Item/ListRow.h"

class JiangHuRankItem : public ListRow {
 public:
  JiangHuRankItem();
  // `striped`: the row is an even-numbered shown row.
  void setEquip(const rt::Json& entry, bool striped);
  void setPet(const rt::Json& entry, bool striped);

  rt::Json thing;  // the "item" row of the piece, or the "pet_list" row of the pet

  rt::TextField* numText() const { return num_txt_; }
  rt::MovieClip* rankBg() const { return rank_bg_; }
  rt::DisplayObject* stripe() const { return bg_; }
  rt::TextField* nameText() const { return name_txt_; }
  rt::TextField* scoreText() const { return sroce_txt_; }
  rt::TextField* thingText() const { return equip_name_txt_; }

  // The "pet_list" row whose id is `pid`; none when the table has no such row.
  static const rt::Json& petRow(const rt::Json& pid);

 private:
  void setCommon(const rt::Json& entry, bool striped);

  rt::TextField* num_txt_ = nullptr;
  rt::MovieClip* rank_bg_ = nullptr;
  rt::DisplayObject* bg_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* sroce_txt_ = nullptr;
  rt::TextField* equip_name_txt_ = nullptr;
};
