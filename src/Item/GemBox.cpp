/*
 * Rebuilds the gem rows from scratch on each call and turns a tap on a row into one of two events.
 */
#include "Item/GemBox.h"

#include "gevent/GameEvent.h"

void GemBox::ceartGemList(const std::vector<rt::Json>& ary, int) {
  content->removeChildren();
  rows_.clear();
  for (size_t i = 0; i < ary.size(); ++i) {
    auto r = std::make_shared<ThingFragment>();
    r->name = "row" + std::to_string(i);
    r->y = 130 * static_cast<double>(i);
    r->setThing(ary[i], -1);
    // The listener captures a plain pointer, because a shared one would make the row keep itself
    // alive.
    ThingFragment* raw = r.get();
    r->on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, raw](rt::MouseEvent& e) { clickRow(*raw, e); });
    content->addChild(r);
    rows_.push_back(r);
  }
}

void GemBox::clickRow(ThingFragment& r, rt::MouseEvent& e) {
  if (isTuo) return;
  bool compose = false;
  // The target may be a part inside the button, so the search climbs its parents up to the row.
  for (auto* o = dynamic_cast<rt::DisplayObject*>(e.target); o && o != &r; o = o->parent())
    if (o->name == "compose_bt") compose = true;
  dispatchEvent(GameEvent(compose ? GameEvent::CLICK_USE : GameEvent::CLICK_THIS, r.obj, r._id));
}
