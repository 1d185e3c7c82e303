#include "martial/WuGongMc.h"

#include "core/QingLuo.h"
#include "core/SignedIn.h"

WuGongMc& WuGongMc::getInstance() { return rt::instanceOf<WuGongMc>(); }

void WuGongMc::setData() {}

bool WuGongMc::changeItem(long long id, long long layer, long long realm, long long total) {
  rt::Json& list = SignedIn::store("WuGongMc::changeItem").data["wuXue"];
  if (!list.is_array()) list = rt::Json::array();
  for (auto& art : list) {
    if (!art.is_object() || rt::jint(art, "id") != id) continue;
    if (layer == 0) {
      art["lv"] = rt::jint(art, "lv") + 1;
      art["total_lv"] = rt::jint(art, "total_lv") + 1;
    } else {
      art["lv"] = layer;
    }
    long long lv = rt::jint(art, "lv");
    if (lv > 9) {
      art["lv"] = lv % 9;
      art["realm"] = lv / 9 + 1;
    }
    if (realm > 0) art["realm"] = realm;
    if (total > 0) art["total_lv"] = total;
    setData();
    return true;
  }
  list.push_back({{"id", id}, {"lv", 1}, {"realm", 1}, {"total_lv", 1}});
  setData();
  return false;
}

void WuGongMc::delItem(long long id) {
  rt::Json& list = SignedIn::store("WuGongMc::delItem").data["wuXue"];
  if (!list.is_array()) return;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_object() || rt::jint(list[i], "id") != id) continue;
    list.erase(list.begin() + static_cast<long>(i));
    setData();
    return;
  }
}

void WuGongMc::show(rt::DisplayObjectContainer& parent, int m) {
  mode = m;
  parent.addChild(ptr());
}
