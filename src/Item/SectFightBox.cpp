/*
 * Lays the signed sects out as a grid, furthest first, from a sorted copy, so the caller's list
 * keeps its order. Cells come from a pool and share one click handler, which drops drags, sounds
 * for the rest and dispatches just for the replay button.
 */
#include "Item/SectFightBox.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Item/SectFightItem.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"
#include "platform/Runtime.h"

SectFightBox::SectFightBox() : Box(kWidth, kHeight) { name = "SectFightBox"; }

SectFightItem* SectFightBox::row(size_t i) const {
  return i < boxs.size() ? static_cast<SectFightItem*>(boxs[i].get()) : nullptr;
}

int SectFightBox::randomEmblem() {
  // A random value of 0.5 gives floor(2.5) + 1 = 3. The clamp holds the result in 1 to 5 even for
  // a random value of exactly 1, which would give 6.
  const int f = 1 + static_cast<int>(std::floor(rt::Runtime::get().random() * kEmblems));
  return std::clamp(f, 1, kEmblems);
}

void SectFightBox::ceartBox(const rt::Json& sects, long long round) {
  std::vector<rt::Json> list(rt::jarr(sects).begin(), rt::jarr(sects).end());
  // Being stable, the sort leaves sects with equal `num` in the order they were given.
  std::stable_sort(list.begin(), list.end(),
                   [](const rt::Json& a, const rt::Json& b) { return rt::jint(a, "num") > rt::jint(b, "num"); });
  content->removeChildren();
  for (size_t i = 0; i < list.size(); ++i) {
    SectFightItem& r = pooled<SectFightItem>(i, [this](SectFightItem& r) {
      r.on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, &r](rt::MouseEvent& e) { clickRow(r, e); });
    });
    r.x = static_cast<double>(i % kPerLine) * kCellX;
    r.y = static_cast<double>(i / kPerLine) * kCellY;
    r.setSect(list[i], round);
  }
  shown_ = list.size();
  content->y = 0;
}

void SectFightBox::clickRow(SectFightItem& r, rt::MouseEvent& e) {
  if (isTuo) return;
  ScreenKit::clickSound();
  if (dynamic_cast<rt::DisplayObject*>(e.target) != r.lookButton()) return;
  GameEvent ev(GameEvent::CLICK_THIS, r.obj);
  dispatchEvent(ev);
}
