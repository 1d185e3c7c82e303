// The martial arts as a model: the training previews, what every change operation leaves
// in the store, and how the list is regrouped into the screen's tabs.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "gdata/MartialArts.h"
#include "martial/BaiShi.h"
#include "martial/WuGongMc.h"
#include "support/Harness.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;

class ArtsModel : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three realms of three tiers; realm 4 has no row, so the first row stands in for it.
    GameGlobals::config["skill_up"] = Json::parse(R"([
      {"id": 1, "up_exp": "1_500,2_600,3_700", "effect": "1_0,2_0,3_0"},
      {"id": 2, "up_exp": "1_2000,2_1500,3_2500", "effect": "1_1.5,2_2,3_2.25"},
      {"id": 3, "up_exp": "1_2000,2_3000,3_5000", "effect": "1_3,2_4.5,3_6"}])");
    QingLuo::data = std::make_shared<LocalData>();
    store()["wuXue"] = Json::parse(R"([{"id": 101, "lv": 3, "state": 1, "real_lv": 3},
        {"id": 109, "lv": 9, "state": 1, "real_lv": 9}, {"id": 209, "lv": 9, "state": 2, "real_lv": 18},
        {"id": "404", "lv": 2, "state": 1, "real_lv": 2}])");
  }
  void TearDown() override { QingLuo::data.reset(); }
  Json& store() { return QingLuo::data->data; }
  MartialArts& arts() { return SignedIn::martialArts("ArtsModel"); }
  std::vector<long long> ids(const Json& list) {
    std::vector<long long> out;
    for (const Json& art : list) out.push_back(rt::jint(art, "id"));
    return out;
  }
  std::vector<long long> ids(const std::vector<Json>& list) { return ids(Json(list)); }

  testing_support::TestApp app;
};

TEST(ArtsFormulas, DamagePercentKeepsTheServersRounding) {
  const long long tier1[] = {50, 80, 110, 140, 170, 200, 229, 260, 290, 320};
  for (long long r = 1; r <= 10; ++r) EXPECT_EQ(WuGongMc::getShangHai(1, r), tier1[r - 1]) << "r=" << r;
  const long long firstLayer[] = {50, 90, 130, 170, 210, 250, 290, 330, 370};
  for (long long t = 1; t <= 9; ++t) EXPECT_EQ(WuGongMc::getShangHai(t, 1), firstLayer[t - 1]) << "t=" << t;
  EXPECT_EQ(WuGongMc::getShangHai(4, 9), 577);
}

TEST_F(ArtsModel, EffectTextIsZeroInTheFirstRealmAndTheTierEntryAfter) {
  struct Case {
    long long type, tier, state;
    const char* text;
  } cases[] = {
      {1, 1, 1, "眩晕0%"}, {5, 9, 1, "魅惑0%"}, {3, 3, 0, "吸血0%"},
      {2, 2, 2, "暴击2%"}, {3, 3, 2, "吸血2.25%"}, {4, 2, 3, "中毒4.5%"},
      {1, 1, 4, "眩晕0%"},    // no row for the realm: the first row's entry
      {2, 5, 2, "暴击0%"},    // the row has no entry for the tier
      {9, 1, 2, "1.5%"},      // an effect type outside the table has no name
  };
  for (const Case& c : cases) EXPECT_EQ(WuGongMc::getEffect(c.type, c.tier, c.state), c.text) << c.type << "/" << c.tier << "/" << c.state;
}

