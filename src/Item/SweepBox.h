#pragma once
// A drag-scrolled list of result lines, filled whole on each showing and scrolled back
// to its top.
#include <memory>
#include <vector>

#include "Item/Box.h"
#include "Item/SweepItem2.h"
#include "platform/Json.h"

class SweepBox : public Box {
 public:
  static constexpr double kRowSpace = 100;
  SweepBox(double w, double h) : Box(w, h) {}
  // One hunter's result per row, numbered from 1, for requirement `type`.
  void ceartSweepList2(const rt::Json& rows, int type);
  size_t rowCount() const { return shown_; }
  SweepItem2* row(size_t i) const;

 private:
  size_t shown_ = 0;
};
