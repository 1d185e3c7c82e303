/*
 * Draws one ranking row from its record, whose kind decides which fields supply the name and the
 * figure.
 */
#include "Item/YSRankItem.h"

namespace {
constexpr int kPlainBacking = 4;  // places after the third
}  // namespace

YSRankItem::YSRankItem() {
  attachArt("Item.YSRankItem");
  rank_txt_ = rt::child<rt::TextField>(art(), "rank_txt");
  rank_bg_ = rt::child<rt::MovieClip>(art(), "rank_bg");
  nv_mc_ = rt::child<rt::MovieClip>(art(), "nv_mc");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  num_txt_ = rt::child<rt::TextField>(art(), "num_txt");
}

void YSRankItem::setThing(const rt::Json& data) {
  obj = data;
  const long long rank = rt::jint(data, "rank");
  rank_txt_->setText(rt::jstr(data, "rank"));
  // Ranks 1, 2 and 3 pick the frame of the same number; rank 0, a negative one or 4 and beyond
  // fall to frame 4.
  rank_bg_->gotoAndStop(rank >= 1 && rank <= 3 ? static_cast<int>(rank) : kPlainBacking);
  nv_mc_->gotoAndStop(rt::jint(data, "sex") == 2 ? 2 : 1);
  if (rt::jstr(data, "kind") == "xz") {
    name_txt_->setText(rt::jstr(data, "name") + "·世家");
    num_txt_->setText("挑战层次：" + rt::jstr(data, "lv"));
  } else {
    name_txt_->setText(rt::jstr(data, "nickname"));
    num_txt_->setText("捐赠：" + rt::jstr(data, "num"));
  }
}
