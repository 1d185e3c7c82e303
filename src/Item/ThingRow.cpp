/*
 * Holds the shared steps by which bag rows reach into their artwork and show icon, count and
 * wearer. The constructor attaches the artwork first, since the accessors look up children in it
 * by path. A subclass usually sets `obj` from configRow and then calls these helpers to complete
 * the display.
 */
#include "Item/ThingRow.h"

#include <algorithm>

#include "core/SignedIn.h"
#include "platform/Runtime.h"
#include "utils/GameGlobals.h"

using rt::Json;

ThingRow::ThingRow(const std::string& className) {
  name = className;
  attachArt("Item." + className);
  part("xuan").visible = false;
}

rt::TextField& ThingRow::text(const std::string& path) { return *rt::child<rt::TextField>(art(), path); }
rt::DisplayObject& ThingRow::part(const std::string& path) { return *rt::child<rt::DisplayObject>(art(), path); }
rt::MovieClip& ThingRow::clip(const std::string& path) { return *rt::child<rt::MovieClip>(art(), path); }

void ThingRow::showXuan(bool on) { part("xuan").visible = on; }
bool ThingRow::xuanShown() const { return rt::child<rt::DisplayObject>(art(), "xuan")->visible; }

void ThingRow::icon(const std::string& picture, double w, double h, double x, double rise) {
  auto& tu = *rt::child<rt::Sprite>(art(), "tu");
  // Clearing first keeps a refilled row from stacking pictures; extra badges must therefore be
  // added after this call.
  tu.removeChildren();
  auto bmp = GameGlobals::creatBitMap(picture, w, h);
  bmp->x = x;
  bmp->y = -rise;
  tu.addChild(bmp);
}

void ThingRow::takeCount(const Json& entry, bool withId) {
  // An id with no configuration row still yields an object that can carry the count.
  if (!obj.is_object()) obj = Json::object();
  if (withId) obj["id"] = rt::jget(entry, "id");
  obj["num"] = rt::jint(entry, "num");
  text("num_mc/num_txt").setText("x" + rt::jstr(obj, "num"));
}

void ThingRow::showWear(const Json& record) {
  bool worn = rt::jint(record, "flag") == 1;
  part("flag_mc").visible = worn;
  std::string who;
  if (worn) {
    const Json& babys = rt::jget(rt::jget(SignedIn::record(), "info"), "babysInfo");
    who = "[ " + rt::jstr(rt::jget(babys, rt::jstr(record, "baby")), "nickname") + " ]";
  }
  // Set even when not worn, so an earlier wearer's name is cleared.
  text("baby_txt").setText(who);
  const Json& gain = rt::jget(record, "gain");
  long long n = static_cast<long long>(rt::jarr(gain).size());
  // Three gains show frame 3, eight show frame 5, none shows frame 6.
  clip("jue_mc").gotoAndStop(n == 0 ? 6 : static_cast<int>(std::min<long long>(n, 5)));
}

namespace thing_row {

Json configRow(const std::string& table, const Json& id) {
  if (table.empty()) return GameGlobals::getThingInfo(id);
  return GameGlobals::getObjByConf(table, "id", id);
}

std::string digits(const Json& id, size_t from, size_t n) {
  long long v = rt::jint(id);
  if (v <= 0) return "";
  std::string s = std::to_string(v);
  // `from` counts from zero: 12345 with from 1 and n 2 gives "23". A number too short for the
  // whole span gives "".
  return s.size() >= from + n ? s.substr(from, n) : "";
}

}  // namespace thing_row
