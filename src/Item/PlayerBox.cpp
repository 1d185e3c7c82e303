#include "Item/PlayerBox.h"

#include "gevent/GameEvent.h"
#include "utils/GameSound.h"
#include "utils/HangStatics.h"

rt::Json PlayerBox::entries(const rt::Json& uids, const std::string& ownKey) {
  rt::Json front = rt::Json::array(), back = rt::Json::array();
  for (const auto& [key, v] : rt::jobj(uids).items()) {
    if (key == ownKey) continue;
    rt::Json e = {{"uid", key},
                  {"sex", rt::jget(v, "sex")},
                  {"hatred", rt::jget(v, "hatred")},
                  {"name", rt::jstr(v, "name")},
                  {"room_id", rt::jget(v, "room_id")}};
    // The child's own room first, the others after, each in the order sent.
    if (rt::jint(v, "room_id") == HangStatics::ROOMID) {
      front.push_back(std::move(e));
    } else {
      back.push_back(std::move(e));
    }
  }
  for (auto& e : back) front.push_back(std::move(e));
  return front;
}

PlayerItem* PlayerBox::row(size_t i) const { return i < boxs.size() ? static_cast<PlayerItem*>(boxs[i].get()) : nullptr; }

void PlayerBox::ceartPlayerBox(const rt::Json& uids, const std::string& ownKey) {
  const rt::Json list = entries(uids, ownKey);
  // Every heartbeat fills the list again: the rows of the last fill stay in place while the
  // content holds just them, in order; only the surplus goes and only new rows come.
  size_t kept = 0;
  if (static_cast<size_t>(content->numChildren()) == shown_ && shown_ <= boxs.size())
    while (kept < shown_ && content->getChildAt(static_cast<int>(kept)) == boxs[kept].get()) ++kept;
  if (kept < shown_) kept = 0;
  if (kept == 0) content->removeChildren();
  while (kept > list.size()) content->removeChildAt(static_cast<int>(--kept));
  for (size_t i = 0; i < list.size(); ++i) {
    if (i >= boxs.size()) {
      auto r = std::make_shared<PlayerItem>();
      PlayerItem* p = r.get();
      // Pooled with the list, so its listener never outlives it.
      r->pk_bt()->on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, p](rt::MouseEvent&) { clickPk(*p); });
      boxs.push_back(r);
    }
    PlayerItem& r = *row(i);
    if (i >= kept) content->addChild(boxs[i]);
    r.y = static_cast<double>(i) * kRowSpace;
    r.setThing(list[i]);
  }
  shown_ = list.size();
  content->y = 0;
}

void PlayerBox::clear() {
  content->removeChildren();
  shown_ = 0;
}

void PlayerBox::clickPk(PlayerItem& r) {
  if (isTuo) return;
  GameSound::playOnceSound("sound_dj1", 0.5);
  GameEvent ev(GameEvent::CLICK_THIS, r.obj);
  dispatchEvent(ev);
}
