/*
 * Keeps its own copy of the member list, and both filling and sorting end in one rebuild that
 * draws the rows from that copy. The player's key is kept with it, so a sort can redraw the
 * operate markers without being given the key again.
 */
#include "Item/SectPeopBox.h"

#include <algorithm>
#include <vector>

#include "Item/SectPeopItem.h"
#include "gevent/GameEvent.h"

SectPeopBox::SectPeopBox() : Box(kWidth, kHeight) { name = "SectPeopBox"; }

SectPeopItem* SectPeopBox::row(size_t i) const {
  return i < boxs.size() ? static_cast<SectPeopItem*>(boxs[i].get()) : nullptr;
}

void SectPeopBox::ceartPeop(const rt::Json& list, const std::string& ownKey) {
  list_ = list.is_array() ? list : rt::Json::array();
  ownKey_ = ownKey;
  hasList_ = true;
  rebuild();
  reY();
}

void SectPeopBox::sortByType(const std::string& key, bool descending) {
  // An empty list that was given still counts as a list; this stops sorts made before the first
  // fill.
  if (!hasList_) return;
  std::vector<rt::Json> rows(list_.begin(), list_.end());
  // Both directions compare strictly, so ties keep their present order: sorting by `exp` and then
  // by `lv` leaves equal levels ordered by `exp`.
  std::stable_sort(rows.begin(), rows.end(), [&key, descending](const rt::Json& a, const rt::Json& b) {
    const double x = rt::jnum(a, key), y = rt::jnum(b, key);
    return descending ? x > y : x < y;
  });
  // The new order replaces the kept one, so `list()` and the next sort start from it. The scroll
  // position is not reset here, unlike after a fill.
  list_ = rt::Json::array();
  for (rt::Json& r : rows) list_.push_back(std::move(r));
  rebuild();
}

void SectPeopBox::rebuild() {
  content->removeChildren();
  size_t i = 0;
  for (const rt::Json& m : list_) {
    SectPeopItem& r = pooled<SectPeopItem>(i, [this](SectPeopItem& r) {
      r.on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, &r](rt::MouseEvent&) { clickRow(r); });
    });
    r.x = 0;
    r.y = static_cast<double>(i) * kPitch;
    r.setThing(m, ownKey_);
    ++i;
  }
  shown_ = i;
}

void SectPeopBox::clickRow(SectPeopItem& r) {
  if (isTuo) return;
  GameEvent ev(GameEvent::CLICK_THIS, r.obj);
  dispatchEvent(ev);
}
