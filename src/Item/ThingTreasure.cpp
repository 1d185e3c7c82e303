/*
 * Fills a treasure's row, keeping the whole store record in `myObj` and the template's
 * configuration in `obj`.
 */
#include "Item/ThingTreasure.h"

#include "utils/GameGlobals.h"

using rt::Json;

void ThingTreasure::setThing(const Json& entry, int) {
  myObj = entry;
  _id = rt::jget(entry, "tpl_tid");
  obj = thing_row::configRow("", _id);
  long long strengthen = rt::jint(entry, "strengthen");
  std::string upInfo = rt::jstr(obj, "up_info");
  // Only a final digit of `up_info` counts as the gain per level: ending in 3, with inner_exp 10
  // and level 4, it shows 22.
  long long step = !upInfo.empty() && upInfo.back() >= '0' && upInfo.back() <= '9' ? upInfo.back() - '0' : 0;
  text("name_txt").setText(rt::jstr(obj, "name"));
  text("lv_txt").setText(std::to_string(strengthen) + "级(内力恢复+" + std::to_string(rt::jint(obj, "inner_exp") + step * strengthen) + ")");
  text("show_txt").setText(GameGlobals::getAttrStr(rt::jget(entry, "attr")));
  icon("T_" + thing_row::digits(_id, 0, 4), 0, 0, 0, 8);
  clip("bg").gotoAndStop(static_cast<int>(rt::jint(obj, "slv")) + 1);
  showWear(entry);
}
