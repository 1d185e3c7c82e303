// The persistent store: first-run defaults, the `first` rule, setters and where they
// flush, and stored records with the wrong kinds under known keys.
#include "gdata/LocalData.h"

#include <gtest/gtest.h>

#include "support/Harness.h"

namespace {

using rt::Json;

// Tests shape the device's record through stored() before they build a LocalData, since the rules
// for defaults are applied on construction. writes() counts flushes, which separates a change in
// memory from one that reached the device.
class LocalDataTest : public testing_support::HarnessTest {
 protected:
  Json& stored() { return app.store().records[LocalData::kName]; }
  int writes() { return app.store().writes; }
};

TEST_F(LocalDataTest, NewDeviceGetsTheDefaultsWithoutFlushing) {
  LocalData ld;
  EXPECT_EQ(writes(), 0);
  // The missing "first" marks a device without an account; setUser adds it.
  EXPECT_FALSE(ld.data.contains("first"));
  const Json defaults = LocalData::firstRunDefaults();
  for (auto& [k, v] : defaults.items()) EXPECT_EQ(ld.data[k], v) << k;
  EXPECT_EQ(rt::jstr(ld.data, "user"), "");
  EXPECT_EQ(ld.data["lvs"], Json::array({0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(ld.data["everydayFind"], Json::array({0, 0}));
  EXPECT_EQ(ld.data["isSound"], true);
  EXPECT_EQ(ld.data["isFirstOverOut"], false);
  // Pins the number of defaults, so a key added or dropped by accident shows up here.
  EXPECT_EQ(LocalData::firstRunDefaults().size(), 33u);
}

// Without "first" the record counts as an unfinished first run: user, lvs and isSound go back to
// their defaults (lvs from [9, 9] to the six starting values), while versions, sid and the
// equipment list keep what was stored.
TEST_F(LocalDataTest, WithoutFirstTheDefaultsReturnButVersionsAndCopiesStay) {
  stored() = Json{{"user", "left-half-way"},
                  {"lvs", {9, 9}},
                  {"isSound", false},
                  {"versions", {{"item", 3}}},
                  {"sid", "2"},
                  {"EquipList", {{{"id", 1}}}}};
  LocalData ld;
  EXPECT_EQ(ld.data["user"], "");
  EXPECT_EQ(ld.data["lvs"], Json::array({0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(ld.data["isSound"], true);
  EXPECT_EQ(ld.data["versions"], Json({{"item", 3}}));
  EXPECT_EQ(ld.data["sid"], "2");
  EXPECT_EQ(ld.data["EquipList"].size(), 1u);
}

TEST_F(LocalDataTest, WithFirstEverythingStaysButTheLooks) {
  // It is the presence of "first" that counts: its value here is false, and the account is still
  // kept. Only the two looks are reset, dressID from [4, 6] to [1, 1] and emojiID from [2, 3] to
  // [0, 0].
  stored() = Json{{"first", false},     {"user", "u-77"},          {"isSound", false},
                  {"lvs", {0, 5, 1, 1, 1, 1}}, {"dressID", {4, 6}}, {"emojiID", {2, 3}},
                  {"orderID", "ord-1"}};
  LocalData ld;
  EXPECT_EQ(ld.data["first"], false);
  EXPECT_EQ(ld.data["user"], "u-77");
  EXPECT_EQ(ld.data["isSound"], false);
  EXPECT_EQ(ld.data["orderID"], "ord-1");
  EXPECT_EQ(ld.data["lvs"], Json::array({0, 5, 1, 1, 1, 1}));
  EXPECT_EQ(ld.data["dressID"], Json::array({1, 1}));
  EXPECT_EQ(ld.data["emojiID"], Json::array({0, 0}));
  EXPECT_FALSE(ld.data.contains("isFirstPub")) << "no defaults are added to a stored account";
  EXPECT_EQ(writes(), 0);
}

// One LocalData goes through the whole table, so flushes are counted relative to the moment before
// the call. setNewPlayer(1) on a fresh store gives [null, 1], because index 0 is filled up with
// null.
TEST_F(LocalDataTest, SettersWriteTheirKeyAndFlush) {
  struct Case {
    const char* name;
    std::function<void(LocalData&)> call;
    const char* key;
    Json value;
  } cases[] = {
      {"setName", [](LocalData& d) { d.setName("小龙"); }, "nickname", "小龙"},
      {"setSex", [](LocalData& d) { d.setSex(2); }, "sex", 2},
      {"setMySex", [](LocalData& d) { d.setMySex(2); }, "mySex", 2},
      {"changeSound", [](LocalData& d) { d.changeSound(false); }, "isSound", false},
      {"setFristPub", [](LocalData& d) { d.setFristPub(); }, "isFirstPub", false},
      {"setFristExport", [](LocalData& d) { d.setFristExport(); }, "isFirstExport", false},
      {"setNewPlayer", [](LocalData& d) { d.setNewPlayer(1); }, "isNewPlayers", Json::array({nullptr, 1})},
  };
  LocalData ld;
  for (auto& c : cases) {
    int before = writes();
    c.call(ld);
    EXPECT_EQ(writes(), before + 1) << c.name;
    EXPECT_EQ(ld.data[c.key], c.value) << c.name;
    EXPECT_EQ(stored()[c.key], c.value) << c.name << " reached the device";
  }
}

TEST_F(LocalDataTest, SetUserStoresTheAccountAndEndsTheFirstRunDefaults) {
  {
    LocalData ld;
    // Written straight into the data, without a setter. It still reaches the device, because
    // setUser flushes the whole record.
    ld.data["versions"] = Json{{"item", 2}};
    ld.setUser("sdk-user", "3");
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(stored()["first"], false);
    EXPECT_EQ(stored()["user"], "sdk-user");
    EXPECT_EQ(stored()["sid"], "3");
  }
  // Built from the same device record after the first object is gone. "first" is now stored, so
  // the user is not reset to the default.
  LocalData next;  // the next start
  EXPECT_EQ(next.data["user"], "sdk-user");
  EXPECT_EQ(next.data["versions"], Json({{"item", 2}}));
}

TEST_F(LocalDataTest, FriendInvitationsWaitForTheNextFlush) {
  LocalData ld;
  ld.setFriendVes(Json::array({Json::array({"9001", "张三"})}));
  EXPECT_EQ(writes(), 0);
  EXPECT_FALSE(stored().contains("friendVes"));
  // Another setter's flush carries the invitations along, since the record is written as a whole.
  ld.changeSound(true);
  EXPECT_EQ(stored()["friendVes"][0][0], "9001");
}

TEST_F(LocalDataTest, NewPlayerFlagLeavesLowerIndicesUnset) {
  LocalData ld;
  ld.setNewPlayer(5);
  // A reference into the live data, so the later setNewPlayer(2) is visible through it without
  // another lookup.
  const Json& flags = ld.data["isNewPlayers"];
  ASSERT_EQ(flags.size(), 6u);
  // The indices filled up below 5 read as 0 through the tolerant readers, the same as a flag that
  // was never set.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rt::jint(rt::jat(flags, i)), 0) << i;
  EXPECT_EQ(rt::jint(rt::jat(flags, 5)), 1);
  ld.setNewPlayer(2);
  EXPECT_EQ(rt::jint(rt::jat(flags, 2)), 1);
  // Setting a lower index must not shorten the list, or the flag at 5 would be lost.
  EXPECT_EQ(flags.size(), 6u);
  int before = writes();
  ld.setNewPlayer(-1);
  EXPECT_EQ(writes(), before) << "a negative index is no flag";
}

TEST_F(LocalDataTest, WrongKindsUnderKnownKeysNeverCrash) {
  stored() = Json{{"first", "yes"},        {"isNewPlayers", "broken"}, {"dressID", "x"},
                  {"emojiID", {{"a", 1}}}, {"lvs", {{"k", 1}}},        {"versions", 12},
                  {"friendVes", 3},        {"info", "text"}};
  LocalData ld;
  // The text under "first" is normalised to false; the record still counts as an account.
  EXPECT_EQ(ld.data["first"], false);
  EXPECT_EQ(ld.data["dressID"], Json::array({1, 1}));
  EXPECT_EQ(ld.data["emojiID"], Json::array({0, 0}));
  ld.setNewPlayer(0);
  // A text cannot hold flags, so the setter replaces it with a new list.
  EXPECT_EQ(ld.data["isNewPlayers"], Json::array({1}));
  ld.setFriendVes(Json::array());
  // lvs stays the object that was stored. Had the defaults come back, index 1 would read 1 and not
  // 0.
  EXPECT_EQ(rt::jint(rt::jat(rt::jarr(ld.data, "lvs"), 1)), 0) << "tolerant readers see an empty list";
  EXPECT_TRUE(rt::jobj(ld.data, "info").empty());
}

// A refused write is reported by saveData's result, not by an exception. The changed name stays in
// memory, so a later saveData stores it without setName being called again.
TEST_F(LocalDataTest, RefusedFlushIsReportedAndKeepsTheRecordInMemory) {
  app.store().failWrites = true;
  LocalData ld;
  ld.setName("阿青");
  EXPECT_FALSE(ld.saveData());
  EXPECT_EQ(ld.data["nickname"], "阿青");
  app.store().failWrites = false;
  EXPECT_TRUE(ld.saveData());
  EXPECT_EQ(stored()["nickname"], "阿青");
}

}  // namespace