TEST_F(ArtsModel, StepCostAndRefineReturn) {
  struct Up {
    long long tier, layer, state;
    const char* cost;
  } ups[] = {
      {3, 5, 1, "2520"},  // 5 x 200 x 2.1 x 1.2
      {1, 1, 1, "200"},  {2, 3, 1, "990"},
      {3, 9, 1, "2500"},  // the breakthrough costs the second row's value
      {1, 4, 2, "2000"}, {2, 9, 2, "3000"},  // every step of realm 2 costs the third row's value
      {2, 1, 3, "600"},  // realm 3 reads a fourth row, which is missing: the first row
  };
  for (const Up& u : ups) EXPECT_EQ(WuGongMc::getUpNum(u.tier, u.layer, u.state), u.cost) << u.tier << "/" << u.layer << "/" << u.state;
  EXPECT_EQ(WuGongMc::getJingNum(1, 2), 2000);
  EXPECT_EQ(WuGongMc::getJingNum(7, 2), 0) << "a tier without an entry costs nothing";

  struct Hua {
    long long tier, layer, state;
    bool base;
    const char* back;
  } huas[] = {
      {1, 1, 1, true, "80"}, {1, 5, 1, true, "1680"}, {1, 5, 1, false, "1600"}, {2, 3, 1, true, "924"},
      {1, 2, 2, true, "9040"},    // (100 + 7200 + 2 x 2000) x 0.8
      {1, 1, 3, true, "20640"},   // (100 + 7200 + 9 x 2000 + 500) x 0.8
  };
  for (const Hua& h : huas)
    EXPECT_EQ(WuGongMc::getHuaNum(h.tier, h.layer, h.state, h.base), h.back) << h.tier << "/" << h.layer << "/" << h.state;
  // A wild record comes back at once with a number, not after a billion realms.
  EXPECT_FALSE(WuGongMc::getHuaNum(1, 1000000000, 1000000000).empty());
}

TEST_F(ArtsModel, ChangeItemRaisesSetsOrLearns) {
  struct Case {
    long long id, lv, state, realLv;
    bool known;
    long long wantLv, wantState, wantReal;
  } cases[] = {
      {101, 0, 0, 0, true, 4, 1, 4},
      {109, 0, 0, 0, true, 1, 2, 10},   // layer 9 of realm 1 plus one
      {209, 0, 0, 0, true, 1, 3, 19},   // the carry starts from the realm the art has
      {101, 12, 0, 0, true, 3, 2, 3},
      {101, 5, 0, 0, true, 5, 1, 3},
      {101, 18, 0, 0, true, 9, 2, 3},   // never layer 0
      {101, 27, 0, 0, true, 9, 3, 3},
      {101, 5, 3, 22, true, 5, 3, 22},
      {101, -4, 0, 0, true, 1, 1, 3},
      {404, 0, 0, 0, true, 3, 1, 3},    // an id stored as text is the same art
      {555, 7, 2, 9, false, 1, 1, 1},   // a new art starts at the beginning whatever was passed
  };
  Json start = store()["wuXue"];
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " lv " + std::to_string(c.lv));
    store()["wuXue"] = start;
    EXPECT_EQ(arts().changeItem(c.id, c.lv, c.state, c.realLv), c.known);
    const Json* art = arts().getItem(c.id);
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(rt::jint(*art, "lv"), c.wantLv);
    EXPECT_EQ(rt::jint(*art, "state"), c.wantState);
    EXPECT_EQ(rt::jint(*art, "real_lv"), c.wantReal);
  }
  EXPECT_EQ(store()["wuXue"].size(), start.size() + 1);
}

