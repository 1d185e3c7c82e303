/*
 * Fills a row for a piece of equipment or an amulet, chosen by category. setThing first copies the
 * entry into `myObj`, which both fills read and from which they look up the template row `obj`: by
 * `tpl_eid` for equipment, by `tpl_id` for an amulet. The amulet's attribute is worked out here
 * from its grade and written back to `myObj` and to the signed-in store, so filling a row changes
 * shared data.
 */
#include "Item/ThingEquip.h"

#include <sstream>
#include <vector>

#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "gdata/BagCategory.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {

// Entry n (from 0) of a comma-separated list, from its third character on.
std::string gradeValue(const std::string& list, long long n) {
  std::vector<std::string> parts;
  std::stringstream ss(list);
  std::string part;
  while (std::getline(ss, part, ',')) parts.push_back(part);
  // For the list "0:5,1:12", n 1 picks "1:12" and gives "12", while n 2 is past the end and gives
  // an empty text.
  if (n < 0 || n >= static_cast<long long>(parts.size())) return "";
  const std::string& p = parts[static_cast<size_t>(n)];
  return p.size() > 2 ? p.substr(2) : "";
}

}  // namespace

void ThingEquip::setThing(const Json& entry, int category) {
  myObj = entry;
  if (category == BagCategory::kAmulets) fillAmulet();
  else fillEquip();
  showWear(myObj);
}

void ThingEquip::fillEquip() {
  type = "ThingEquip";
  _id = rt::jget(myObj, "tpl_eid");
  obj = thing_row::configRow("", _id);
  auto& xing = clip("xing");
  xing.visible = true;
  xing.gotoAndStop(static_cast<int>(rt::jint(myObj, "star_lv")) + 1);
  std::string name = rt::jstr(obj, "name");
  // A piece with `strengthen` 3 gets +3 after its name; at 0 the name stands alone.
  if (rt::jint(myObj, "strengthen") > 0) name += "+" + rt::jstr(myObj, "strengthen");
  text("name_txt").setText(name);
  text("ping_txt").setText(GameGlobals::getQualityTxt(rt::jget(myObj, "quality")));
  text("show_txt").setText(GameGlobals::getAttrStr(rt::jget(myObj, "attr")));
  icon("T_" + thing_row::digits(_id, 0, 4), 0, 0, 0, 8);
  clip("bg").gotoAndStop(static_cast<int>(rt::jint(Json(thing_row::digits(_id, 4, 1)))) + 1);
}

void ThingEquip::fillAmulet() {
  type = "Amulet";
  _id = rt::jget(myObj, "tpl_id");
  obj = thing_row::configRow("", _id);
  long long slv = rt::jint(myObj, "slv");
  clip("xing").visible = false;
  text("ping_txt").setText("");
  // `slv` counts from 0 but the quality from 1: `slv` 2 asks for quality 3, reads the third entry
  // of `up_add_attr` and shows background frame 3.
  text("name_txt").setText(rt::jstr(obj, "name") + " (" + GameGlobals::getQualityTxt(Json(slv + 1)) + ")");
  std::string key = rt::jstr(obj, "attr_k");
  Json attr = Json::object();
  // A template without `attr_k` keeps an empty attribute object instead of gaining an entry under
  // an empty key.
  if (!key.empty()) attr[key] = rt::jnum(Json(gradeValue(rt::jstr(obj, "up_add_attr"), slv)));
  text("show_txt").setText(GameGlobals::getAttrStr(attr));
  // The equipment detail shows the amulet's attribute from the store's record.
  myObj["attr"] = attr;
  // The loop goes by reference, so the attribute lands in the stored amulet with this row's `t_id`
  // and not in a copy.
  if (rt::jget(SignedIn::record(), "AmuletList").is_array())
    for (Json& a : SignedIn::store("ThingEquip").data["AmuletList"])
      if (a.is_object() && rt::looseEquals(rt::jget(a, "t_id"), rt::jget(myObj, "t_id"))) a["attr"] = attr;
  icon("T_" + rt::jstr(_id), 110, 91.6);
  clip("bg").gotoAndStop(static_cast<int>(slv) + 1);
}
