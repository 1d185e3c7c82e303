/*
 * Turns the store's maps into rows and the taps on those rows into GameEvents. Each filler calls
 * place() for indices 0, 1, 2 and so on, sets the row it gets back, and ends with finish(), which
 * drops the surplus and records the new count. The pool is indexed by position alone and place()
 * casts without checking, so one box must stay with one filler for life. The countdown walks the
 * same shown rows.
 */
#include "Item/PetBox.h"

#include <algorithm>

#include "Item/PetBookItem.h"
#include "Item/PetEggHatchItem.h"
#include "Item/PetEggItem.h"
#include "Item/PetInfoItem.h"
#include "Item/PetItem.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "gevent/GameEvent.h"

namespace {

// Bounds a count from the server before it becomes a size_t: -1 gives 0 rows and 900 gives 500.
long long rowsFor(long long max) { return std::clamp<long long>(max, 0, PetBox::kMaxRows); }
// The server's empty map arrives as []: only an object has entries.
const rt::Json& entries(const rt::Json& data) {
  // Static, so the returned reference stays valid and the fillers' separate begin() and end()
  // calls refer to the same object.
  static const rt::Json none = rt::Json::object();
  return data.is_object() ? data : none;
}
long long serverTime() { return rt::jint(rt::jget(SignedIn::record(), "info"), "serverTime"); }

}  // namespace

PetBox::PetBox() : Box(kWidth, kHeight) { name = "PetBox"; }

PetBox::~PetBox() {
  // The tick listener captures this box, so it has to be detached before the box goes.
  if (timer_) {
    timer_->stop();
    timer_->removeEventListener(tickId_);
  }
}

template <class Row>
Row& PetBox::place(size_t i, double pitch, const char* kind) {
  // Index 0 opens a refill and decides for the whole pass how many rows may stay attached. One
  // child out of place sets kept_ to 0, which also ends the loop and forces a full rebuild.
  if (i == 0) {
    // The rows of the last refill stay when the content still holds just them.
    kept_ = shown_;
    if (static_cast<size_t>(content->numChildren()) != shown_) kept_ = 0;
    for (size_t k = 0; k < kept_; ++k)
      if (content->getChildAt(static_cast<int>(k)) != boxs[k].get()) kept_ = 0;
    if (kept_ == 0) content->removeChildren();
  }
  // Indices arrive in order without gaps, so at most one new row is needed per call.
  if (i >= boxs.size()) {
    auto r = std::make_shared<Row>();
    boxs.push_back(r);
    arm(*r, kind);
  }
  // Rows below kept_ are already children at this index. With 3 kept and 5 wanted, only rows 3 and
  // 4 are attached.
  if (i >= kept_) content->addChild(boxs[i]);
  auto& r = static_cast<Row&>(*boxs[i]);
  r.x = 0;
  r.y = static_cast<double>(i) * pitch;
  return r;
}

void PetBox::finish(size_t n) {
  // An empty refill never reaches place(), so the old rows are cleared here. Otherwise the surplus
  // goes from the end, leaving lower indices unmoved: 5 rows refilled with 3 lose index 4, then 3.
  if (n == 0) content->removeChildren();
  while (static_cast<size_t>(content->numChildren()) > n) content->removeChildAt(content->numChildren() - 1);
  shown_ = n;
  kept_ = 0;
}

void PetBox::arm(rt::DisplayObject& r, const char* kind) {
  // Each pooled row is armed once, when it is made; it belongs to this list.
  r.name = kind;
  // The lambda stores the kind pointer itself, so callers must pass text that outlives the row,
  // such as the fillers' literals.
  r.on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, &r, kind](rt::MouseEvent& e) { clickRow(r, kind, e); });
}

void PetBox::ceartPetListBox(long long max, const rt::Json& data, const rt::Json& take) {
  const rt::Json& pets = entries(data);
  const rt::Json& babys = rt::jget(rt::jget(SignedIn::record(), "info"), "babysInfo");
  auto pet = pets.begin();
  size_t n = static_cast<size_t>(rowsFor(max));
  for (size_t i = 0; i < n; ++i) {
    auto& r = place<PetInfoItem>(i, 120, "PetInfoItem");
    // Pets take the first nests in map order and the nests left over are shown empty; pets beyond
    // the row count are not shown.
    if (pet != pets.end()) {
      r.setPet(*pet, take, babys);
      ++pet;
    } else {
      r.setEmpty();
    }
  }
  finish(n);
}

