/*
 * Lists one area's servers from pooled rows, then sets the scroll position from the finished
 * height. Taps dispatch the id that the row read when it was filled.
 */
#include "Item/ServerFuBox.h"

#include "Item/ServerFuItem.h"
#include "gevent/GameEvent.h"

ServerFuBox::ServerFuBox() : Box(kWidth, kHeight) { name = "ServerFuBox"; }

ServerFuItem* ServerFuBox::row(size_t i) const {
  return i < boxs.size() ? static_cast<ServerFuItem*>(boxs[i].get()) : nullptr;
}

void ServerFuBox::ceartServer(const rt::Json& rows) {
  content->removeChildren();
  const rt::Json& list = rt::jarr(rows);
  for (size_t i = 0; i < list.size(); ++i) {
    ServerFuItem& r = pooled<ServerFuItem>(i, [this](ServerFuItem& r) {
      r.on<rt::MouseEvent>(rt::MouseEvent::MOUSE_UP, [this, &r](rt::MouseEvent&) { clickRow(r); });
    });
    r.y = static_cast<double>(i) * kRowSpace;
    r.setServer(list[i]);
  }
  shown_ = list.size();
  // Measured after the rows are placed, since the height depends on them.
  const double total = content->height();
  // With a mask of 408, a content height of 600 gives y -192, which puts the last row at the
  // bottom edge; shorter content stays at 0.
  content->y = total > mask_height ? mask_height - total : 0;
}

void ServerFuBox::clickRow(ServerFuItem& r) {
  GameEvent e(GameEvent::CLICK_THIS, r.id());
  dispatchEvent(e);
}
