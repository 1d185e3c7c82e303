// The bag as the inventory model: which category an entry lands in, what every change
// operation leaves in the store and in the lists, and the signal of each rebuild.
#include <gtest/gtest.h>

#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "gdata/Bag.h"
#include "gdata/BagCategory.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "support/Harness.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
namespace BC = BagCategory;

// Gives every test a new store with three item stacks and an empty info map. The tests write into
// that store directly, past the bag, so the category lists show such a write after setData() or
// after a change operation that rebuilds.
class BagModel : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each value is a string of ids joined by underscores. 5002 stands in two lists to test which
    // one wins, and "5005_x_" carries a part that is no number and, after its last underscore, an
    // empty one.
    GameGlobals::config["base"] = Json::parse(R"([
      {"key": "drug_id", "value": "5001_5002"}, {"key": "box_id", "value": "5002_5003"},
      {"key": "tes_id", "value": "5004"}, {"key": "book_id", "value": "5005_x_"}])");
    // store() dereferences QingLuo::data, so the LocalData has to exist before the lines that fill
    // it.
    QingLuo::data = std::make_shared<LocalData>();
    store()["items"] = Json::parse(R"([{"id": 1001, "num": 3}, {"id": 2001, "num": 1}, {"id": 5002, "num": 4}])");
    store()["info"] = Json::object();
  }
  void TearDown() override { QingLuo::data.reset(); }
  Json& store() { return QingLuo::data->data; }
  Json& info() { return store()["info"]; }
  Bag& bag() { return SignedIn::bag("BagModel"); }
  // Keeps the order of the list, so comparing the result checks the sorting as well as the
  // membership.
  std::vector<long long> ids(int n) {
    std::vector<long long> out;
    for (const Json& e : bag().category(n)) out.push_back(rt::jint(e, "id"));
    return out;
  }

  testing_support::TestApp app;
};

// One digit would not be enough: 2001 and 2101 share it and still part into maps and horses. Ids
// beginning with 50 are told apart by the base lists, with props as the fallback. A numeric string
// counts as its number, while short ids such as 99, negative ids and values that are no number
// give kNone.
TEST_F(BagModel, AnItemIdGoesToTheCategoryOfItsFirstTwoDigits) {
  BC::BaseLists lists = BC::BaseLists::fromConfig();
  struct Case {
    Json id;
    int category;
  } cases[] = {
      {1001, BC::kFood}, {2001, BC::kMaps}, {2101, BC::kHorses}, {3001, BC::kCharms}, {4001, BC::kSpecialties},
      {6011, BC::kEquipFragments}, {7003, BC::kMaterials}, {8004, BC::kBlueprints}, {9002, BC::kCostumeMaterials},
      {5001, BC::kPills},
      {5002, BC::kPills},  // listed by both drug_id and box_id: the pill list comes first
      {5003, BC::kChests}, {5004, BC::kRarities}, {5005, BC::kBooks},
      {5099, BC::kProps},  // no base list names it
      {"5003", BC::kChests},
      {1201, BC::kNone}, {99, BC::kNone}, {5, BC::kNone}, {0, BC::kNone}, {-1001, BC::kNone},
      {"abc", BC::kNone}, {Json(), BC::kNone}, {Json::array(), BC::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id.dump());
    EXPECT_EQ(BC::ofItem(c.id, lists), c.category);
  }
  // A part of a base value that is no number names nothing.
  EXPECT_EQ(lists.book.size(), 1u);
}

// groupTabs() leads from a group to its categories and groupOf() leads back, and the two must
// agree. Counting over all groups catches a category left out (count 0) as well as one listed
// twice (count 2).
TEST_F(BagModel, EveryGroupListsItsCategoriesOnce) {
  std::vector<int> seen(BC::kCount, 0);
  for (int g = 0; g < BC::kGroups; ++g)
    for (int n : BC::groupTabs(g)) {
      ++seen[static_cast<size_t>(n)];
      EXPECT_EQ(BC::groupOf(n), g);
    }
  for (int n = 0; n < BC::kCount; ++n) EXPECT_EQ(seen[static_cast<size_t>(n)], 1) << n;
  EXPECT_EQ(BC::groupTabs(1).front(), BC::kEquipment);
  EXPECT_EQ(BC::tabText(13), "心法残页");
  EXPECT_EQ(BC::tabText(24), "");
}

