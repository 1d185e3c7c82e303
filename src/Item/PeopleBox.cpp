/*
 * Lays out seat rows through one shared path: both list builders clear the content, place and fill
 * rows by index, record how many are shown and finish with reY. Taps on a row's button leave as an
 * event carrying that row's own record.
 */
#include "Item/PeopleBox.h"

#include <string>

#include "Item/PeopleItem.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"

namespace {

// Must match the rank PeopleItem tests for, or a cleared seat would show the applicant's button.
constexpr long long kMasterRank = 6;

}  // namespace

PeopleBox::PeopleBox() : Box(kWidth, kHeight) { name = "PeopleBox"; }

PeopleItem* PeopleBox::row(size_t i) const {
  return i < boxs.size() ? static_cast<PeopleItem*>(boxs[i].get()) : nullptr;
}

PeopleItem& PeopleBox::place(size_t i) {
  PeopleItem& r = pooled<PeopleItem>(i, [this](PeopleItem& r) {
    r.on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, &r](rt::MouseEvent& e) { clickRow(r, e); });
  });
  r.x = 0;
  r.y = static_cast<double>(i) * kPitch;
  return r;
}

void PeopleBox::ceartBox5(const std::string& seatName, const rt::Json& holders, long long cost) {
  content->removeChildren();
  size_t i = 0;
  if (holders.is_structured())
    for (const rt::Json& h : holders) {
      // Positions here start at 1, while master seats are numbered from 0.
      place(i).setThing5(seatName, h, static_cast<long long>(i) + 1, cost);
      ++i;
    }
  shown_ = i;
  reY();
}

void PeopleBox::ceartBox10(long long viewerRank, const rt::Json& holders) {
  content->removeChildren();
  for (int seat = 0; seat < kMasterSeats; ++seat) {
    // A list is read by index, an object by the seat number as text, "0" to "9".
    const rt::Json& h = holders.is_array() ? rt::jat(holders, seat) : rt::jget(holders, std::to_string(seat));
    place(static_cast<size_t>(seat)).setThing10(viewerRank, seat, h);
  }
  shown_ = kMasterSeats;
  reY();
}

void PeopleBox::delPeople(long long seat) {
  // The size test also ensures that row() cannot return nullptr below.
  if (seat < 0 || seat >= kMasterSeats || static_cast<size_t>(seat) >= boxs.size()) return;
  row(static_cast<size_t>(seat))->setThing10(kMasterRank, seat, rt::Json::object());
}

void PeopleBox::clickRow(PeopleItem& r, rt::MouseEvent& e) {
  if (isTuo) return;
  ScreenKit::clickSound();
  if (dynamic_cast<rt::DisplayObject*>(e.target) != r.button()) return;
  GameEvent ev(GameEvent::CLICK_THIS, r.obj, r.frame());
  dispatchEvent(ev);
}
