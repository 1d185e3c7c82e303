/*
 * Shows the servers with the current stake marked, and while open lets a tap move the mark before
 * the id is dispatched. The mark moves at once, without waiting for an answer from the listener.
 */
#include "Item/ServerGuessBox.h"

#include "Item/ServerGuessItem.h"
#include "gevent/GameEvent.h"

ServerGuessBox::ServerGuessBox() : Box(kWidth, kHeight) { name = "ServerGuessBox"; }

ServerGuessItem* ServerGuessBox::row(size_t i) const {
  return i < boxs.size() ? static_cast<ServerGuessItem*>(boxs[i].get()) : nullptr;
}

void ServerGuessBox::ceartBox(const rt::Json& servers, long long stake, bool open) {
  const rt::Json& list = rt::jarr(servers);
  content->removeChildren();
  for (size_t i = 0; i < list.size(); ++i) {
    ServerGuessItem& r = pooled<ServerGuessItem>(i, [this](ServerGuessItem& r) {
      r.on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, &r](rt::MouseEvent&) { clickRow(r); });
    });
    r.y = static_cast<double>(i) * kRowSpace;
    r.setThing(list[i]);
    // A stake of 0 means none is chosen, so it marks no row, not even one whose id is 0.
    r.setSelect(stake != 0 && r.id() == stake);
  }
  shown_ = list.size();
  open_ = open;
  content->y = 0;
}

void ServerGuessBox::clickRow(ServerGuessItem& r) {
  if (isTuo || !open_) return;
  // Comparing addresses clears the old mark and sets the new one in a single pass.
  for (size_t i = 0; i < shown_; ++i) row(i)->setSelect(row(i) == &r);
  GameEvent e(GameEvent::CLICK_THIS, r.id());
  dispatchEvent(e);
}