TEST_F(BagModel, TheRebuildSortsEverySourceAndSkipsWhatItCannotRead) {
  // Readable entries stand after unreadable ones, so a rebuild that stopped at the first bad entry
  // would lose 5099 and 1002.
  store()["items"] = Json::parse(R"([{"id": 1001, "num": 3}, {"id": 1201, "num": 2}, 7, {"num": 5},
                                      {"id": "abc", "num": 1}, {"id": 5099, "num": 1}, {"id": 1002, "num": 1}])");
  // One of the three entries is listed: 24013 has five digits, 2401 has four, and "x" is no
  // record.
  store()["EquipList"] = Json::parse(R"([{"eid": 1, "tpl_eid": 24013}, {"eid": 2, "tpl_eid": 2401}, "x"])");
  store()["TreasureList"] = Json::parse(R"([{"t_id": 7, "tpl_tid": 41011}])");
  store()["AmuletList"] = Json::parse(R"({"t_id": 8})");  // not a list: nothing
  store()["playerInnerBooks"] = Json::parse(R"([{"id": 101, "num": 1}])");
  // Keys are fruit ids as text and values are counts. "x" is no id, and a count of 0 lists
  // nothing. The ids are sorted as numbers, since as text "10" would come before "2".
  info()["garden_fruit"] = Json::parse(R"({"10": 5, "2": 7, "x": 1, "3": 0})");
  // The outer key is the seed id, the inner key its grade and the value the count. Seed 4
  // therefore becomes two entries, grade 1 with 3 and grade 2 with 1, both after the entry of seed
  // 1. The bare 9 under "2" holds no grades and is skipped.
  info()["garden_seed"] = Json::parse(R"({"4": {"2": 1, "1": 3}, "1": {"5": 2}, "2": 9})");
  // A soul without ctime is listed with 0 in its place. The bare 4 is no record and is skipped.
  info()["souls"] = Json::parse(R"({"30": {"ctime": 1, "etime": 2}, "12": {"etime": 9}, "5": 4})");
  bag().setData();

  EXPECT_EQ(ids(BC::kFood), (std::vector<long long>{1001, 1002}));
  EXPECT_EQ(ids(BC::kProps), (std::vector<long long>{5099}));
  EXPECT_EQ(bag().count(1201), 2) << "an id of no category is held all the same";
  // count() finds a held stack whatever its category, while has() looks in one category's list, so
  // for 1201 the two answers differ.
  for (int n = 0; n < BC::kCount; ++n) EXPECT_FALSE(bag().has(n, 1201)) << n;
  ASSERT_EQ(bag().category(BC::kEquipment).size(), 1u) << "a template id of four digits lists nothing";
  EXPECT_EQ(rt::jint(bag().category(BC::kEquipment)[0], "eid"), 1);
  EXPECT_EQ(bag().category(BC::kTreasures).size(), 1u);
  EXPECT_TRUE(bag().category(BC::kAmulets).empty());
  EXPECT_TRUE(bag().has(BC::kInnerBooks, 101));
  EXPECT_EQ(bag().category(BC::kFruits), (std::vector<Json>{{{"id", 2}, {"num", 7}}, {{"id", 10}, {"num", 5}}}));
  EXPECT_EQ(bag().category(BC::kSeeds),
            (std::vector<Json>{{{"lv", 5}, {"id", 1}, {"num", 2}}, {{"lv", 1}, {"id", 4}, {"num", 3}}, {{"lv", 2}, {"id", 4}, {"num", 1}}}));
  EXPECT_EQ(bag().category(BC::kSouls),
            (std::vector<Json>{{{"id", 12}, {"ctime", 0}, {"etime", 9}}, {{"id", 30}, {"ctime", 1}, {"etime", 2}}}));

  // The server's empty maps and a store without lists list nothing.
  store() = Json::parse(R"({"info": {"garden_fruit": [], "garden_seed": [], "souls": []}})");
  // The lists were filled by the rebuild above, so this one also proves that old entries are
  // cleared before the sources are read.
  bag().setData();
  for (int n = 0; n < BC::kCount; ++n) EXPECT_TRUE(bag().category(n).empty()) << n;
  EXPECT_EQ(bag().count(1001), 0);
}

