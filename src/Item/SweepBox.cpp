/*
 * Shows sweep results in one of two row types that share a single pool, replacing a pooled row
 * when its type does not fit.
 */
#include "Item/SweepBox.h"

template <class T>
T& SweepBox::rowAt(size_t i) {
  // Grows the pool by one slot at most, so rows have to be requested in order from 0.
  if (i >= boxs.size()) boxs.push_back(nullptr);
  // The cast gives null both for an empty slot and for a row of the other type, so either gets a
  // new row.
  if (!dynamic_cast<T*>(boxs[i].get())) boxs[i] = std::make_shared<T>();
  auto& r = static_cast<T&>(*boxs[i]);
  r.y = kRowSpace * static_cast<double>(i);
  content->addChild(boxs[i]);
  return r;
}

void SweepBox::ceartSweepList(const rt::Json& rows) {
  content->removeChildren();
  const rt::Json& list = rt::jarr(rows);
  shown_ = list.size();
  for (size_t i = 0; i < list.size(); ++i) rowAt<SweepItem>(i).setSweepAward(static_cast<int>(i) + 1, list[i]);
  reY();
}

void SweepBox::ceartSweepList2(const rt::Json& rows, int type) {
  content->removeChildren();
  const rt::Json& list = rt::jarr(rows);
  shown_ = list.size();
  for (size_t i = 0; i < list.size(); ++i) rowAt<SweepItem2>(i).setSweepAward(static_cast<int>(i) + 1, list[i], type);
  reY();
}

// Null past the shown rows, and also when the list was filled with the other row type.
SweepItem2* SweepBox::row(size_t i) const { return i < shown_ ? dynamic_cast<SweepItem2*>(boxs[i].get()) : nullptr; }
SweepItem* SweepBox::sweepRow(size_t i) const { return i < shown_ ? dynamic_cast<SweepItem*>(boxs[i].get()) : nullptr; }
