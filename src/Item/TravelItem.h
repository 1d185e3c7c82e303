#pragma once
// One row of a per-trip result list (several trips at once, or tomb sweeps): the
// trip's ordinal, its kind and up to six small award slots, each an icon and a short
// text drawn from one outcome entry. Rows are pooled by their list, so every filling
// sets or clears everything the row shows.
#include <string>

#include "Item/ListRow.h"

class TravelItem : public ListRow {
 public:
  static constexpr int kSlots = 6;

  TravelItem();
  // A travel (status 1) or training (status 2) record with its outcome entries in `list`;
  // an empty record is a trip not taken ("家中休息").
  void setTravelAward(int index, const rt::Json& obj);
  // One sweep award: coin, fragment_id, skillId (able_up, w_exp), m_id, item_id, point.
  void setPlunderAward(int index, const rt::Json& obj);
  // Draws outcome entry `entry` in slot `slot` (0..5).
  void setAward(int slot, const rt::Json& entry);

  // The slot's icon holder and text, for the list's owner and tests.
  rt::Sprite* slot(int i) const { return slots_[i].mc; }
  rt::Sprite* slotIcon(int i) const { return slots_[i].mcc; }
  rt::TextField* slotText(int i) const { return slots_[i].txt; }

 private:
  struct Slot {
    rt::Sprite* mc = nullptr;
    rt::Sprite* mcc = nullptr;
    rt::TextField* txt = nullptr;
  };
  void setOrdinal(int index);
  void icon(int slot, const std::string& picture, double w = 0, double h = 0);
  void setAchievement(int slot, const rt::Json& entry);
  void setArt(int slot, const rt::Json& artId);

  rt::TextField* num_txt_ = nullptr;
  rt::TextField* type_txt_ = nullptr;
  rt::TextField* no_award_txt_ = nullptr;
  rt::Sprite* award_mc_ = nullptr;
  Slot slots_[kSlots];
};
QL_LIST_ROW(TravelItem);
