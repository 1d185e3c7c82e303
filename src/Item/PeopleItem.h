#pragma once
// One seat of the NPC sect hall's seat list: a chief seat (challenge) or one of the ten
// master seats (appoint, dismiss, apply or taken, by the viewer's rank). The button's
// frame says which; the row keeps its holder, with the row's position as `point`, in `obj`.
#include "Item/ListRow.h"

class PeopleItem : public ListRow {
 public:
  enum Frame { kChallenge = 1, kAppoint = 2, kDismiss = 3, kApply = 4, kTaken = 5 };

  PeopleItem();
  // A chief seat: its name, its holder (a SeatHolder), its position from 1, and what a
  // challenge costs.
  void setThing5(const std::string& seatName, const rt::Json& holder, long long pos, long long cost);
  // A master seat 0 to 9 seen by a viewer of `rank`; an empty holder is an empty seat.
  void setThing10(long long rank, long long seat, const rt::Json& holder);
  int frame() const;
  rt::DisplayObject* button() const { return click_bt_; }

 private:
  void setHolder(const rt::Json& holder, long long pos);

  rt::TextField* type_txt_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* npc_txt_ = nullptr;
  rt::TextField* dec_txt_ = nullptr;
  rt::MovieClip* ren_ = nullptr;
  rt::MovieClip* click_bt_ = nullptr;
};
