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
// A subclass that fills its own rows clears `content`, takes row i from `boxs` or
// makes it and appends it, adds it to `content`, places and fills it.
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
