/*
 * Fills a martial soul's row from its "soul_boss" configuration and works out the remaining days
 * from the entry's end time.
 */
#include "Item/ThingSoul.h"

#include <cmath>

#include "core/SignedIn.h"
#include "utils/GameGlobals.h"

using rt::Json;

long long ThingSoul::daysLeft(const Json& etime, double nowSeconds) {
  // With 100000 seconds left, 1.16 rounds up to 2 days; exactly 86400 gives 1.
  double days = std::ceil((rt::jnum(etime) - nowSeconds) / 86400.0);
  return days > 0 ? static_cast<long long>(days) : 0;
}

void ThingSoul::setThing(const Json& entry, int) {
  const Json& id = rt::jget(entry, "id");
  obj = GameGlobals::getObjByConf("soul_boss", "npc_id", id);
  if (!obj.is_object()) obj = Json::object();
  obj["id"] = id;
  text("name_txt").setText(rt::jstr(obj, "name") + "(武魂)");
  text("show_txt").setText(rt::jstr(obj, "desc"));
  text("type_txt").setText(GameGlobals::word(GameGlobals::attrs, rt::jget(obj, "type")));
  // Dividing by 1000 gives the seconds that daysLeft compares with `etime`.
  double now = SignedIn::shell("ThingSoul::setThing").serverNow() / 1000.0;
  text("time_txt").setText("有效期:" + std::to_string(daysLeft(rt::jget(entry, "etime"), now)) + "天");
  part("use_bt").visible = true;
}
