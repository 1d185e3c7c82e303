#include "Item/ManorApplyBox.h"

#include "Item/ManorApplyItem.h"
#include "gevent/GameEvent.h"

ManorApplyBox::ManorApplyBox() : Box(kWidth, kHeight) { name = "ManorApplyBox"; }

ManorApplyItem* ManorApplyBox::row(size_t i) const {
  return i < boxs.size() ? static_cast<ManorApplyItem*>(boxs[i].get()) : nullptr;
}

void ManorApplyBox::ceartApplyBox(const rt::Json& applicants) {
  content->removeChildren();
  size_t i = 0;
  for (const rt::Json& a : rt::jarr(applicants)) {
    ManorApplyItem& r = pooled<ManorApplyItem>(i, [this](ManorApplyItem& r) {
      r.on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, &r](rt::MouseEvent& e) { clickRow(r, e); });
    });
    r.x = 0;
    r.y = static_cast<double>(i) * kPitch;
    r.setThing(a);
    ++i;
  }
  shown_ = i;
  reY();
}

void ManorApplyBox::clickRow(ManorApplyItem& r, rt::MouseEvent& e) {
  auto* target = dynamic_cast<rt::DisplayObject*>(e.target);
  if (target != r.lowButton() && target != r.highButton()) return;
  GameEvent ev(GameEvent::CLICK_THIS, r.id, target == r.lowButton() ? 3 : 2);
  dispatchEvent(ev);
}
