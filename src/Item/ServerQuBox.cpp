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
    if (i >= boxs.size()) boxs.push_back(std::make_shared<ServerQuItem>());
    ServerQuItem& r = *row(i);
    content->addChild(boxs[i]);
    r.y = static_cast<double>(i) * kRowSpace;
    r.setServer(areas[i], static_cast<int>(i), i == 0);
    if (armed_.insert(&r).second) {
      // Pooled rows belong to this box: the listener never outlives it.
      r.on<rt::MouseEvent>(rt::MouseEvent::MOUSE_UP, [this, &r](rt::MouseEvent&) { clickRow(r); });
    }
  }
  shown_ = areas.size();
  selected_ = 0;
  content->y = 0;
}

void ServerQuBox::clickRow(ServerQuItem& r) {
  if (r.index() == selected_) return;
  if (auto* before = row(static_cast<size_t>(selected_))) before->setSelect(false);
  r.setSelect(true);
  selected_ = r.index();
  GameEvent e(GameEvent::CLICK_THIS, selected_);
  dispatchEvent(e);
}
