#include "Item/SweepBox.h"

void SweepBox::ceartSweepList2(const rt::Json& rows, int type) {
  content->removeChildren();
  const rt::Json& list = rt::jarr(rows);
  shown_ = list.size();
  for (size_t i = 0; i < list.size(); ++i) {
    if (i >= boxs.size()) boxs.push_back(std::make_shared<SweepItem2>());
    auto* r = static_cast<SweepItem2*>(boxs[i].get());
    r->y = kRowSpace * static_cast<double>(i);
    r->setSweepAward(static_cast<int>(i) + 1, list[i], type);
    content->addChild(boxs[i]);
  }
  reY();
}

SweepItem2* SweepBox::row(size_t i) const { return i < shown_ ? static_cast<SweepItem2*>(boxs[i].get()) : nullptr; }
