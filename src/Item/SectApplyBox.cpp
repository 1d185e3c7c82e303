#include "Item/SectApplyBox.h"

#include "Item/SectApplyItem.h"
#include "gevent/GameEvent.h"

SectApplyBox::SectApplyBox() : Box(kWidth, kHeight) { name = "SectApplyBox"; }

SectApplyItem* SectApplyBox::row(size_t i) const {
  return i < boxs.size() ? static_cast<SectApplyItem*>(boxs[i].get()) : nullptr;
}

void SectApplyBox::ceartApplyBox(const rt::Json& applicants) {
  content->removeChildren();
  size_t i = 0;
  if (applicants.is_structured())
    for (const rt::Json& a : applicants) {
      SectApplyItem& r = pooled<SectApplyItem>(i, [this](SectApplyItem& r) {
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

void SectApplyBox::clickRow(SectApplyItem& r, rt::MouseEvent& e) {
  if (isTuo) return;
  auto* target = dynamic_cast<rt::DisplayObject*>(e.target);
  if (target != r.yesButton() && target != r.noButton()) return;
  GameEvent ev(GameEvent::CLICK_THIS, r.obj, target == r.yesButton() ? 1 : 0);
  dispatchEvent(ev);
}
