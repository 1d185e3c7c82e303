#pragma once
// One hatching pool: free, or an egg counting down to its hatch, or ready to collect.
// It keeps the hatch time and the seconds it counts down from, so that the pools
// list's one timer ticks every row. `obj` is the pool position.
#include "Item/ListRow.h"

class PetEggHatchItem : public ListRow {
 public:
  PetEggHatchItem();
  // A pool of position `pos`; `entry` its pool entry, null (or no object) for a free pool.
  void setPool(long long pos, const rt::Json& entry, long long serverTime);
  // The remaining from the stored clock when it is smaller than the one counted.
  void resync(long long serverTime);
  void tick();

  bool filled() const { return filled_; }
  long long remaining() const { return remaining_; }
  rt::MovieClip* doControl() const { return do_mc_; }

 private:
  void showState();

  bool filled_ = false;
  long long etime_ = 0;
  long long remaining_ = 0;
  rt::DisplayObject* null_mc_ = nullptr;
  rt::DisplayObject* egg_mc_ = nullptr;
  rt::MovieClip* egg_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::MovieClip* xing_ = nullptr;
  rt::TextField* type_txt_ = nullptr;
  rt::MovieClip* do_mc_ = nullptr;
};
