/*
 * Fills the two sect lists through one shared template: each fill empties the display, takes one
 * pooled row per entry and sends row clicks to a single handler, which filters them before
 * dispatching. Standings come in a second step and are matched to rows by id, so the rows have to
 * be filled first.
 */
#include "Item/SectBox.h"

#include "Item/SectItem.h"
#include "Item/SectMyItem.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"

template <class Row>
void SectRowsBox<Row>::ceartMapBox(const rt::Json& entries) {
  const rt::Json& list = rt::jarr(entries);
  content->removeChildren();
  for (size_t i = 0; i < list.size(); ++i) {
    Row& r = pooled<Row>(i, [this](Row& r) {
      r.template on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, &r](rt::MouseEvent& e) { clickRow(r, e); });
    });
    r.x = 0;
    r.y = static_cast<double>(i) * kPitch;
    r.setThing(list[i]);
  }
  // The pool is not shortened here after a longer fill, so the number of rows in use is kept apart
  // from its size.
  shown_ = list.size();
  reY();
}

template <class Row>
void SectRowsBox<Row>::setNoJoin(bool shown) {
  // Runs over the whole pool, so pooled rows not on show get the setting too.
  for (auto& r : boxs) static_cast<Row*>(r.get())->setJoin(shown);
}

template <class Row>
void SectRowsBox<Row>::clickRow(Row& r, rt::MouseEvent& e) {
  if (isTuo) return;
  const bool join = dynamic_cast<rt::DisplayObject*>(e.target) == r.joinButton();
  if (join || anyTapSounds_) ScreenKit::clickSound();
  if (!join) return;
  GameEvent ev(GameEvent::CLICK_THIS, r.obj);
  dispatchEvent(ev);
}

// The member bodies live in this .cpp, so a new row type needs its own line here to link.
template class SectRowsBox<SectItem>;
template class SectRowsBox<SectMyItem>;

void SectBox::setInfo(const rt::Json& standings) {
  for (const rt::Json& s : rt::jarr(standings)) {
    for (size_t i = 0; i < shownCount(); ++i)
      if (rt::looseEquals(rt::jget(row(i)->obj, "id"), rt::jget(s, "id"))) row(i)->setInfo(s);
  }
}
