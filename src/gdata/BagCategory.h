#pragma once
// The bag's 24 numbered categories: their tab texts, the five groups of the top tab row
// with the order of their category tabs, and which category an item id goes to. Item
// ids are sorted by the first two digits of their decimal text; an id beginning "50"
// goes to the first of the four base lists (pills, chests, treasures, books) naming it.
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/Json.h"

namespace BagCategory {

constexpr int kCount = 24;
constexpr int kGroups = 5;

constexpr int kFood = 0, kMaps = 1, kHorses = 2, kCharms = 3, kSpecialties = 4, kProps = 5;
constexpr int kEquipFragments = 6, kMaterials = 7, kEquipment = 8, kInnerBooks = 9, kTreasures = 10;
constexpr int kBlueprints = 11, kAmulets = 12, kInnerFragments = 13, kMeridiansBooks = 14;
constexpr int kMeridiansFragments = 15, kFruits = 16, kSeeds = 17, kPills = 18, kSouls = 19;
constexpr int kChests = 20, kCostumeMaterials = 21, kRarities = 22, kBooks = 23;
constexpr int kNone = -1;

// The tab text of category n ("" outside 0-23), blanks included.
const std::string& tabText(int n);
// The group tab texts, "基 本" to "其 他".
const std::array<std::string, kGroups>& groupTexts();
// The categories of group g, top to bottom (empty outside 0-4); the first is the one a
// group opens on.
const std::vector<int>& groupTabs(int g);
// The group holding category n (0 outside 0-23).
int groupOf(int n);

// The base lists that take ids beginning "50": `drug_id`, `box_id`, `tes_id`, `book_id`
// of the key/value table `base`, each item ids joined by "_".
struct BaseLists {
  std::unordered_set<long long> drug, box, tes, book;
  // Read from the configuration tables as they stand.
  static BaseLists fromConfig();
};

// The category of an item id (kNone for an id that is no positive number or begins with
// digits no category takes).
int ofItem(const rt::Json& id, const BaseLists& lists);

}  // namespace BagCategory
