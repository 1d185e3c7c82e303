#pragma once
// The applicants for posts in a manor city, drag-scrolled, rows 55 apart. A tap on a
// row's hf_bt or gf_bt dispatches GameEvent CLICK_THIS with the family's `uidk` as `data`
// and the post (3 or 2) as `dataI`; as the manor screen has it, a release that ends a
// drag still counts as a tap.

#include "Item/ApplyBox.h"
#include "Item/ManorApplyItem.h"
#include "platform/Json.h"

class ManorApplyBox : public ApplyBox<ManorApplyItem> {
 public:
  static constexpr double kWidth = 560, kHeight = 520, kPitch = 55;

  ManorApplyBox();
  // One row per applicant of the list, in reply order (anything but a list lists none).
  void ceartApplyBox(const rt::Json& applicants);

 private:
  void clickRow(ManorApplyItem& r, rt::MouseEvent& e);
};
