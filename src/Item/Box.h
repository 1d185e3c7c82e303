#pragma once
// A drag-scrolled list area: the visible area w x h takes presses everywhere (even
// where there are no rows); `content` holds the rows and moves under the finger when
// it overflows the area; a mask 10 px larger on every side clips it. There is no
// inertia and no bounce.
//
// The drag verdict `isTuo` is taken on every release, whether or not the press
// started a drag: a list that stopped overflowing after a long drag must not keep
// ignoring taps. A release that ended a move of more than 5 px along the list's axis
// sets it; the release is handled before the tap it ends, so row handlers simply
// return while `isTuo` is true.
//
// A subclass that fills its own rows clears `content`, takes row i through `pooled`,
// places and fills it.
#include <memory>
#include <vector>

#include "platform/Display.h"

// Boxes are shared-owned (std::make_shared): the release listener on the stage holds
// the box weakly.
class Box : public rt::Sprite {
 public:
  Box(double w, double h, bool isHeng = false);
  ~Box() override;

  // Scrolls back to the start.
  void reY();

  std::shared_ptr<rt::Sprite> content;
  // The pool of rows, reused by index on every refill; rows beyond the current
  // length stay here, detached, holding their last record.
  std::vector<rt::DisplayObjectPtr> boxs;
  bool isTuo = false;

  double maskWidth() const { return mask_width; }
  double maskHeight() const { return mask_height; }
  bool isHeng() const { return _isHeng; }
  bool dragging() const { return dragging_; }

 protected:
  // Row i of the pool, added to `content` (a refill clears `content` first, then takes
  // the rows in order). Rows are made as `Row` when the pool first grows to them and are
  // handed to `arm` then, so the listeners a pooled row is given are added once and
  // belong to this box.
  template <class Row, class Arm>
  Row& pooled(size_t i, Arm&& arm) {
    while (boxs.size() <= i) {
      auto made = std::make_shared<Row>();
      arm(*made);
      boxs.push_back(std::move(made));
    }
    content->addChild(boxs[i]);
    return static_cast<Row&>(*boxs[i]);
  }

  double mask_width;
  double mask_height;

 private:
  void pressDown(rt::MouseEvent& e);
  void release(rt::MouseEvent& e);

  bool _isHeng;
  double donwX = 0, donwY = 0;
  bool dragging_ = false;
  std::shared_ptr<rt::Shape> maskShape_;
  rt::ListenerId upId_ = 0;
};
