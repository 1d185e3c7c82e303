/*
 * Shows one worker record, building the state line from the status word followed by the names of
 * the things found.
 */
#include "Item/MineItem.h"

#include "platform/Fields.h"
#include "utils/GameGlobals.h"

namespace {
constexpr long long kHeld = 1;  // caught while escaping, waiting for the owner
const char* const kStates[] = {"挖矿中", "监禁", "已逃跑", "已处置"};
}  // namespace

MineItem::MineItem() {
  attachArt("Item.MineItem");
  nv_mc_ = rt::child<rt::MovieClip>(art(), "nv_mc");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  type_txt_ = rt::child<rt::TextField>(art(), "type_txt");
  use_bt_ = rt::child<rt::DisplayObject>(art(), "use_bt");
}

void MineItem::setThing(const rt::Json& data) {
  obj = data;
  name_txt_->setText(rt::jstr(data, "name"));
  nv_mc_->gotoAndStop(rt::jint(data, "sex") == 2 ? 2 : 1);
  const long long status = rt::jint(data, "status");
  // The range check keeps the status inside the four-entry table; any other status leaves the word
  // empty.
  std::string state = status >= 0 && status <= 3 ? kStates[status] : "";
  // Each thing's id comes from its key, not its value. Status 1 with one thing named X reads
  // "监禁[X]".
  const rt::Json& items = rt::jget(data, "item");
  if (items.is_object())
    for (auto it = items.begin(); it != items.end(); ++it)
      state += "[" + rt::jstr(GameGlobals::getThingInfo(rt::Json(rt::fieldInt(it.key(), ":", 1))), "name") + "]";
  type_txt_->setText(state);
  use_bt_->visible = status == kHeld;
}
