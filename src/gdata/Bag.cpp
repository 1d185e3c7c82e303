#include "gdata/Bag.h"

#include <algorithm>
#include <string>

#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"

using rt::Json;

namespace {

// The store's list `key`, made an empty list when it is absent or of another kind.
Json& storeList(Json& data, const char* key) {
  Json& list = data[key];
  if (!list.is_array()) list = Json::array();
  return list;
}

// The store's `info` map `key`; the server's empty map arrives as [] and anything else
// that is no object counts as empty too.
Json& infoMap(Json& data, const char* key) {
  Json& info = data["info"];
  if (!info.is_object()) info = Json::object();
  Json& m = info[key];
  if (!m.is_object()) m = Json::object();
  return m;
}

// `num` added to (or, with add false, set as) the stack of `id` in the list; a stack at
// 0 or below goes; a missing stack is appended only with a positive count.
void changeStack(Json& list, long long id, long long num, bool add) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_object() || rt::jint(list[i], "id") != id) continue;
    long long n = add ? rt::jint(list[i], "num") + num : num;
    if (n <= 0) list.erase(list.begin() + static_cast<long>(i));
    else list[i]["num"] = n;
    return;
  }
  if (num > 0) list.push_back({{"id", id}, {"num", num}});
}

// A count in a map of counts: `num` added, the key dropped at 0 or below, a missing key
// set only with a positive count.
void changeCount(Json& map, const std::string& key, long long num) {
  long long n = rt::jint(map, key) + num;
  if (n <= 0) map.erase(key);
  else map[key] = n;
}

// Keys of a map that read as positive numbers, ascending.
std::vector<std::pair<long long, const Json*>> numberedKeys(const Json& map) {
  std::vector<std::pair<long long, const Json*>> out;
  for (const auto& [k, v] : rt::jobj(map).items()) {
    long long n = rt::jint(Json(k));
    if (n > 0) out.emplace_back(n, &v);
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

bool isStack(const Json& e) { return e.is_object() && rt::jint(e, "id") > 0; }

// A five-digit template id: its second digit is the body slot, its fifth the grade.
bool isTemplateId(const Json& v) {
  long long n = rt::jint(v);
  return n >= 10000 && n <= 99999;
}

}  // namespace

// The base lists are read once, when the bag is first asked for after the tables are in;
// the lists start from what the store holds then.
Bag::Bag() : base_(BagCategory::BaseLists::fromConfig()) { rebuild(); }

const std::vector<rt::Json>& Bag::category(int n) const {
  static const std::vector<Json> none;
  return n >= 0 && n < BagCategory::kCount ? boxs[static_cast<size_t>(n)] : none;
}

long long Bag::count(long long id) const {
  for (const Json& e : rt::jarr(SignedIn::record(), "items"))
    if (e.is_object() && rt::jint(e, "id") == id) return rt::jint(e, "num");
  return 0;
}

bool Bag::has(int type, long long id) const {
  for (const Json& e : category(type))
    if (rt::jint(e, "id") == id) return true;
  return false;
}

void Bag::rebuild() {
  for (auto& b : boxs) b.clear();
  const Json& d = SignedIn::record();
  for (const Json& e : rt::jarr(d, "items")) {
    if (!isStack(e)) continue;
    int c = BagCategory::ofItem(rt::jget(e, "id"), base_);
    if (c != BagCategory::kNone) boxs[static_cast<size_t>(c)].push_back(e);
  }
  auto records = [&](const char* key, int n, auto keep) {
    for (const Json& e : rt::jarr(d, key))
      if (e.is_object() && keep(e)) boxs[static_cast<size_t>(n)].push_back(e);
  };
  records("EquipList", BagCategory::kEquipment, [](const Json& e) { return isTemplateId(rt::jget(e, "tpl_eid")); });
  records("playerInnerBooks", BagCategory::kInnerBooks, isStack);
  records("TreasureList", BagCategory::kTreasures, [](const Json&) { return true; });
  records("AmuletList", BagCategory::kAmulets, [](const Json&) { return true; });
  records("innerFragments", BagCategory::kInnerFragments, isStack);
  records("MeridiansBooks", BagCategory::kMeridiansBooks, isStack);
  records("MeridiansFragments", BagCategory::kMeridiansFragments, isStack);

  const Json& info = rt::jget(d, "info");
  for (const auto& [herb, num] : numberedKeys(rt::jget(info, "garden_fruit")))
    if (rt::jint(*num) > 0) boxs[BagCategory::kFruits].push_back({{"id", herb}, {"num", rt::jint(*num)}});
  for (const auto& [herb, grades] : numberedKeys(rt::jget(info, "garden_seed")))
    for (const auto& [lv, num] : numberedKeys(*grades))
      if (rt::jint(*num) > 0) boxs[BagCategory::kSeeds].push_back({{"lv", lv}, {"id", herb}, {"num", rt::jint(*num)}});
  for (const auto& [soul, times] : numberedKeys(rt::jget(info, "souls")))
    if (times->is_object())
      boxs[BagCategory::kSouls].push_back({{"id", soul}, {"ctime", rt::jint(*times, "ctime")}, {"etime", rt::jint(*times, "etime")}});
}

void Bag::setData(bool isShuaXin) {
  rebuild();
  dispatchEvent(GameEvent(CHANGE, isShuaXin));
}

void Bag::changeItem(long long id, long long num, bool isShuaXin) {
  Json& items = storeList(SignedIn::store("Bag::changeItem").data, "items");
  size_t before = items.size();
  bool held = std::any_of(items.begin(), items.end(), [&](const Json& e) { return e.is_object() && rt::jint(e, "id") == id; });
  changeStack(items, id, num, true);
  // An appended stack always brings the lists back to their tops.
  setData(isShuaXin || (!held && items.size() > before));
}

void Bag::changeInnerFragments(long long id, long long num, bool isShuaXin) {
  changeStack(storeList(SignedIn::store("Bag::changeInnerFragments").data, "innerFragments"), id, num, true);
  setData(isShuaXin);
}

void Bag::changeMeridiiansFragment(long long id, long long num, bool isShuaXin) {
  changeStack(storeList(SignedIn::store("Bag::changeMeridiiansFragment").data, "MeridiansFragments"), id, num, true);
  setData(isShuaXin);
}

void Bag::changeBook(long long id, long long num, bool isChange) {
  changeStack(storeList(SignedIn::store("Bag::changeBook").data, "playerInnerBooks"), id, num, isChange);
  setData();
}

void Bag::changeMeridiansBook(long long id, long long num, bool isChange) {
  changeStack(storeList(SignedIn::store("Bag::changeMeridiansBook").data, "MeridiansBooks"), id, num, isChange);
  setData();
}

void Bag::changeFruit(long long id, long long num, bool isShuaXin) {
  changeCount(infoMap(SignedIn::store("Bag::changeFruit").data, "garden_fruit"), std::to_string(id), num);
  if (isShuaXin) setData();
}

void Bag::changeSeed(long long id, long long num, bool isShuaXin) {
  Json& seeds = infoMap(SignedIn::store("Bag::changeSeed").data, "garden_seed");
  std::string herb = std::to_string(id);
  Json& grades = seeds[herb];
  if (!grades.is_object()) grades = Json::object();
  changeCount(grades, "1", num);
  if (grades.empty()) seeds.erase(herb);
  if (isShuaXin) setData();
}

void Bag::changeEquip(const rt::Json& data) {
  Json& equipment = storeList(SignedIn::store("Bag::changeEquip").data, "EquipList");
  if (data.is_object()) equipment.push_back(data);
  setData();
}
