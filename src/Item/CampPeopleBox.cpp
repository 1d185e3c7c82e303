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
    while (boxs.size() <= i) boxs.push_back(std::make_shared<CampPeopleItem>());
    auto& row = static_cast<CampPeopleItem&>(*boxs[i]);
    row.x = 0;
    row.y = static_cast<double>(myboxs.size()) * kRowSpace;
    content->addChild(boxs[i]);
    row.setEntry(list, i, myCamp);
    if (armed_.insert(&row).second) {
      // A pooled row belongs to this box, so its listener never outlives it.
      row.pkButton().on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, &row](rt::MouseEvent&) { clickAttack(row); });
    }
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
  if (isTuo || row.pkButton().currentFrame() != CampPeopleItem::kAttack) return;
  GameSound::playOnceSound("sound_dj1", 0.5);
  GameEvent e(GameEvent::CLICK_THIS, row.uidkBaby());
  dispatchEvent(e);
}
