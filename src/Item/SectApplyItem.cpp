/*
 * Fills one applicant row and gives SectApplyBox the two buttons it compares a tap's target with.
 */
#include "Item/SectApplyItem.h"

SectApplyItem::SectApplyItem() {
  attachArt("Item.SectApplyItem");
  head_mc_ = rt::child<rt::MovieClip>(art(), "head_mc");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  lv_txt_ = rt::child<rt::TextField>(art(), "lv_txt");
  yes_bt_ = rt::child<rt::DisplayObject>(art(), "yes_bt");
  no_bt_ = rt::child<rt::DisplayObject>(art(), "no_bt");
}

void SectApplyItem::setThing(const rt::Json& applicant) {
  // Only the id is kept, not the record, because it is what the answer event carries.
  obj = rt::jget(applicant, "uidkBaby");
  head_mc_->gotoAndStop(rt::jint(applicant, "sex") == 2 ? 2 : 1);
  name_txt_->setText(rt::jstr(applicant, "nickname"));
  lv_txt_->setText(rt::jstr(applicant, "lv"));
}
