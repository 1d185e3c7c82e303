// The result panel's pages: the statistics of each duel with the advice after a lost
// duel, and what they count.
#include "events/piki_fixture.h"

using namespace testing_support;

namespace {

// Plays a fight to its close and cuts its statistics text into lines; the tests build the fight
// and hold the expected text.
class Pages : public ReplayTest {
 protected:
  // The statistics of a fight played to its end in fast mode.
  std::string statsOf(const Json& fight, bool isTeam = false) {
    if (isTeam) replay().showTeamPK(top(), Json{{"info", fight}}, true);
    else replay().show(top(), Json{{"info", fight}}, true);
    // 40 s on the manual clock must outlast the longest fight here, eleven bouts, and its own
    // closing. The check after it catches a run that was too short; the text stays readable once
    // the replay has closed.
    run(40000);
    EXPECT_FALSE(replay().isOpen());
    return replay().statisticsText();
  }
  // Without a line break rfind gives npos, and npos + 1 wraps to 0, so the whole text comes back.
  static std::string lastLine(const std::string& text) { return text.substr(text.rfind('\n') + 1); }
  // Gives one piece more than there are line breaks; a text ending in a break gives an empty last
  // piece. The sizes checked below count on that.
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) out.push_back(text.substr(at, nl - at));
    out.push_back(text.substr(at));
    return out;
  }
};

TEST_F(Pages, TheAdviceAfterALostDuel) {
  struct Advice {
    const char* what;
    long long life1, life2;
    Json more1, more2, arms, pk, win;
    const char* line;
  };
  const Json none = Json::object();
  const Json even = {{"user1", 0}, {"user2", 0}};
  const Json noPk = Json::array();
  const Json rightTech = Json::array({action(9, 1022, 1, 5, fx(2), Json::array({95, 100}))});
  // The first advice needs more than 1.5 times the own life: 151 against 100 gets it, 150 falls
  // through to the weapon rule. Against an own life of 0, 1 is enough and 0 is not. The won row
  // would meet the life and weapon rules, yet gets no advice.
  const std::vector<Advice> table = {
      {"far stronger", 100, 151, none, none, even, noPk, 9, "建议：对方功力深不可测，请先提升自身实力!"},
      {"exactly 1.5 times, weapon restrained", 100, 150, none, none, {{"user1", 5}, {"user2", 1}}, noPk, 9,
       "建议：对方武器克制于你，可尝试更换武器!"},
      {"a life of 0", 0, 1, none, none, even, noPk, 9, "建议：对方功力深不可测，请先提升自身实力!"},
      {"both lives 0", 0, 0, none, none, even, noPk, 9, "对方略胜一筹!"},
      {"a stronger pet", 100, 100, {{"pet", {{"hurt", 10}}}}, {{"pet", {{"hurt", 50}}}}, even, noPk, 9,
       "建议：对方宠物很强，培养一只厉害的宝宝再来试试!"},
      {"more specials", 100, 100, none, none, even, rightTech, 9, "建议：对方的内功很高哦，提升您的内力再来挑战他吧！"},
      {"element restrained", 100, 100, {{"main_attr", 5}}, {{"main_attr", 1}}, even, noPk, 9,
       "建议：对方五行克制于你，可尝试转换五行属性!"},
      {"no rule holds", 100, 120, {{"main_attr", 1}}, {{"main_attr", 5}}, {{"user1", 1}, {"user2", 5}}, noPk, 9,
       "对方略胜一筹!"},
      {"won", 100, 900, none, none, {{"user1", 5}, {"user2", 1}}, noPk, "7", "阁下技高一筹!"},
  };
  for (const Advice& a : table) {
    SCOPED_TRACE(a.what);
    EXPECT_EQ(lastLine(statsOf(duel(fighter("7", "甲", a.life1, a.more1), fighter(9, "乙", a.life2, a.more2), a.win, a.pk, a.arms))),
              a.line);
  }
  // Read after the swap: the local player's life is compared, wherever the server put it.
  EXPECT_EQ(lastLine(statsOf(duel(fighter(9, "乙", 151), fighter("7", "甲", 100), 9, noPk))),
            "建议：对方功力深不可测，请先提升自身实力!");
}

TEST_F(Pages, ADuelsStatistics) {
  Json pk = Json::array({action("7", 1022, 2, 5, fx(2, 0, 4), Json::array({100, 95})),
                         action(9, 0, 2, 5, fx(0, 0, 5, 3), Json::array({95, 95}))});
  // Element 1 restrains 5 and weapon 2 is restrained by 3. Both actions are criticals, but a
  // duel's page has no line for those, unlike a team's.
  const std::string text =
      statsOf(duel(fighter("7", "甲", 100, {{"main_attr", 1}}), fighter(9, "乙", 100, {{"main_attr", 5}, {"pet", {{"hurt", 4}}}}),
                   "7", pk, {{"user1", 2}, {"user2", 3}}));
  EXPECT_EQ(lines(text), (std::vector<std::string>{"百晓生点评：", "甲 对阵 乙", PiKi::kSeparator, "五行:克制", "武器:被克制",
                                                   "甲触发特技(内功心法)次数:2次", "乙触发特技(内功心法)次数:1次",
                                                   "甲的宠物伤害:0", "乙的宠物伤害:4", PiKi::kSeparator, "阁下技高一筹!"}))
      << "a special that was dodged counts twice for its actor in a duel";
}

TEST_F(Pages, ATeamFightsStatisticsListEveryBout) {
  Json pk = Json::array({action("7", 1022, 2, 5, fx(2, 0, 4), Json::array({100, 95})),
                         action(9, 0, 2, 5, fx(), Json::array({95, 95}))});
  std::vector<Json> bouts;
  // The first bout alone has actions; the other ten show that an empty bout still gets its full
  // block.
  for (int i = 0; i < 11; ++i) bouts.push_back(duel(fighter("7", "甲"), fighter(9, "乙" + std::to_string(i + 1)), "7", i ? Json::array() : pk));
  const auto all = lines(statsOf(team(std::move(bouts)), true));
  // One heading, then 12 lines a bout from its title to its closing separator. It must hold before
  // the fixed positions below are read.
  ASSERT_EQ(all.size(), 1u + 11 * 12);
  EXPECT_EQ(std::vector<std::string>(all.begin() + 1, all.begin() + 14),
            (std::vector<std::string>{"第一回合", "甲 对阵 乙1", PiKi::kSeparator, "五行:未克制", "武器:未克制", "甲的宠物伤害:0",
                                      "乙1的宠物伤害:0", "甲暴击次数:1次", "甲触发特技(内功心法)次数:1次", "乙1暴击次数:1次",
                                      "乙1触发特技(内功心法)次数:0次", PiKi::kSeparator, "第二回合"}))
      << "once in a team fight; no advice";
  // Bout n starts at 1 + (n - 1) * 12. Ten is the last number checked as a Chinese numeral; eleven
  // is written in digits.
  EXPECT_EQ(all[1 + 9 * 12], "第十回合");
  EXPECT_EQ(all[1 + 10 * 12], "第11回合");
}

}  // namespace
