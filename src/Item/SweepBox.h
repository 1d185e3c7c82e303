#pragma once
// A drag-scrolled list of result lines, filled whole on each showing and scrolled back
// to its top. Rows made by earlier fills are reused; a list longer than any before makes
// the rows it lacks.
#include <memory>
#include <vector>

#include "Item/Box.h"
#include "Item/SweepItem.h"
#include "Item/SweepItem2.h"
#include "platform/Json.h"

class SweepBox : public Box {
 public:
  static constexpr double kRowSpace = 100;
  SweepBox(double w, double h) : Box(w, h) {}
  // One sweep's finds per row, numbered from 1.
  void ceartSweepList(const rt::Json& rows);
  // One hunter's result per row, numbered from 1, for requirement `type`.
  void ceartSweepList2(const rt::Json& rows, int type);
  size_t rowCount() const { return shown_; }
  // Row i of the current fill, when it is of that kind.
  SweepItem2* row(size_t i) const;
  SweepItem* sweepRow(size_t i) const;

 private:
  // Row i of the pool as a T, made anew where the pool has none of that kind.
  template <class T>
  T& rowAt(size_t i);
  size_t shown_ = 0;
};
