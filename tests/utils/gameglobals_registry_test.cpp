/*
 * Checks that the process-wide game registry returns to its starting values and that its word
 * lists can be indexed with good and bad numbers. One helper states the starting values, a second
 * moves the members away from them, and the two reset tests run that pair around resetAll() or a
 * restart of the runtime. The members are static, so what one test leaves behind is still there
 * for the next test in the same process. A new member needs a line in both helpers to be checked
 * by name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Runtime.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {

// The configuration tables that have a global of their own.
std::vector<Json*> everyTable() {
  using G = GameGlobals;
  // Addresses rather than copies: changeEverything() writes through them into the globals
  // themselves.
  return {&G::itemInfo,    &G::wuXue,        &G::tech,       &G::arena_rank,   &G::explore_rank,
          &G::family_arena_rank_award,           &G::login_award, &G::new_regist_award, &G::seven_award,
          &G::avt_list,    &G::pay_list,     &G::recharge,   &G::battle_list,  &G::battle,
          &G::point_exchange, &G::speak_config, &G::speak_label, &G::breakBody, &G::specialSkill,
          &G::blessedSpot, &G::noticeInfo,   &G::serverList, &G::family_manor, &G::garden_drug,
          &G::dress};
}

// EXPECT is used throughout, so one run reports every member that was not restored instead of
// stopping at the first.
void expectInitialValues() {
  EXPECT_DOUBLE_EQ(GameGlobals::myScale, 1.5);
  EXPECT_DOUBLE_EQ(GameGlobals::fullHeight, 960);
  EXPECT_DOUBLE_EQ(GameGlobals::topY, 0);
  EXPECT_DOUBLE_EQ(GameGlobals::bottomY, 960);
  EXPECT_DOUBLE_EQ(GameGlobals::gapHeight, 0);
  EXPECT_EQ(GameGlobals::bottom, nullptr);
  EXPECT_EQ(GameGlobals::middle, nullptr);
  EXPECT_EQ(GameGlobals::top, nullptr);
  EXPECT_EQ(GameGlobals::version, "3.1.0");
  EXPECT_EQ(GameGlobals::isTest, GameGlobals::kIsTestBuild);
  EXPECT_FALSE(GameGlobals::isIOS);
  EXPECT_TRUE(GameGlobals::isString);
  EXPECT_FALSE(GameGlobals::isJoinCampFight);
  EXPECT_FALSE(GameGlobals::isShowNotice);
  EXPECT_EQ(GameGlobals::nowPage, "");
  EXPECT_TRUE(GameGlobals::qvUser.empty());
  EXPECT_EQ(GameGlobals::_socketHost, "");
  EXPECT_EQ(GameGlobals::_socketPort, 0);
  EXPECT_EQ(GameGlobals::guideTask, nullptr);
  EXPECT_TRUE(GameGlobals::payTimes.is_null());
  EXPECT_TRUE(GameGlobals::month_card.is_null());
  EXPECT_TRUE(GameGlobals::sect_role_names.empty());
  EXPECT_TRUE(GameGlobals::errorInfo.empty());
  // The kind of emptiness counts: null, {} and [] compare unequal in Json, so a member reset to
  // the wrong one of them fails here.
  EXPECT_EQ(GameGlobals::config, Json::object());
  EXPECT_EQ(GameGlobals::nowVisitor, Json::array());
  EXPECT_FALSE(GameGlobals::isNewVisitor);
  EXPECT_EQ(GameGlobals::nowVisitorName, "");
  EXPECT_EQ(GameGlobals::nowVisitorStr, "");
  for (const Json* t : everyTable()) EXPECT_EQ(*t, Json::array());
  // The whole registry, whatever members it gains.
  EXPECT_TRUE(GameGlobals::state == GameGlobals::State{});
}

// Each value has to differ from the one expectInitialValues() wants; with an equal value, a reset
// that skipped that member would go unnoticed.
void changeEverything() {
  GameGlobals::myScale = 2;
  GameGlobals::fullHeight = 1280;
  GameGlobals::topY = -130;
  GameGlobals::bottomY = 1090;
  GameGlobals::gapHeight = 320;
  GameGlobals::bottom = std::make_shared<rt::Sprite>();
  GameGlobals::middle = std::make_shared<rt::Sprite>();
  GameGlobals::top = std::make_shared<rt::Sprite>();
  GameGlobals::version = "9.9.9";
  // Negated instead of fixed, so the value differs from the start whichever way kIsTestBuild is
  // set.
  GameGlobals::isTest = !GameGlobals::kIsTestBuild;
  GameGlobals::isIOS = true;
  GameGlobals::isString = false;
  GameGlobals::isJoinCampFight = true;
  GameGlobals::isShowNotice = true;
  GameGlobals::nowPage = "forecourt";
  GameGlobals::qvUser = {"u1", "tok"};
  GameGlobals::_socketHost = "h";
  GameGlobals::_socketPort = 8080;
  GameGlobals::guideTask = std::make_shared<rt::Sprite>();
  GameGlobals::payTimes = {{"6", 1}};
  GameGlobals::month_card = {{"status", 0}};
  GameGlobals::sect_role_names = {"掌门"};
  GameGlobals::errorInfo = {{"1001", "错误"}};
  GameGlobals::config["base"] = Json::array({{{"key", "a"}, {"value", 1}}});
  GameGlobals::nowVisitor = Json::array({1001, 0, 1});
  GameGlobals::isNewVisitor = true;
  GameGlobals::nowVisitorName = "王大娘";
  GameGlobals::nowVisitorStr = "hi";
  for (Json* t : everyTable()) t->push_back({{"id", 1}});
  // Guards the tests that follow: if the writes did not reach the compared state, a reset that
  // does nothing would pass.
  EXPECT_FALSE(GameGlobals::state == GameGlobals::State{});
}

TEST(GameGlobalsRegistry, ResetAllRestoresEveryMember) {
  // The first reset removes whatever earlier tests left, so the first check does not depend on
  // test order.
  GameGlobals::resetAll();
  expectInitialValues();
  changeEverything();
  GameGlobals::resetAll();
  expectInitialValues();
}

TEST(GameGlobalsRegistry, ARestartBringsEveryMemberBack) {
  changeEverything();
  rt::Runtime::reset();
  expectInitialValues();
}

TEST(GameGlobalsRegistry, VocabularyIndexing) {
  EXPECT_EQ(GameGlobals::equip_colors.size(), 6u);
  EXPECT_EQ(GameGlobals::equip_colors[0], 0x999999u);
  EXPECT_EQ(GameGlobals::equip_colors[5], 0xFF0000u);
  EXPECT_EQ(GameGlobals::equipColor(3), 0x9900FFu);
  // Six colours give indexes 0 to 5. Both 6, one past the end, and -1 fall back to entry 0.
  EXPECT_EQ(GameGlobals::equipColor(6), 0x999999u);
  EXPECT_EQ(GameGlobals::equipColor(-1), 0x999999u);

  // Lists that start at 1 keep "" at index 0; typeSkills alone has a real entry there.
  struct Case {
    const std::vector<std::string>* list;
    // Counts the "" at index 0 as well: camps has size 4 for three real words, at indexes 1 to 3.
    size_t size;
    const char* first;
    const char* last;
  } cases[] = {
      {&GameGlobals::colorTxts, 6, "绿色", "红色"},       {&GameGlobals::serverArenaTitles, 5, "独孤求败", "寂寞高手"},
      {&GameGlobals::sectArenaTitles, 9, "武林盟主", "玄武使"}, {&GameGlobals::camps, 4, "中立", "邪"},
      {&GameGlobals::gemTxts, 6, "体魄石", "敏精石"},     {&GameGlobals::attrs, 6, "体力", "敏捷"},
      {&GameGlobals::typeTxts, 6, "土", "水"},            {&GameGlobals::typeTxts2, 6, "掌法", "奇门"},
      {&GameGlobals::skills, 6, "回春", "闪避"},          {&GameGlobals::typeInnerBook, 13, "体", "连招"},
      {&GameGlobals::seedTypes, 6, "普通", "绝品"},
  };
  for (const auto& c : cases) {
    // ASSERT, because the indexing and back() below would be undefined on a list that came out too
    // short.
    ASSERT_EQ(c.list->size(), c.size) << c.first;
    EXPECT_EQ((*c.list)[0], "");
    EXPECT_EQ((*c.list)[1], c.first);
    EXPECT_EQ(c.list->back(), c.last);
  }
  EXPECT_EQ(GameGlobals::typeSkills.size(), 11u);
  EXPECT_EQ(GameGlobals::typeSkills[0], "回春");
  EXPECT_EQ(GameGlobals::typeSkills[10], "属性特技");

  EXPECT_EQ(GameGlobals::word(GameGlobals::camps, 2), "正");
  // The last index of camps is 3, so 4 is the first one outside; out of range yields "" and does
  // not read past the list.
  EXPECT_EQ(GameGlobals::word(GameGlobals::camps, 4), "");
  EXPECT_EQ(GameGlobals::word(GameGlobals::camps, -1), "");
}

}  // namespace
