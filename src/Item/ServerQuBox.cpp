/*
 * Builds the area tabs with the first one highlighted, and tracks the highlighted index so that a
 * tap touches just two tabs. A fill dispatches nothing, so the caller has to show the first area
 * itself.
 */
#include "Item/ServerQuBox.h"

#include "Item/ServerQuItem.h"
#include "gevent/GameEvent.h"

ServerQuBox::ServerQuBox() : Box(kWidth, kHeight) { name = "ServerQuBox"; }

ServerQuItem* ServerQuBox::row(size_t i) const {
  return i < boxs.size() ? static_cast<ServerQuItem*>(boxs[i].get()) : nullptr;
}

void ServerQuBox::ceartServer(const std::vector<long long>& areas) {
  content->removeChildren();
  for (size_t i = 0; i < areas.size(); ++i) {
    ServerQuItem& r = pooled<ServerQuItem>(i, [this](ServerQuItem& r) {
      r.on<rt::MouseEvent>(rt::MouseEvent::MOUSE_UP, [this, &r](rt::MouseEvent&) { clickRow(r); });
    });
    r.y = static_cast<double>(i) * kRowSpace;
    r.setServer(areas[i], static_cast<int>(i), i == 0);
  }
  shown_ = areas.size();
  // Has to agree with the `i == 0` highlight given above.
  selected_ = 0;
  content->y = 0;
}

void ServerQuBox::clickRow(ServerQuItem& r) {
  if (r.index() == selected_) return;
  // Clears the old tab while `selected_` still names it; `row` gives null for an index outside the
  // pool.
  if (auto* before = row(static_cast<size_t>(selected_))) before->setSelect(false);
  r.setSelect(true);
  selected_ = r.index();
  GameEvent e(GameEvent::CLICK_THIS, selected_);
  dispatchEvent(e);
}
