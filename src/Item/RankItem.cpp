/*
 * Fills one leader row from its record and its place in the list.
 */
#include "Item/RankItem.h"

RankItem::RankItem() {
  attachArt("Item.RankItem");
  mouseChildren = false;
  mouseEnabled = false;
  kuang_mc_ = rt::child<rt::MovieClip>(art(), "kuang_mc");
  num_txt_ = rt::child<rt::TextField>(art(), "num_txt");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  head_mc_ = rt::child<rt::MovieClip>(art(), "head_mc");
}

void RankItem::setRank(const rt::Json& leader, int place, const std::string& suffix) {
  obj = leader;
  // Places 1 to 3 have a frame each and all others share frame 4, so place 7 shows 4.
  kuang_mc_->gotoAndStop(place >= 1 && place <= 3 ? place : 4);
  num_txt_->setText(std::to_string(place));
  name_txt_->setText(rt::jstr(leader, "name") + suffix);
  // Any sex value but 2 falls back to portrait 1.
  head_mc_->gotoAndStop(rt::jint(leader, "sex") == 2 ? 2 : 1);
}
