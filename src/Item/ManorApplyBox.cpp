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
    if (i >= boxs.size()) boxs.push_back(std::make_shared<ManorApplyItem>());
    ManorApplyItem& r = *row(i);
    content->addChild(boxs[i]);
    r.x = 0;
    r.y = static_cast<double>(i) * kPitch;
    r.setThing(a);
    if (armed_.insert(&r).second) {
      // Pooled rows belong to this box: the listener never outlives it.
      r.on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, &r](rt::MouseEvent& e) { clickRow(r, e); });
    }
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
