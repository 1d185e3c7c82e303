#pragma once
// Multi-trip travel: a holder of the month card sends the current child on 2, 5 or 10
// trips at once. Its four slots (food, map, horse, charm) are its own, empty at every
// opening and filled from the bag's quick picker with the stack's count at the time of
// the pick; food and map are needed, and every filled stack must last all the trips.
// The outcomes open in the result list; closing returns to the travel bag.
#include <array>
#include <memory>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class GameEvent;

class ChaoJiJiaSu : public rt::Sprite {
 public:
  static constexpr int kSlots = 4;

  static ChaoJiJiaSu& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  // Back to the travel bag, which reloads its slots from the store.
  void clickBack();
  void close() { clickBack(); }
  bool isOpen() const { return parent() != nullptr; }

  // Slot 1-4: the chosen id and the count picked with it (0 and 0 = empty).
  long long slotId(int slot) const { return ids_[static_cast<size_t>(slot - 1)]; }
  long long slotNum(int slot) const { return nums_[static_cast<size_t>(slot - 1)]; }
  // The trip count of the last request sent.
  int sendNum() const { return num_; }

 private:
  ChaoJiJiaSu();
  template <class T>
  friend T& rt::instanceOf();

  void setSlot(int slot, long long id, long long num);
  void emptySlots();
  void clickSlot(int slot);
  void onPick(GameEvent& e);
  void clickGo(int trips);
  void SuperTravel(const rt::Json& data, int trips);

  std::shared_ptr<rt::MovieClip> mc_;
  std::array<rt::Sprite*, kSlots> slotClips_{};
  std::array<long long, kSlots> ids_{};
  std::array<long long, kSlots> nums_{};
  int nowSlot_ = 0;
  int num_ = 0;
  rt::Scope open_;
  rt::Scope pick_;
  rt::Scope trips_;  // the trips' replies, which book whether the screen is open or not
};
