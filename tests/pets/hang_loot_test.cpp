// The loot tally as the hang screens read it: keys, grid kinds, names and counts.
#include "utils/HangLoot.h"

#include <gtest/gtest.h>

#include "pets/hang_fixture.h"
#include "support/Harness.h"

namespace {

using rt::Json;
using testing_support::TestApp;

class HangLootTest : public ::testing::Test {
 protected:
  void SetUp() override { hang_test::hangTables(); }
  TestApp app;
};

TEST_F(HangLootTest, GridKindsByKeyAndScreen) {
  struct Case {
    const char* key;
    const char* collect;  // "" when the key is skipped
    const char* rob;
    const char* asSent;
  };
  // Fragments are the ids 6001 to 6999, tested at both edges, with 6000 and 7000 still plain
  // items. The rob grid folds the pet kinds and skills into gem, where the others keep the pet
  // kinds and skip a skill. AsSent leaves a fragment as item. A key without a colon is skipped by
  // all three.
  const Case cases[] = {
      {"item:6000", "item", "item", "item"},
      {"item:6001", "equipFragment", "equipFragment", "item"},
      {"item:6999", "equipFragment", "equipFragment", "item"},
      {"item:7000", "item", "item", "item"},
      {"gem:3#2", "gem", "gem", "gem"},
      {"pitem:1", "pitem", "gem", "pitem"},
      {"pbook:2", "pbook", "gem", "pbook"},
      {"egg:3", "egg", "gem", "egg"},
      {"skill:5", "", "gem", ""},
      {"coin", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Json tally = {{c.key, 4}};
    // An entry left out of the grid gives an empty list, which is mapped to "" to match the table.
    auto kindOf = [&](HangLoot::Grid g) {
      Json e = HangLoot::gridEntries(tally, g);
      return e.empty() ? std::string() : rt::jstr(e[0], "award");
    };
    EXPECT_EQ(kindOf(HangLoot::Grid::Collect), c.collect);
    EXPECT_EQ(kindOf(HangLoot::Grid::Rob), c.rob);
    EXPECT_EQ(kindOf(HangLoot::Grid::AsSent), c.asSent);
  }
  // The id keeps everything after the colon, with the level behind the # still in it.
  Json e = HangLoot::gridEntries(Json{{"gem:3#2", 7}}, HangLoot::Grid::Collect);
  EXPECT_EQ(e, Json::parse(R"([{"award": "gem", "id": "3#2", "num": 7}])"));
  EXPECT_TRUE(HangLoot::gridEntries(Json::array(), HangLoot::Grid::Collect).empty());
  EXPECT_TRUE(HangLoot::gridEntries(Json("item:1"), HangLoot::Grid::Collect).empty());
}

TEST_F(HangLootTest, NamesOfEachKind) {
  struct Case {
    const char* kind;
    const char* id;
    const char* name;
  };
  // An unknown gem type keeps its level suffix. An egg is named by the first digit, so 3 and 31
  // agree, and one without an id gets the bare word.
  const Case cases[] = {
      {"item", "1101", "铁剑"},          {"gem", "3#2", "力胆石[2级]"}, {"gem", "9#2", "[2级]"},
      {"pitem", "2", "驯兽鞭"},          {"pbook", "1", "兽灵诀"},      {"egg", "3", "紫色宠物蛋"},
      {"egg", "31", "紫色宠物蛋"},       {"egg", "", "宠物蛋"},          {"coin", "1", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HangLoot::lootName(c.kind, c.id), c.name) << c.kind << ":" << c.id;
}

TEST_F(HangLootTest, CountsAndHours) {
  struct Count {
    long long n;
    const char* text;
  };
  // Thousands are cut and not rounded: 1500 reads 1k.
  for (Count c : {Count{0, "0"}, Count{999, "999"}, Count{1000, "1k"}, Count{1500, "1k"}, Count{12345, "12k"}})
    EXPECT_EQ(HangLoot::countText(c.n), c.text) << c.n;
  struct Hours {
    long long s;
    const char* text;
  };
  // Whole hours show no decimal, so 3600 is "1" and 5400 is "1.5".
  for (Hours h : {Hours{1800, "0.5"}, Hours{3600, "1"}, Hours{7200, "2"}, Hours{28800, "8"}, Hours{5400, "1.5"}})
    EXPECT_EQ(HangLoot::hoursText(h.s), h.text) << h.s;
}

}  // namespace
