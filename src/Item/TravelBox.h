#pragma once
// The rows of a per-trip result list (550 x 605): one TravelItem per trip or per swept
// floor, 100 apart, made only when the list grows past its largest size so far and
// reused on every filling.
#include <memory>
#include <vector>

#include "Item/Box.h"
#include "Item/TravelItem.h"
#include "platform/Json.h"

class TravelBox : public Box {
 public:
  static constexpr double kRowPitch = 100;

  TravelBox() : Box(550, 605) {}
  // Lists exactly `count` rows: kind 1 shows rows[i] as a trip, any other kind as a
  // sweep award; a row past the end of `rows` reads "家中休息".
  void ceartTravelList(const std::vector<rt::Json>& rows, int count, int kind);
  size_t shownCount() const { return shown_; }
  TravelItem* row(size_t i) const {
    return i < boxs.size() ? static_cast<TravelItem*>(boxs[i].get()) : nullptr;
  }

 private:
  size_t shown_ = 0;
};