// A stack that falls to 0 or below is removed instead of being kept with that number: 5002 holds
// 4, and 4 - 9 = -5 takes it out. A stack not held is started by a positive number alone, and goes
// to the end of the list.
TEST_F(BagModel, ItemStacksChangeAndNeverStayAtZeroOrBelow) {
  struct Case {
    const char* what;
    long long id, num;
    const char* items;  // the store's items after the change
  } cases[] = {
      {"added to a held stack", 1001, 2, R"([{"id":1001,"num":5},{"id":2001,"num":1},{"id":5002,"num":4}])"},
      {"consumed to exactly 0", 2001, -1, R"([{"id":1001,"num":3},{"id":5002,"num":4}])"},
      {"consumed below 0", 5002, -9, R"([{"id":1001,"num":3},{"id":2001,"num":1}])"},
      {"a change of 0 to a held stack", 1001, 0, R"([{"id":1001,"num":3},{"id":2001,"num":1},{"id":5002,"num":4}])"},
      {"a stack not held is appended", 1000, 2, R"([{"id":1001,"num":3},{"id":2001,"num":1},{"id":5002,"num":4},{"id":1000,"num":2}])"},
      {"a consumption of a stack not held", 1003, -2, R"([{"id":1001,"num":3},{"id":2001,"num":1},{"id":5002,"num":4}])"},
      {"a change of 0 to a stack not held", 1003, 0, R"([{"id":1001,"num":3},{"id":2001,"num":1},{"id":5002,"num":4}])"},
  };
  const Json start = store()["items"];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store()["items"] = start;
    // Brings the bag back in step with the restored store, so that a case does not start from the
    // lists the previous one left.
    bag().setData();
    bag().changeItem(c.id, c.num);
    EXPECT_EQ(store()["items"], Json::parse(c.items));
    // The cases touch food, maps and pills, so the list to look in is worked out from the id.
    int n = BC::ofItem(c.id, BC::BaseLists::fromConfig());
    EXPECT_EQ(bag().has(n, c.id), bag().count(c.id) > 0) << "the lists follow the store";
  }
  // Without an items list (or with one of another kind) a positive change starts it.
  for (Json absent : {Json(), Json::object(), Json("x")}) {
    // Written without a rebuild, so the change itself meets the unusable value. Even a consumption
    // that books nothing replaces it with an empty array, to which the next change then appends.
    store()["items"] = absent;
    bag().changeItem(4001, -1);
    EXPECT_EQ(store()["items"], Json::array());
    bag().changeItem(4001, 1);
    EXPECT_EQ(store()["items"], Json::parse(R"([{"id":4001,"num":1}])"));
    EXPECT_TRUE(bag().has(BC::kSpecialties, 4001));
  }
}