TEST_F(ArtsModel, RegroupingOrdersTheListAndFillsTabsAndTheMasters) {
  store()["wuXue"] = Json::parse(R"([{"id": 301}, {"id": 2101}, {"id": 201}, {"id": 1022}])");
  arts().setData();
  EXPECT_EQ(ids(store()["wuXue"]), (std::vector<long long>{201, 301, 1022, 2101}));
  EXPECT_EQ(arts().tabs(), (std::vector<int>{1, 2, 3, 10}));
  EXPECT_EQ(ids(arts().groups()[2]), (std::vector<long long>{201}));
  EXPECT_EQ(ids(arts().groups()[10]), (std::vector<long long>{2101}));
  EXPECT_EQ(ids(BaiShi::getInstance().tech), (std::vector<long long>{2101}));

  // A sect art gets the last tab; an id that is no number joins no group and breaks nothing.
  store()["wuXue"] = Json::parse(R"([{"id": 3201}, {"id": "x1"}, {"id": 5101}, {"id": 501}, {"id": 9}])");
  arts().setData();
  EXPECT_EQ(arts().tabs(), (std::vector<int>{5, 9, 10, 11}));
  EXPECT_EQ(ids(arts().groups()[11]), (std::vector<long long>{3201}));
  EXPECT_EQ(ids(arts().groups()[10]), (std::vector<long long>{5101}));
  EXPECT_TRUE(arts().groups()[0].empty());
}

TEST_F(ArtsModel, RemovingAndLookingUp) {
  store()["wuXue"] = Json::parse(R"([{"id": 201}, {"id": 2101}, {"id": 3201}, {"id": 201, "lv": 2}])");
  arts().setData();
  struct Have {
    long long id;
    int type;
    bool held;
  } haves[] = {{3201, 2, true}, {3201, 1, false}, {2101, 1, true}, {2101, 2, false},
               {201, 1, false}, {201, 0, true},   {3201, 0, true},  {777, 0, false}};
  for (const Have& h : haves) EXPECT_EQ(arts().isHave(h.id, h.type), h.held) << h.id << "/" << h.type;

  arts().delItem(201);
  EXPECT_EQ(ids(store()["wuXue"]), (std::vector<long long>{201, 2101, 3201})) << "only the first record goes";
  EXPECT_EQ(rt::jint(*arts().getItem(201), "lv"), 2);
  arts().delItem(777);
  EXPECT_EQ(store()["wuXue"].size(), 3u);
  EXPECT_EQ(arts().getItem(777), nullptr);

  arts().delTech();
  EXPECT_EQ(ids(store()["wuXue"]), (std::vector<long long>{201}));
  EXPECT_FALSE(arts().isHave(2101, 1));
  EXPECT_FALSE(arts().isHave(3201, 2));
  EXPECT_TRUE(BaiShi::getInstance().tech.empty());
}

TEST_F(ArtsModel, TheLastArtRefinedAwayLeavesNoTabs) {
  store()["wuXue"] = Json::parse(R"([{"id": 2101}])");
  arts().setData();
  ASSERT_TRUE(arts().isHave(2101, 1));
  arts().delItem(2101);
  EXPECT_TRUE(arts().tabs().empty());
  EXPECT_TRUE(arts().groups()[10].empty());
  EXPECT_FALSE(arts().isHave(2101, 1));
  EXPECT_TRUE(BaiShi::getInstance().tech.empty());
}

TEST_F(ArtsModel, ABrokenListBreaksNothingAndNoStoreIsAFault) {
  store()["wuXue"] = Json::object();
  EXPECT_FALSE(arts().changeItem(101));
  EXPECT_EQ(ids(store()["wuXue"]), (std::vector<long long>{101}));
  store()["wuXue"] = Json::parse(R"([7, null, {"id": 101, "lv": "x"}])");
  EXPECT_TRUE(arts().changeItem(101));
  EXPECT_EQ(rt::jint(*arts().getItem(101), "lv"), 1);
  // Without a store the model is not there and a change is a fault reported by name;
  // a look-up finds nothing.
  MartialArts& model = arts();
  QingLuo::data.reset();
  EXPECT_THROW(arts(), std::logic_error);
  EXPECT_THROW(model.changeItem(101), std::logic_error);
  EXPECT_THROW(model.delItem(101), std::logic_error);
  EXPECT_THROW(model.delTech(), std::logic_error);
  EXPECT_THROW(model.setData(), std::logic_error);
  EXPECT_EQ(model.getItem(101), nullptr);
  EXPECT_FALSE(model.isHave(101, 0));
}

}  // namespace
