#pragma once
// A sect's applicant list, drag-scrolled, 600 x 550, rows 55 apart: the NPC sect hall's
// applicants for the master seats and the headquarters' join requests. A tap on a row's
// accept or refuse button (not the end of a drag) dispatches GameEvent CLICK_THIS with
// the applicant's `uidkBaby` as `data` and 1 or 0 as `dataI`.

#include "Item/ApplyBox.h"
#include "Item/SectApplyItem.h"
#include "platform/Json.h"

class SectApplyBox : public ApplyBox<SectApplyItem> {
 public:
  static constexpr double kWidth = 600, kHeight = 550, kPitch = 55;

  SectApplyBox();
  // One row per applicant, in the collection's order: a list, or an object keyed by
  // applicant, every entry of either.
  void ceartApplyBox(const rt::Json& applicants);

 private:
  void clickRow(SectApplyItem& r, rt::MouseEvent& e);
};
