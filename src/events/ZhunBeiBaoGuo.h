#pragma once
// The travel bag: the four slots a child takes on a trip (food, map, horse, amulet).
// This class holds what the room and its guide chain call: opening the bag, filling
// it with the best items and closing it, which saves a changed bag with `UserBag`.
// The item lists and the multi-trip button come with the bag itself.
#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"

class ZhunBeiBaoGuo : public PlaceholderPanel {
 public:
  static ZhunBeiBaoGuo& getInstance();
  // Opens the bag on `parent` with the slots of the store's `playerBag`; pauses the poll
  // until it closes. Its panel's buttons close it.
  void show(rt::DisplayObjectContainer& parent);
  // Fills the open bag's slots with the best items of its lists; nothing is sent yet.
  void clickSetAllHigh();
  // Closes the bag and resumes the poll; a changed bag is stored and sent.
  void clickClose();
  void close() override { clickClose(); }

  rt::Json slots = rt::Json::object();  // food, map, horse, amulet: item ids, 0 for empty
  // The chosen ids of the four slots (0 = empty), which the bag's picker marks.
  long long set_now_1() const { return rt::jint(slots, "food"); }
  long long set_now_2() const { return rt::jint(slots, "map"); }
  long long set_now_3() const { return rt::jint(slots, "horse"); }
  long long set_now_4() const { return rt::jint(slots, "amulet"); }

 private:
  ZhunBeiBaoGuo();
  template <class T>
  friend T& rt::instanceOf();
  rt::Json loaded_ = rt::Json::object();
};
