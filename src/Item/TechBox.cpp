/*
 * Refills a pool of master rows and passes their two events on under the type they came with.
 * `shown_` is both the count so far and the next pool index, so it grows only once a row is filled
 * and added.
 */
#include "Item/TechBox.h"

#include "Item/TechItem.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"

void TechBox::ceartTechList(const rt::Json& rows) {
  content->removeChildren();
  shown_ = 0;
  for (const rt::Json& master : rt::jarr(rows)) {
    // A skipped entry takes no place: if the second of three is no object, the third lands at y
    // 95.
    if (!master.is_object()) continue;
    if (shown_ >= boxs.size()) {
      auto item = std::make_shared<TechItem>();
      for (const char* type : {GameEvent::CLICK_THIS, GameEvent::SELECK_THING}) {
        item->on<GameEvent>(type, [this](GameEvent& e) {
          if (isTuo) return;
          ScreenKit::clickSound();
          dispatchEvent(GameEvent(e.type, e.data, e.dataI, e.dataII));
        });
      }
      boxs.push_back(item);
    }
    auto& item = static_cast<TechItem&>(*boxs[shown_]);
    item.name = "row" + std::to_string(shown_);
    item.x = 0;
    item.y = kPitch * static_cast<double>(shown_);
    item.setThing(master);
    content->addChild(boxs[shown_]);
    ++shown_;
  }
}

TechItem* TechBox::row(size_t i) const { return i < shown_ ? static_cast<TechItem*>(boxs[i].get()) : nullptr; }
