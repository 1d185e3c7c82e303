/*
 * Lays a combo's list of ids out over five fixed slots, looking up each art for its name, tier and
 * type.
 */
#include "Item/LianZhaoItem.h"

#include <algorithm>

#include "utils/GameGlobals.h"

LianZhaoItem::LianZhaoItem() {
  rt::MovieClip& art = attachArt("Item.LianZhaoItem");
  for (int i = 0; i < kSlots; ++i) slots_[static_cast<size_t>(i)] = rt::child<rt::DisplayObject>(&art, "wg_" + std::to_string(i + 1));
}

void LianZhaoItem::setThing(const rt::Json& combo) {
  ListRow::setThing(combo);
  const rt::Json& ids = rt::jarr(combo);
  // The loop runs over the slots, not the ids, so leftover slots are hidden and ids past the fifth
  // are ignored.
  for (size_t i = 0; i < slots_.size(); ++i) {
    rt::DisplayObject* slot = slots_[i];
    auto* type = rt::child<rt::MovieClip>(slot, "type_mc");
    slot->visible = i < ids.size();
    if (!slot->visible) {
      type->gotoAndStop(1);
      continue;
    }
    const rt::Json& art = GameGlobals::getWuGongInfo(ids[i]);
    rt::child<rt::TextField>(slot, "name_txt")->setText(rt::jstr(art, "name"));
    rt::child<rt::TextField>(slot, "lv_txt")->setText(GameGlobals::returnDX(rt::jget(art, "lv")) + "阶");
    // Keeps the frame within 1 to 5: type 0 shows frame 1 and type 9 shows frame 5.
    type->gotoAndStop(static_cast<int>(std::clamp<long long>(rt::jint(art, "type"), 1, 5)));
  }
}
