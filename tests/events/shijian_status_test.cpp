// The status table of the polled events: which card each status code shows, which card
// kind its close follows, and the history word of each code.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "events/ShiJianStatus.h"
#include "events_fixture.h"

namespace events_test {
namespace {

// A record of each status as the server sends it, enough for its card.
Json recordOf(long long status) {
  Json r = {{"status", status}, {"baby", 1}, {"time", 1767254400}, {"rank", 4}};
  switch (status) {
    case 5:
    case 23: r["award"] = {{"0", {{"award", "coin"}, {"num", 100}}}, {"isdouble", false}}; break;
    case 11:
    case 15: r["list"] = {{"coin", 300}}; break;
    case 13: r["list"] = {{"fragment_id", 2}, {"fragment_num", 1}}; break;
    case 35:
    case 36: r["list"] = Json::array({{{"award", "coin"}, {"num", 50}}}); break;
    case 39: r["punish"] = {{"t", "2"}}; break;
    case 19: r["list"] = Json::array({{{"id", 1}, {"award", Json::array()}}}); break;
    default: r["list"] = Json::array({{{"type", 4}, {"num", 10}}}); break;
  }
  return r;
}

TEST_F(EventsTest, EachStatusShowsItsCardAndItsCloseGoesOn) {
  struct Case {
    long long status;
    int kind;
    int frame;  // 0: a card of the activity family, whose frame that family decides
  };
  const std::map<long long, Case> own = {{5, {5, 5, 25}},     {11, {11, 11, 60}},  {13, {13, 1, 61}},
                                         {15, {15, 15, 26}},  {23, {23, 23, 25}},  {35, {35, 25, 111}},
                                         {36, {36, 25, 110}}, {39, {39, 25, 110}}, {24, {24, 24, 0}},
                                         {29, {29, 1, 0}},    {30, {30, 1, 0}}};
  const std::set<long long> family = {25, 40, 41, 42, 45, 46, 47, 49, 50, 51, 53, 54, 57, 58};
  std::vector<Case> cases;
  for (long long s = 0; s <= 58; ++s) {
    if (own.count(s)) cases.push_back(own.at(s));
    else if (family.count(s)) cases.push_back({s, 25, 0});
    else cases.push_back({s, 1, s == 19 ? 20 : 1});  // the outcome card, its entry a coin find or an achievement
  }
  // Codes beyond the table are outcome records.
  for (long long s : {59LL, -3LL, 100000LL}) cases.push_back({s, 1, 1});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    overs = 0;
    queue(Json::array({recordOf(c.status), recordOf(0)}));
    play();
    ASSERT_TRUE(card().isOpen());
    EXPECT_EQ(card().kind(), c.kind);
    if (c.frame) { EXPECT_EQ(frame(), c.frame); }
    ASSERT_TRUE(closeCard());
    EXPECT_EQ(frame(), 1) << "the next record follows";
    ASSERT_TRUE(closeCard());
    EXPECT_FALSE(card().isOpen());
    EXPECT_EQ(overs, 1);
    settle();  // the achievement's reload
  }
}

TEST(ShiJianStatus, HistoryLabels) {
  const std::vector<std::string> labels = {
      "充值", "游历", "练功", "许愿", "拜访", "琅邪榜", "天机", "切磋", "", "元宝消费",          // 0-9
      "探宝", "打工", "探险", "邀请", "邀请", "摸金榜", "礼品码", "炼化", "奖励", "成就",        // 10-19
      "挑战守卫", "挂机", "", "世家竞技场", "洞天福地", "装备排名", "特技", "", "", "",       // 20-29
      "", "红包", "红包", "红包", "阵营战", "世家矿山", "挖矿", "挖矿", "挖矿", "挖矿",          // 30-39
      "领地", "领地", "领地", "散功", "", "门派", "门派", "门派", "门派", "魔童降世",            // 40-49
      "武林大会", "武林大会", "聚贤庄", "华山论剑", "华山论剑", "挖宝", "我是药神", "我是药神", "血战凌云塔"};  // 50-58
  for (long long s = 0; s <= 58; ++s) {
    if (s == 8 || s == 29 || s == 30) continue;
    EXPECT_EQ(shijian::statusLabel({{"status", s}}), labels[static_cast<size_t>(s)]) << s;
  }
  struct Case {
    Json record;
    const char* label;
  };
  for (const Case& c : {Case{{{"status", 8}, {"type", "answer"}}, "答题"}, Case{{{"status", 8}, {"type", "share"}}, "答题"},
                        Case{{{"status", 8}, {"type", "invite"}}, "邀请"}, Case{{{"status", 29}, {"type", 0}}, "绑定手机"},
                        Case{{{"status", 30}}, "绑定手机"}, Case{{{"status", 30}, {"type", 1}}, "邀请"},
                        Case{{{"status", 59}}, ""}})
    EXPECT_EQ(shijian::statusLabel(c.record), c.label) << c.record.dump();
}

}  // namespace
}  // namespace events_test