void PetBox::ceartEggListBox(const rt::Json& data) {
  size_t i = 0;
  for (auto it = entries(data).begin(); it != entries(data).end(); ++it, ++i) {
    auto& r = place<PetEggItem>(i, 120, "PetEggItem");
    r.setEgg(it.key(), it.value());
  }
  finish(i);
}

void PetBox::ceartPetHatchListBox(long long max, const rt::Json& data) {
  size_t n = static_cast<size_t>(rowsFor(max));
  long long now = serverTime();
  for (size_t i = 0; i < n; ++i) {
    auto& r = place<PetEggHatchItem>(i, 120, "PetEggHatchItem");
    // Pool positions and their keys count from 1, so row 0 reads entry "1".
    r.setPool(static_cast<long long>(i) + 1, rt::jget(data, std::to_string(i + 1)), now);
  }
  finish(n);
}

void PetBox::ceartBookListBox(const rt::Json& data) {
  size_t i = 0;
  for (auto it = entries(data).begin(); it != entries(data).end(); ++it, ++i) {
    auto& r = place<PetBookItem>(i, 100, "PetBookItem");
    r.setBook(it.key(), it.value());
  }
  finish(i);
}

void PetBox::ceartItemListBox(const rt::Json& data) {
  size_t i = 0;
  for (auto it = entries(data).begin(); it != entries(data).end(); ++it, ++i) {
    auto& r = place<PetItem>(i, 110, "PetItem");
    r.setPetItem(it.key(), it.value());
  }
  finish(i);
}

void PetBox::startTimeDown() {
  if (!timer_) {
    timer_ = rt::Timer::create(1000);
    tickId_ = timer_->on<rt::Event>(rt::Event::TIMER, [this](rt::Event&) { tick(); });
  }
  // Rows are brought up to the stored clock before the timer restarts, so the first tick counts
  // from the corrected value.
  long long now = serverTime();
  for (size_t i = 0; i < shown_; ++i)
    if (auto* r = dynamic_cast<PetEggHatchItem*>(boxs[i].get())) r->resync(now);
  timer_->reset();
  timer_->start();
}

void PetBox::stopTimeDown() {
  if (timer_) timer_->stop();
}

void PetBox::tick() {
  for (size_t i = 0; i < shown_; ++i)
    if (auto* r = dynamic_cast<PetEggHatchItem*>(boxs[i].get())) r->tick();
}

void PetBox::clickRow(rt::DisplayObject& r, const char* kind, rt::MouseEvent& e) {
  // A release that ends a drag must not count as a tap.
  if (isTuo) return;
  auto* target = dynamic_cast<rt::DisplayObject*>(e.target);
  // The named control the tap fell on, below the row.
  auto within = [&](const rt::DisplayObject* control) {
    // Climbs from the tapped object towards the row, so a hit on a part nested inside the control
    // counts as well.
    for (auto* o = target; o && o != &r; o = o->parent())
      if (o == control) return true;
    return false;
  };
  std::string k = kind;
  rt::Json dataI, dataII;
  const char* type = GameEvent::CLICK_USE;
  if (k == "PetInfoItem") {
    auto& row = static_cast<PetInfoItem&>(r);
    if (!row.hasPet()) return;
    dataI = row.obj;
    // The frame tells the receiver which state the control showed when tapped; elsewhere on the
    // nest dataII stays null.
    if (within(row.upDown())) dataII = row.upDown()->currentFrame();
    else type = GameEvent::CLICK_THIS;
  } else if (k == "PetEggItem") {
    auto& row = static_cast<PetEggItem&>(r);
    if (!within(row.doButton())) return;
    dataI = row.obj;
  } else if (k == "PetEggHatchItem") {
    auto& row = static_cast<PetEggHatchItem&>(r);
    if (!row.filled() || !within(row.doControl())) return;
    dataI = row.obj;
    dataII = row.doControl()->currentFrame();
  } else if (k == "PetBookItem") {
    dataI = static_cast<PetBookItem&>(r).obj;
  } else {
    auto& row = static_cast<PetItem&>(r);
    if (!within(row.doButton())) return;
    dataI = row.obj;
  }
  ScreenKit::clickSound();
  GameEvent ev(type, kind, dataI, dataII);
  dispatchEvent(ev);
}
