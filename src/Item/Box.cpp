#include "Item/Box.h"

#include <cmath>

#include "platform/Runtime.h"

Box::Box(double w, double h, bool isHeng) : mask_width(w), mask_height(h), _isHeng(isHeng) {
  graphics.beginFill(0x000000, 0);
  graphics.drawRect(0, 0, w, h);
  graphics.endFill();

  // The mask is never drawn; it sits behind the rows so that it takes no touches
  // meant for them.
  maskShape_ = std::make_shared<rt::Shape>();
  maskShape_->name = "mask";
  maskShape_->graphics.beginFill(0x000000, 1);
  maskShape_->graphics.drawRect(-10, -10, w + 20, h + 20);
  maskShape_->graphics.endFill();
  addChild(maskShape_);

  content = std::make_shared<rt::Sprite>();
  content->name = "content";
  addChild(content);
  content->mask = maskShape_;

  // Presses on the rows bubble up to here.
  on<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN, [this](rt::MouseEvent& e) { pressDown(e); });
}

// The release listener holds this box only weakly, so it lapses with the box.
Box::~Box() = default;

void Box::reY() { content->y = 0; }

void Box::pressDown(rt::MouseEvent& e) {
  donwX = e.stageX;
  donwY = e.stageY;
  if (_isHeng) {
    double cw = content->width();
    if (cw > mask_width) {
      content->y = 0;
      content->startDrag(false, rt::Rect{mask_width - cw, 0, cw - mask_width, 0});
      dragging_ = true;
    }
  } else {
    double ch = content->height();
    if (ch > mask_height) {
      content->x = 0;
      content->startDrag(false, rt::Rect{0, mask_height - ch, 0, ch - mask_height});
      dragging_ = true;
    }
  }
  auto& stage = rt::Runtime::get().stage();
  if (upId_) stage.removeEventListener(upId_);
  upId_ = stage.on<rt::MouseEvent>(
      rt::MouseEvent::MOUSE_UP, [this](rt::MouseEvent& up) { release(up); }, weak_from_this());
}

void Box::release(rt::MouseEvent& e) {
  if (dragging_) {
    content->stopDrag();
    dragging_ = false;
  }
  rt::Runtime::get().stage().removeEventListener(upId_);
  upId_ = 0;
  double moved = _isHeng ? e.stageX - donwX : e.stageY - donwY;
  isTuo = std::abs(moved) > 5;
}
