/*
 * Sorts records into pooled rows, then lays out those that pass an element filter. setData only
 * fills the rows, so showType must follow it before the new list is seen; the filter can then
 * change without another setData.
 */
#include "Item/WuGongBox.h"

#include <algorithm>
#include <string>

#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"

using rt::Json;

void WuGongBox::setData(const std::vector<Json>& records, bool isInner) {
  std::vector<Json> sorted = records;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Json& a, const Json& b) {
    long long ra = rt::jint(a, "real_lv"), rb = rt::jint(b, "real_lv");
    if (ra != rb) return ra > rb;
    return rt::jint(a, "id") < rt::jint(b, "id");
  });
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (i >= boxs.size()) {
      auto row = std::make_shared<WuGong>();
      WuGong* raw = row.get();
      // The handler holds a plain pointer, since a shared one would make the row own itself and
      // never be freed.
      row->on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, raw](rt::MouseEvent&) { clickRow(*raw); });
      boxs.push_back(row);
    }
    static_cast<WuGong&>(*boxs[i]).setArt(sorted[i], isInner);
  }
  count_ = sorted.size();
}

void WuGongBox::showType(int type) {
  content->removeChildren();
  shown_.clear();
  // Stops at `count_` because the pool may hold rows left from a longer list.
  for (size_t i = 0; i < count_; ++i) {
    auto& row = static_cast<WuGong&>(*boxs[i]);
    if (type != 0 && rt::jint(row.obj, "type") != type) continue;
    size_t at = shown_.size();
    row.name = "row" + std::to_string(at);
    row.x = 180 * static_cast<double>(at % 2);
    // Position counts shown rows only: the fourth has `at` 3 and sits at x 180, y 155.
    row.y = 155 * static_cast<double>(at / 2);
    content->addChild(boxs[i]);
    shown_.push_back(&row);
  }
  reY();
}

void WuGongBox::clickRow(WuGong& row) {
  if (isTuo) return;
  ScreenKit::clickSound();
  dispatchEvent(GameEvent(GameEvent::CLICK_THIS, row.obj));
}
