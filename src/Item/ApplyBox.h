#pragma once
// What the applicant lists share (the manor city's and the sect's): one pooled row per
// applicant, in the collection's order, a fixed pitch apart from the top, and the rows as
// filled last.
#include <cstddef>
#include <utility>

#include "Item/Box.h"
#include "platform/Json.h"

template <class Row>
class ApplyBox : public Box {
 public:
  Row* row(size_t i) const { return i < boxs.size() ? static_cast<Row*>(boxs[i].get()) : nullptr; }
  size_t shownCount() const { return shown_; }

 protected:
  ApplyBox(double w, double h) : Box(w, h) {}

  // One row per entry of `applicants` (a list, or an object's entries; anything else
  // lists none), each filled with setThing; `arm` wires a row when the pool first makes
  // it. The list scrolls back to the top.
  template <class Arm>
  void fill(const rt::Json& applicants, double pitch, Arm&& arm) {
    content->removeChildren();
    size_t i = 0;
    if (applicants.is_structured())
      for (const rt::Json& a : applicants) {
        Row& r = this->template pooled<Row>(i, arm);
        r.x = 0;
        r.y = static_cast<double>(i) * pitch;
        r.setThing(a);
        ++i;
      }
    shown_ = i;
    reY();
  }

 private:
  size_t shown_ = 0;
};
