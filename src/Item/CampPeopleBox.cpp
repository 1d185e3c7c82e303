/*
 * Rebuilds the list from shared data and ticks the rows shown. `myboxs` holds plain pointers into
 * the pool `boxs`, which owns the rows, so clear can drop them without destroying a row.
 */
#include "Item/CampPeopleBox.h"

#include "gevent/GameEvent.h"
#include "utils/GameSound.h"

CampPeopleBox::CampPeopleBox(double w, double h) : Box(w, h) { name = "CampPeopleBox"; }

void CampPeopleBox::ceartPeopleBox(std::shared_ptr<rt::Json> list, bool hideMyCamp, const std::string& myCamp) {
  reY();
  clear();
  if (!list || !list->is_array()) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const rt::Json& e = (*list)[i];
    if (!e.is_object()) continue;
    if (hideMyCamp && rt::jstr(e, "camp") == myCamp) continue;
    auto& row = pooled<CampPeopleItem>(i, [this](CampPeopleItem& row) {
      row.pkButton().on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, &row](rt::MouseEvent&) { clickAttack(row); });
    });
    row.x = 0;
    // Placed by the count of rows shown, not by `i`, so that left-out entries leave no gap: with
    // entry 1 hidden, entries 0 and 2 stand at 0 and 50.
    row.y = static_cast<double>(myboxs.size()) * kRowSpace;
    row.setEntry(list, i, myCamp);
    myboxs.push_back(&row);
  }
}

void CampPeopleBox::updatePeople() {
  for (CampPeopleItem* row : myboxs) row->update(false);
}

void CampPeopleBox::clear() {
  content->removeChildren();
  myboxs.clear();
}

void CampPeopleBox::clickAttack(CampPeopleItem& row) {
  // Drops the click that ends a drag, and clicks on a button that is cooling down or of the same
  // camp.
  if (isTuo || row.pkButton().currentFrame() != CampPeopleItem::kAttack) return;
  GameSound::playOnceSound("sound_dj1", 0.5);
  GameEvent e(GameEvent::CLICK_THIS, row.uidkBaby());
  dispatchEvent(e);
}
