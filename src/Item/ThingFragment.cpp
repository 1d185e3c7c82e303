/*
 * Fills one row in one of four ways chosen by category, and sets `type` to match so that later
 * handling can tell the rows apart. Three categories copy a configuration row into `obj`; any
 * other value, including the gem bag's -1, goes to fillGem. Each way sets the combine button
 * itself, so a refilled row keeps nothing of its former state.
 */
#include "Item/ThingFragment.h"

#include "gdata/BagCategory.h"
#include "utils/GameGlobals.h"

using rt::Json;

void ThingFragment::setThing(const Json& entry, int category) {
  _id = rt::jget(entry, "id");
  auto& compose = part("compose_bt");
  if (category == BagCategory::kMaterials) {
    type = "ThingCrystalt";
    obj = thing_row::configRow("", _id);
    icon("T_" + rt::jstr(_id), 0, 0, 0, 8);
    compose.visible = rt::jint(obj, "iscompose") == 1;
    text("name_txt").setText(rt::jstr(obj, "name"));
    text("show_txt").setText(rt::jstr(obj, "desc"));
  } else if (category == BagCategory::kInnerFragments) {
    type = "InnerFragment";
    obj = thing_row::configRow("inner_skill_fragment", _id);
    icon("T_1300", 100, 83);
    compose.visible = true;
    text("name_txt").setText(rt::jstr(obj, "name"));
    text("show_txt").setText(rt::jstr(obj, "desc"));
  } else if (category == BagCategory::kMeridiansFragments) {
    type = "MeridiansFragment";
    obj = thing_row::configRow("meridians_book", _id);
    icon("T_1300", 100, 83);
    compose.visible = true;
    text("name_txt").setText(rt::jstr(obj, "fragment_name"));
    text("show_txt").setText(rt::jstr(obj, "desc_fragment"));
  } else {
    fillGem(entry);
  }
  // Runs last because each branch above replaces `obj`, which would drop the count. A gem's `obj`
  // gets no `id`.
  takeCount(entry, type != "gem");
}

void ThingFragment::fillGem(const Json& entry) {
  type = "gem";
  // The row is found by level alone; the gem's own id only picks the picture and the words.
  const Json& row = GameGlobals::getObjByConf("gem_list", "lv", rt::jget(entry, "lv"));
  obj = Json::object();
  for (const char* k : {"up_num", "up_coin", "add_attr", "add_effect"}) obj[k] = rt::jget(row, k);
  obj["lv"] = rt::jint(entry, "lv");
  icon("T_B00" + rt::jstr(_id), 100, 83);
  part("compose_bt").visible = true;
  text("name_txt").setText(GameGlobals::word(GameGlobals::gemTxts, _id) + "[" + rt::jstr(entry, "lv") + "级]");
  std::string show = GameGlobals::word(GameGlobals::attrs, _id) + "+" + rt::jstr(row, "add_attr");
  // The effect part is added only when positive, so a level without one shows just the attribute.
  if (rt::jnum(row, "add_effect") > 0)
    show += "," + GameGlobals::word(GameGlobals::skills, _id) + "+" + rt::jstr(row, "add_effect") + "%";
  text("show_txt").setText(show);
}