// The four operations share one signature: with the flag true the number is added to the count,
// with false it replaces it. Either way a result of 0 or below removes the stack, as 1 - 5 = -4
// and a count set to -3 both do. A pointer to member carries no default arguments, so the table
// spells out the flag in each row.
TEST_F(BagModel, BookAndPageStacksAddOrSet) {
  using Change = void (Bag::*)(long long, long long, bool);
  struct Case {
    const char* what;
    const char* key;
    Change change;
    long long id, num;
    bool flag;
    const char* after;
  } cases[] = {
      {"book added", "playerInnerBooks", &Bag::changeBook, 101, 1, true, R"([{"id":101,"num":3},{"id":102,"num":1}])"},
      {"book set", "playerInnerBooks", &Bag::changeBook, 101, 5, false, R"([{"id":101,"num":5},{"id":102,"num":1}])"},
      {"book set when absent", "playerInnerBooks", &Bag::changeBook, 103, 5, false,
       R"([{"id":101,"num":2},{"id":102,"num":1},{"id":103,"num":5}])"},
      {"book set to 0", "playerInnerBooks", &Bag::changeBook, 101, 0, false, R"([{"id":102,"num":1}])"},
      {"book set below 0", "playerInnerBooks", &Bag::changeBook, 102, -3, false, R"([{"id":101,"num":2}])"},
      {"book set to 0 when absent", "playerInnerBooks", &Bag::changeBook, 103, 0, false,
       R"([{"id":101,"num":2},{"id":102,"num":1}])"},
      {"meridian book taken", "MeridiansBooks", &Bag::changeMeridiansBook, 102, -1, true, R"([{"id":101,"num":2}])"},
      {"meridian book set", "MeridiansBooks", &Bag::changeMeridiansBook, 102, 4, false, R"([{"id":101,"num":2},{"id":102,"num":4}])"},
      {"inner pages spent", "innerFragments", &Bag::changeInnerFragments, 101, -2, true, R"([{"id":102,"num":1}])"},
      {"inner pages gained", "innerFragments", &Bag::changeInnerFragments, 104, 3, true,
       R"([{"id":101,"num":2},{"id":102,"num":1},{"id":104,"num":3}])"},
      {"meridian pages overspent", "MeridiansFragments", &Bag::changeMeridiiansFragment, 102, -5, true,
       R"([{"id":101,"num":2}])"},
      {"meridian pages not held", "MeridiansFragments", &Bag::changeMeridiiansFragment, 105, -5, true,
       R"([{"id":101,"num":2},{"id":102,"num":1}])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store()[c.key] = Json::parse(R"([{"id":101,"num":2},{"id":102,"num":1}])");
    (bag().*c.change)(c.id, c.num, c.flag);
    EXPECT_EQ(store()[c.key], Json::parse(c.after));
  }
  // An absent list is started by a positive change.
  store().erase("playerInnerBooks");
  // With nothing held, adding 1 and setting 1 give the same stack. The check that follows is that
  // the change rebuilt the lists without a call to setData().
  bag().changeBook(101, 1);
  EXPECT_TRUE(bag().has(BC::kInnerBooks, 101));
}

// Fruits are kept as id to count, seeds as id to grade to count, and changeSeed() books into grade
// 1 whatever other grades are held. An entry that reaches 0 loses its key, and a seed left without
// grades loses its id too, so no empty inner map remains. The server's empty map is a JSON array
// and has to become an object before it can take a key.
TEST_F(BagModel, FruitsAndSeedsBookIntoTheInfoMaps) {
  struct Case {
    const char* what;
    bool seed;
    const char* before;
    long long id, num;
    const char* after;
  } cases[] = {
      {"fruit on the server's empty map", false, "[]", 3, 20, R"({"3":20})"},
      {"fruit on no map", false, "null", 3, 20, R"({"3":20})"},
      {"fruit added", false, R"({"3":20})", 3, 5, R"({"3":25})"},
      {"fruit spent to exactly 0", false, R"({"3":20,"4":1})", 3, -20, R"({"4":1})"},
      {"fruit overspent", false, R"({"3":20})", 3, -30, "{}"},
      {"fruit set on a zero entry", false, R"({"3":0})", 3, 6, R"({"3":6})"},
      {"fruit spent when not held", false, R"({"4":1})", 3, -6, R"({"4":1})"},
      {"seed on the server's empty map", true, "[]", 2, 1, R"({"2":{"1":1}})"},
      {"seed of any grade harvested into grade 1", true, R"({"2":{"3":4}})", 2, 2, R"({"2":{"3":4,"1":2}})"},
      {"seed added", true, R"({"2":{"1":1}})", 2, 2, R"({"2":{"1":3}})"},
      {"seed spent to 0", true, R"({"2":{"1":1},"5":{"1":1}})", 2, -1, R"({"5":{"1":1}})"},
      {"seed spent when not held", true, R"({"5":{"1":1}})", 2, -1, R"({"5":{"1":1}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const char* key = c.seed ? "garden_seed" : "garden_fruit";
    info()[key] = Json::parse(c.before);
    if (c.seed) bag().changeSeed(c.id, c.num);
    else bag().changeFruit(c.id, c.num);
    EXPECT_EQ(info()[key], Json::parse(c.after));
  }
}

// The last argument splits a change in two: with false the store is written at once, but the lists
// stay as they were until setData() runs.
TEST_F(BagModel, AFruitBookedWithoutRefreshWaitsForTheNextRebuild) {
  info()["garden_fruit"] = Json::array();
  bag().setData();
  bag().changeFruit(3, 20, false);
  bag().changeSeed(2, 1, false);
  EXPECT_EQ(info()["garden_fruit"], Json({{"3", 20}}));
  EXPECT_TRUE(bag().category(BC::kFruits).empty());
  EXPECT_TRUE(bag().category(BC::kSeeds).empty());
  bag().setData();
  EXPECT_TRUE(bag().has(BC::kFruits, 3));
  EXPECT_TRUE(bag().has(BC::kSeeds, 2));
}

// Five calls give four signals: false for the held stack 1001, true for the appended 1002 although
// false was passed, true for the book, nothing for the fruit, and false for the explicit rebuild.
TEST_F(BagModel, EveryRebuildIsSignalledWithWhetherTheListsScrollBack) {
  std::vector<bool> scrolls;
  // The listener receives the base event, so the cast is needed to reach data, which carries the
  // scroll flag.
  bag().addEventListener(Bag::CHANGE, [&](rt::Event& e) { scrolls.push_back(rt::jbool(static_cast<GameEvent&>(e).data)); });
  bag().changeItem(1001, 1, false);
  bag().changeItem(1002, 1, false);  // an appended stack scrolls back all the same
  bag().changeBook(101, 1);
  bag().changeFruit(3, 1, false);    // waits for the next rebuild: no signal
  bag().setData(false);
  EXPECT_EQ(scrolls, (std::vector<bool>{false, true, true, false}));
}

// changeEquip() appends to the store's list and rebuilds from all of it, which is why the first
// piece is listed although no setData() followed its writing. The bare string must not reach the
// store, or the size would be 3.
TEST_F(BagModel, ANewPieceIsAppendedAndListed) {
  store()["EquipList"] = Json::parse(R"([{"eid": 1, "tpl_eid": 21011}])");
  bag().changeEquip({{"eid", 2}, {"tpl_eid", 24015}});
  bag().changeEquip("not a record");
  ASSERT_EQ(store()["EquipList"].size(), 2u);
  ASSERT_EQ(bag().category(BC::kEquipment).size(), 2u);
  EXPECT_EQ(rt::jint(bag().category(BC::kEquipment)[1], "eid"), 2);
}

}  // namespace
