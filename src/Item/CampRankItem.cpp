/*
 * Fills a rank row from its record; each field is written on every fill, so a reused row keeps
 * nothing of the last player.
 */
#include "Item/CampRankItem.h"

#include "utils/GameGlobals.h"

CampRankItem::CampRankItem() {
  attachArt("Item.CampRankItem");
  nv_mc_ = rt::child<rt::MovieClip>(art(), "nv_mc");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  rank_txt_ = rt::child<rt::TextField>(art(), "rank_txt");
  num_txt_ = rt::child<rt::TextField>(art(), "num_txt");
  camp_txt_ = rt::child<rt::TextField>(art(), "camp_txt");
}

void CampRankItem::setThing(const rt::Json& data) {
  obj = data;
  name_txt_->setText(rt::jstr(data, "nickname"));
  // Only a `sex` of 2 picks the second head; any other value shows frame 1.
  nv_mc_->gotoAndStop(rt::jint(data, "sex") == 2 ? 2 : 1);
  num_txt_->setText(rt::jstr(data, "num"));
  rank_txt_->setText(rt::jstr(data, "rank"));
  camp_txt_->setText(GameGlobals::word(GameGlobals::camps, rt::jget(data, "camp")));
}
