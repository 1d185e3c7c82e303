#pragma once
// The two-column list of martial arts (or inner skills): rows ordered by cumulative
// layers, highest first (equal ones by ascending id), 180 apart across and 155 down, all
// of them or only those of one element. A tap that ends no drag plays the click sound and
// dispatches GameEvent CLICK_THIS with the row's payload in `data`.
#include <memory>
#include <vector>

#include "Item/Box.h"
#include "Item/WuGong.h"
#include "platform/Json.h"

class WuGongBox : public Box {
 public:
  WuGongBox(double w, double h) : Box(w, h) {}
  // Makes (or reuses) one row per record, in list order.
  void setData(const std::vector<rt::Json>& records, bool isInner = false);
  // Lays out the rows whose `type` is `type` (0: all), packed from the top, and scrolls back.
  void showType(int type = 0);
  // The rows shown by the last layout, in order.
  const std::vector<WuGong*>& shown() const { return shown_; }

 private:
  void clickRow(WuGong& row);
  size_t count_ = 0;
  std::vector<WuGong*> shown_;
};
