/*
 * Fills the applicant list through the base box, giving each row a click handler, and turns a tap
 * on either button into one event for the owning screen.
 */
#include "Item/ManorApplyBox.h"

#include "gevent/GameEvent.h"

ManorApplyBox::ManorApplyBox() : ApplyBox(kWidth, kHeight) { name = "ManorApplyBox"; }

void ManorApplyBox::ceartApplyBox(const rt::Json& applicants) {
  fill(rt::jarr(applicants), kPitch, [this](ManorApplyItem& r) {
    r.on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, &r](rt::MouseEvent& e) { clickRow(r, e); });
  });
}

void ManorApplyBox::clickRow(ManorApplyItem& r, rt::MouseEvent& e) {
  auto* target = dynamic_cast<rt::DisplayObject*>(e.target);
  // Taps on the rest of the row stop here.
  if (target != r.lowButton() && target != r.highButton()) return;
  GameEvent ev(GameEvent::CLICK_THIS, r.id, target == r.lowButton() ? 3 : 2);
  dispatchEvent(ev);
}
