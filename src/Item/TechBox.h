#pragma once
// The masters list: one TechItem per master row, 95 apart, made or reused by index. It
// passes its rows' CLICK_THIS and SELECK_THING on with the same payload and the click
// sound once more; taps that end a drag pass nothing.
#include <vector>

#include "Item/Box.h"
#include "platform/Json.h"

class TechItem;

class TechBox : public Box {
 public:
  static constexpr double kW = 580, kH = 420, kPitch = 95;
  TechBox() : Box(kW, kH) {}
  void ceartTechList(const rt::Json& rows);
  TechItem* row(size_t i) const;
  size_t shownCount() const { return shown_; }

 private:
  size_t shown_ = 0;
};
