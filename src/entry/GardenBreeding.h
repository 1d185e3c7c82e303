#pragma once
// The herb garden's breeding panel (`combine_mc`): two seed slots filled from the bag's
// seed picker; two different seeds cross into a new herb (`GardenSeedCombine`), two of
// the same herb and grade raise it a grade (`GardenSeedUp`). Either reply replaces the
// store's seed and sowing maps. The poll pauses while the bag's picker is open.
#include <memory>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"

class GardenBreeding {
 public:
  explicit GardenBreeding(rt::Sprite* view);
  void open();
  void close();

  bool isOpen() const { return view_->visible; }
  // The herb in slot 1 or 2 (0 when empty) and the grade of the last pick.
  int slot(int k) const { return slots_[k - 1]; }
  long long lastLv() const { return lastLv_; }

 private:
  void clickSelect(int k);
  void picked(int k, const rt::Json& seed);
  void endPick();
  void clickSend();
  void clickBack();
  void GardenSeedCombine(const rt::Json& data);
  void GardenSeedUp(const rt::Json& data);
  void bred(const rt::Json& data);
  void clearSlots();

  rt::Sprite* view_;
  rt::DisplayObject* zz_mc_[2] = {};
  rt::TextField* name_txt_[2] = {};
  rt::Sprite* select_bt_[2] = {};
  rt::Sprite* send_bt_ = nullptr;
  rt::Sprite* back_bt_ = nullptr;
  double restY_ = 0;
  int slots_[2] = {0, 0};
  long long lastLv_ = 0;
  rt::Scope open_;
  rt::Scope pick_;  // the bag's picker while it is open
};
