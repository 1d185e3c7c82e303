/*
 * Rebuilds the leader list on every fill: all rows are detached, then pooled ones are attached
 * again in order and new ones made only when the pool is too short.
 */
#include "Item/RankBox.h"

#include "Item/RankItem.h"

RankBox::RankBox() : Box(kWidth, kHeight) { name = "RankBox"; }

RankItem* RankBox::row(size_t i) const {
  return i < boxs.size() ? static_cast<RankItem*>(boxs[i].get()) : nullptr;
}

void RankBox::ceartRank(const rt::Json& leaders, const std::string& suffix) {
  const rt::Json& list = rt::jarr(leaders);
  content->removeChildren();
  for (size_t i = 0; i < list.size(); ++i) {
    if (i >= boxs.size()) boxs.push_back(std::make_shared<RankItem>());
    RankItem& r = *row(i);
    content->addChild(boxs[i]);
    r.y = static_cast<double>(i) * kPitch;
    // Index 0 becomes place 1.
    r.setRank(list[i], static_cast<int>(i) + 1, suffix);
  }
  shown_ = list.size();
  reY();
}
