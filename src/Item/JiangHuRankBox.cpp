/*
 * Fills a ranking list from server entries, reusing rows instead of making new ones. The rows stay
 * in boxs between calls, and only those needed are put back into content.
 */
#include "Item/JiangHuRankBox.h"

#include "Item/JiangHuRankItem.h"
#include "core/HttpQQ.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"

JiangHuRankBox::JiangHuRankBox() : Box(kWidth, kHeight) { name = "JiangHuRankBox"; }

JiangHuRankItem* JiangHuRankBox::row(size_t i) const {
  // An index from shownCount() upward can still return a pooled row that is not on show.
  return i < boxs.size() ? static_cast<JiangHuRankItem*>(boxs[i].get()) : nullptr;
}

void JiangHuRankBox::ceartEquipRank(const rt::Json& entries, bool onlyMine, const std::string& kind) {
  const rt::Json& list = rt::jarr(entries);
  const bool pets = kind == "pet";
  content->removeChildren();
  size_t n = 0;
  for (const rt::Json& entry : list) {
    // A skipped entry does not advance n: if entries 4 and 9 are the player's, they take rows 0
    // and 1, at y 0 and 59.25.
    if (onlyMine && rt::jstr(entry, "uid") != HttpQQ::uid) continue;
    if (n >= boxs.size()) {
      auto made = std::make_shared<JiangHuRankItem>();
      JiangHuRankItem* r = made.get();
      // Pooled rows belong to this list: the listener never outlives it.
      r->on<rt::MouseEvent>(rt::MouseEvent::CLICK, [this, r](rt::MouseEvent&) { clickRow(*r); });
      boxs.push_back(made);
    }
    JiangHuRankItem& r = *row(n);
    content->addChild(boxs[n]);
    r.y = static_cast<double>(n) * kPitch;
    const bool striped = n % 2 == 1;
    if (pets) r.setPet(entry, striped);
    else r.setEquip(entry, striped);
    ++n;
  }
  shown_ = n;
  reY();
}

void JiangHuRankBox::clickRow(JiangHuRankItem& r) {
  if (isTuo) return;
  ScreenKit::clickSound();
  GameEvent ev(GameEvent::CLICK_THIS, r.obj, r.thing);
  dispatchEvent(ev);
}
