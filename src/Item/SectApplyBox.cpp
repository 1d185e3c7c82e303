/*
 * Connects applicant rows to a single answer event; taps elsewhere on a row are dropped.
 */
#include "Item/SectApplyBox.h"

#include "gevent/GameEvent.h"

SectApplyBox::SectApplyBox() : ApplyBox(kWidth, kHeight) { name = "SectApplyBox"; }

void SectApplyBox::ceartApplyBox(const rt::Json& applicants) {
  fill(applicants, kPitch, [this](SectApplyItem& r) {
    r.on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, &r](rt::MouseEvent& e) { clickRow(r, e); });
  });
}

void SectApplyBox::clickRow(SectApplyItem& r, rt::MouseEvent& e) {
  if (isTuo) return;
  auto* target = dynamic_cast<rt::DisplayObject*>(e.target);
  // The target must be one of the two buttons itself, which leaves the flag below just two cases:
  // accept, or else refuse.
  if (target != r.yesButton() && target != r.noButton()) return;
  GameEvent ev(GameEvent::CLICK_THIS, r.obj, target == r.yesButton() ? 1 : 0);
  dispatchEvent(ev);
}
