#pragma once
// The travel bag: the four things the current child takes on its trips (food, map,
// horse, charm), each an item of the bag chosen through the bag's picker. The packed set
// belongs to the server; the store keeps a copy in `playerBag`, and closing the dialog
// with a change writes that copy and sends the set with `UserBag`. The dialog enforces
// nothing: any slot may stay empty. It pauses the poll while it is open and carries the
// way to multi-trip travel.
#include <array>
#include <memory>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class GameEvent;

class ZhunBeiBaoGuo : public rt::Sprite {
 public:
  static constexpr int kSlots = 4;

  static ZhunBeiBaoGuo& getInstance();
  // Opens the dialog on `parent` with the slots of the store's `playerBag`; on an open
  // dialog it slides in again in front and reloads the slots, dropping unsent choices.
  void show(rt::DisplayObjectContainer& parent);
  // Food, horse and charm take the highest id of their category, the map the first; a
  // category without rows leaves its slot. Nothing is sent yet.
  void clickSetAllHigh();
  // The slots emptied, then food takes the lowest id and the map the first.
  void clickSetAllLow();
  // Closes the dialog and resumes the poll; a changed bag is stored and sent.
  void clickClose();
  void close() { clickClose(); }

  bool isOpen() const { return parent() != nullptr; }
  // The slot's chosen id (1 food, 2 map, 3 horse, 4 charm; 0 = empty).
  long long chosen(int slot) const;

  // The chosen ids; the picker it opens on a slot marks that slot's one.
  long long set_now_1 = 0;
  long long set_now_2 = 0;
  long long set_now_3 = 0;
  long long set_now_4 = 0;

 private:
  ZhunBeiBaoGuo();
  template <class T>
  friend T& rt::instanceOf();

  long long& slotId(int slot);
  void setSlot(int slot, long long id);
  void clickSlot(int slot);
  void onPick(GameEvent& e);
  void clickHelp();
  void clickSuperSpeed();

  std::shared_ptr<rt::MovieClip> mc_;
  std::array<rt::Sprite*, kSlots> slotClips_{};
  std::array<rt::Sprite*, kSlots> holders_{};
  rt::Sprite* super_speed_ = nullptr;
  std::array<long long, kSlots> loaded_{};
  int nowSlot_ = 0;
  rt::Scope open_;
  rt::Scope pick_;  // the picker's listeners while a slot's picker is open
};
