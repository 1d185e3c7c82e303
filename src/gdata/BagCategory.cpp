/*
 * Answers questions about categories from constant tables and from the leading two digits of an
 * item id. Only `fromConfig` reads configuration: it parses four key texts into sets, which the
 * caller keeps and hands to `ofItem`. Sorting an id therefore sees the lists as they stood when
 * those sets were built.
 */
#include "gdata/BagCategory.h"

#include <sstream>

#include "utils/GameGlobals.h"

namespace BagCategory {

namespace {

// Indexed by the category constants, so the order must follow their values: kPills = 18 picks "丹
// 药".
const std::array<std::string, kCount> kTabTexts = {
    "食 物", "地 图", "马 匹", "护身符", "特 产", "道 具", "碎 片",     "材 料", "装 备", "心 法", "宝 物", "图 纸",
    "护 符", "心法残页", "奇 书", "奇书残页", "药 材", "种 子", "丹 药", "武 魂", "宝 箱", "装 扮", "奇 珍", "奇 书"};

// Each of the 24 categories stands in exactly one group; one left out would have no tab, and
// `groupOf` would answer 0 for it.
const std::array<std::vector<int>, kGroups> kGroupTabs = {{
    {kFood, kMaps, kHorses, kCharms, kSpecialties},
    {kEquipment, kEquipFragments, kMaterials, kTreasures, kAmulets, kBlueprints},
    {kInnerBooks, kInnerFragments, kMeridiansBooks, kMeridiansFragments},
    {kFruits, kSeeds, kPills},
    {kProps, kChests, kRarities, kBooks, kSouls, kCostumeMaterials},
}};

// "5001_5002": the ids of one base key; a part that is no positive number is skipped.
std::unordered_set<long long> idsOf(const char* key) {
  std::unordered_set<long long> out;
  std::stringstream ss(GameGlobals::getKeyByConf("base", key));
  std::string part;
  while (std::getline(ss, part, '_')) {
    long long id = rt::jint(rt::Json(part));
    if (id > 0) out.insert(id);
  }
  return out;
}

}  // namespace

const std::string& tabText(int n) {
  static const std::string none;
  return n >= 0 && n < kCount ? kTabTexts[static_cast<size_t>(n)] : none;
}

const std::array<std::string, kGroups>& groupTexts() {
  static const std::array<std::string, kGroups> texts = {"基 本", "装 备", "书 卷", "药 类", "其 他"};
  return texts;
}

const std::vector<int>& groupTabs(int g) {
  static const std::vector<int> none;
  return g >= 0 && g < kGroups ? kGroupTabs[static_cast<size_t>(g)] : none;
}

int groupOf(int n) {
  for (int g = 0; g < kGroups; ++g)
    for (int c : kGroupTabs[static_cast<size_t>(g)])
      if (c == n) return g;
  return 0;
}

BaseLists BaseLists::fromConfig() { return {idsOf("drug_id"), idsOf("box_id"), idsOf("tes_id"), idsOf("book_id")}; }

int ofItem(const rt::Json& id, const BaseLists& lists) {
  long long n = rt::jint(id);
  if (n <= 0) return kNone;
  std::string s = std::to_string(n);
  if (s.size() < 2) return kNone;
  std::string head = s.substr(0, 2);
  if (head == "10") return kFood;
  if (head == "20") return kMaps;
  if (head == "21") return kHorses;
  if (head == "30") return kCharms;
  if (head == "40") return kSpecialties;
  if (head == "60") return kEquipFragments;
  if (head == "70") return kMaterials;
  if (head == "80") return kBlueprints;
  if (head == "90") return kCostumeMaterials;
  // Only ids beginning "50" get past this line. An id in none of the four lists is a prop, and
  // since the lists are asked in order, one in both `drug` and `box` counts as a pill.
  if (head != "50") return kNone;
  if (lists.drug.count(n)) return kPills;
  if (lists.box.count(n)) return kChests;
  if (lists.tes.count(n)) return kRarities;
  if (lists.book.count(n)) return kBooks;
  return kProps;
}

}  // namespace BagCategory
