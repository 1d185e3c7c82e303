/*
 * Fills one row in one of four ways chosen by category, and sets the `type` by which
 * ThingBox::clickRow later picks the event. Books and plain items take name and text from a config
 * row, while fruits and seeds build theirs from the herb table.
 */
#include "Item/Thing.h"

#include "gdata/BagCategory.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {
// Ids count from 1 and the table from 0, so id 3 reads entry 2.
const Json& herb(const Json& id) { return rt::jat(GameGlobals::garden_drug, rt::jint(id) - 1); }
}  // namespace

void Thing::setThing(const Json& entry, int category) {
  const Json& id = rt::jget(entry, "id");
  auto& use = part("use_bt");
  rt::TextField& useTxt = text("use_bt/use_txt");
  if (category == BagCategory::kMeridiansBooks) {
    type = "MeridiansBook";
    obj = thing_row::configRow("meridians_book", id);
    // Each branch sets the button's visibility, since a refilled row keeps the state of its last
    // entry.
    use.visible = false;
    icon("T_book", 76, 80, 12);
    text("name_txt").setText(rt::jstr(obj, "name"));
    text("show_txt").setText(rt::jstr(obj, "desc"));
  } else if (category == BagCategory::kFruits) {
    type = "fruit";
    // A new object, so nothing of an earlier entry's record stays behind.
    obj = Json::object();
    useTxt.setText("出售");
    use.visible = true;
    icon("T_YaoCai", 100, 83);
    text("name_txt").setText(rt::jstr(herb(id), "name") + "果实");
    text("show_txt").setText(rt::jstr(herb(id), "desc") + "，每500颗果实可炼制成一颗丹药");
  } else if (category == BagCategory::kSeeds) {
    type = "seed";
    obj = {{"lv", rt::jint(entry, "lv")}};
    use.visible = false;
    icon("T_ZhongZi", 100, 83);
    text("name_txt").setText(rt::jstr(herb(id), "name") + "种子[" + GameGlobals::word(GameGlobals::seedTypes, rt::jget(entry, "lv")) + "]");
    text("show_txt").setText("可用于合成更高级或新品种的种子");
  } else {
    type = "Thing";
    obj = thing_row::configRow("", id);
    useTxt.setText("使用");
    use.visible = rt::jint(obj, "isuse") == 1;
    icon("T_" + rt::jstr(id), 100, 83);
    text("name_txt").setText(rt::jstr(obj, "name"));
    text("show_txt").setText(rt::jstr(obj, "desc"));
  }
  takeCount(entry);
}
