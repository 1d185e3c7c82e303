/*
 * Fills the list with one pooled row per entry and turns row taps into events for the owner. The
 * constructor's category settles the row class for the life of the list, while the `type` given to
 * ceartThingBox tells the rows how to read their entries, so the two have to match. `shown_` holds
 * the rows of the last fill, and the filter methods lay those out again without refilling them.
 * clickRow goes by the type each row carries.
 */
#include "Item/ThingBox.h"

#include "Item/Thing.h"
#include "Item/ThingBook.h"
#include "Item/ThingEquip.h"
#include "Item/ThingEquipFragment.h"
#include "Item/ThingFragment.h"
#include "Item/ThingSoul.h"
#include "Item/ThingTreasure.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"
#include "gdata/BagCategory.h"

using rt::Json;
namespace BC = BagCategory;

ThingBox::ThingBox(int category) : Box(500, 610), category_(category) { name = "box" + std::to_string(category); }

std::string ThingBox::rowClass(int category) {
  switch (category) {
    case BC::kEquipFragments: return "ThingEquipFragment";
    case BC::kMaterials:
    case BC::kInnerFragments:
    case BC::kMeridiansFragments: return "ThingFragment";
    // Both share one class, and ThingEquip::setThing tells them apart by the category it is given.
    case BC::kEquipment:
    case BC::kAmulets: return "ThingEquip";
    case BC::kInnerBooks: return "ThingBook";
    case BC::kTreasures: return "ThingTreasure";
    case BC::kSouls: return "ThingSoul";
    default: return "Thing";
  }
}

std::shared_ptr<ThingRow> ThingBox::makeRow() const {
  std::string c = rowClass(category_);
  if (c == "ThingEquipFragment") return std::make_shared<ThingEquipFragment>();
  if (c == "ThingFragment") return std::make_shared<ThingFragment>();
  if (c == "ThingEquip") return std::make_shared<ThingEquip>();
  if (c == "ThingBook") return std::make_shared<ThingBook>();
  if (c == "ThingTreasure") return std::make_shared<ThingTreasure>();
  if (c == "ThingSoul") return std::make_shared<ThingSoul>();
  return std::make_shared<Thing>();
}

// The bound is the pool, not the last fill, so a row left from an earlier, longer fill can be
// returned. The cast relies on `boxs` holding only what makeRow returned.
ThingRow* ThingBox::row(size_t i) const { return i < boxs.size() ? static_cast<ThingRow*>(boxs[i].get()) : nullptr; }

void ThingBox::ceartThingBox(const std::vector<Json>& ary, int type, bool isSuanXin) {
  shown_.clear();
  content->removeChildren();
  for (size_t i = 0; i < ary.size(); ++i) {
    if (i >= boxs.size()) {
      auto r = makeRow();
      r->name = "row" + std::to_string(i);
      // The listener captures a plain pointer; a shared one would make the row own itself through
      // its own listener and never be freed.
      ThingRow* raw = r.get();
      // The row belongs to this list's pool, so its listener never outlives the list.
      r->on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, raw](rt::MouseEvent& e) { clickRow(*raw, e); });
      boxs.push_back(r);
    }
    ThingRow& r = *row(i);
    content->addChild(boxs[i]);
    r.x = 0;
    r.y = kRowPitch * static_cast<double>(i);
    r.setThing(ary[i], type);
    // These plain pointers stay good because the pool keeps its rows when a later fill is shorter.
    shown_.push_back(&r);
  }
  // Without the flag the scroll position is left alone, so a refill can keep the reader's place.
  if (isSuanXin) reY();
}

void ThingBox::layOut(const std::vector<ThingRow*>& rows, double pitch) {
  reY();
  content->removeChildren();
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->y = pitch * static_cast<double>(i);
    // addChild needs a shared pointer, and shared_from_this joins the pool's ownership; a new
    // shared_ptr made from the raw pointer would free the row a second time.
    content->addChild(std::static_pointer_cast<rt::DisplayObject>(rows[i]->shared_from_this()));
  }
}

void ThingBox::showOnlyType(int type) {
  std::vector<ThingRow*> kept;
  std::string slot = std::to_string(type);
  for (ThingRow* r : shown_) {
    std::string tpl = rt::jstr(rt::jget(r->myObj, "tpl_eid"));
    // Type 3 keeps a template id such as "13001". The length test guards ids with no second
    // character, and a type of 10 or more matches nothing, since one character is compared.
    if (tpl.size() >= 2 && tpl.substr(1, 1) == slot) kept.push_back(r);
  }
  layOut(kept, kFilteredPitch);
}

// The filter leaves `shown_` whole, so all rows of the last fill can come back, though at 130
// apart instead of the 120 used by the fill.
void ThingBox::showAllType() { layOut(shown_, kFilteredPitch); }

void ThingBox::openXuan(const Json& id) {
  // The null test keeps a null id from being compared with rows that have no id of their own. The
  // whole pool is walked, so rows not on show lose an old highlight too.
  for (size_t i = 0; i < boxs.size(); ++i) row(i)->showXuan(!id.is_null() && rt::looseEquals(rt::jget(row(i)->obj, "id"), id));
}

void ThingBox::closeXuan() {
  for (size_t i = 0; i < boxs.size(); ++i) row(i)->showXuan(false);
}

namespace {
// The name of the row's button that was touched ("" for the rest of the row).
std::string touchedButton(rt::MouseEvent& e, const ThingRow& row) {
  // Climbs from the innermost touched child and stops at the row, whose own name is not tested. A
  // touch on the label `use_txt` counts as one on `use_bt`.
  for (auto* o = dynamic_cast<rt::DisplayObject*>(e.target); o && o != &row; o = o->parent()) {
    const std::string& n = o->name;
    if (n == "use_bt" || n == "use_txt" || n == "compose_bt" || n == "crystal_bt") return n == "use_txt" ? "use_bt" : n;
  }
  return "";
}
}  // namespace

void ThingBox::clickRow(ThingRow& r, rt::MouseEvent& e) {
  // Tested before the sound, so the end of a drag is silent as well as without event.
  if (isTuo) return;
  ScreenKit::clickSound();
  std::string bt = touchedButton(e, r);
  const std::string& t = r.type;
  // A touch beside both buttons has already played the click sound but sends no event.
  if (t == "ThingCrystalt" || t == "InnerFragment" || t == "MeridiansFragment" || t == "ThingEquipFragment") {
    if (bt == "compose_bt") dispatchEvent(GameEvent(GameEvent::COMPOSE_THIS, r.obj, t));
    else if (bt == "crystal_bt") dispatchEvent(GameEvent(GameEvent::COMPOSE_EQUIP_CRYSTAL, r.obj, t));
  } else if (t == "ThingTreasure" || t == "ThingEquip" || t == "Amulet") {
    dispatchEvent(GameEvent(GameEvent::CLICK_EQUIP, r.obj, r.myObj, t));
  } else if (t == "MeridiansBook") {
    dispatchEvent(GameEvent(GameEvent::SELECT_BOOK, r.obj));
  } else if (t == "ThingBook") {
    if (bt == "use_bt") dispatchEvent(GameEvent(GameEvent::CLICK_STUDY, rt::jget(r.obj, "id")));
    else dispatchEvent(GameEvent(GameEvent::SELECT_BOOK, r.obj));
  } else {
    dispatchEvent(GameEvent(bt == "use_bt" ? GameEvent::CLICK_USE : GameEvent::CLICK_THIS, r.obj, t));
  }
}
