/*
 * Pins down the texts the game globals produce: times, random phrases, visitor greetings, and the
 * ordering of fragments. Randomness is made repeatable by queueing the draws before a call, so the
 * expected phrase can be worked out as the draw times the list size, cut to a whole number.
 * Expected phrases are mostly looked up in the lists themselves, which keeps these tests valid
 * when the wording changes but not when the order or size does. getVisitor() gives its result
 * through globals, so its checks read those after the call.
 */
#include <algorithm>
#include <deque>

#include "gameglobals_fixture.h"
#include "support/Random.h"
#include "utils/GameSound.h"

using rt::Json;

namespace {

// Fixture for the tests that need the tables or a controlled random source. Draws must be queued
// before the call that uses them, and each phrase function tested here takes one.
class GameGlobalsTexts : public GameGlobalsTables {
 protected:
  // The next draws of the runtime's random source, in order (then 0).
  void draws(std::deque<double> values) {
    testing_support::queueRandoms(app.rt(), std::move(values));
  }
};

// Hours do not wrap at a day or stop at two digits: 90061 is 25 * 3600 + 61, hence 25:01:01. With
// isHours false the hours are dropped, not carried into the minutes, so 3725 gives 02:05 and
// 360000 gives 00:00.
TEST(GameGlobalsTime, ReturnTime) {
  struct Case {
    long long n;
    bool isHours;
    const char* text;
  } cases[] = {
      {0, true, "00:00:00"},        {59, true, "00:00:59"},     {3725, true, "01:02:05"},
      {3725, false, "02:05"},       {360000, true, "100:00:00"}, {360000, false, "00:00"},
      {86399, true, "23:59:59"},    {90061, true, "25:01:01"},   {600, false, "10:00"},
      {-5, true, "00:00:00"},  // a countdown past its end
  };
  for (const auto& c : cases) EXPECT_EQ(GameGlobals::returnTime(c.n, c.isHours), c.text) << c.n;
}

// The edges are uneven: 60 is still shown in seconds and minutes begin at 61, while 3600 already
// counts as an hour. Minutes are rounded down (3599 / 60 is 59.98, shown as 59) and hours keep one
// decimal.
TEST(GameGlobalsTime, ReturnHours) {
  struct Case {
    double n;
    const char* text;
  } cases[] = {{0, "0秒"},         {59, "59秒"},         {60, "60秒"},         {61, "1分钟"},
               {3599, "59分钟"},   {3600, "1.0小时"},    {5400, "1.5小时"},    {36000, "10.0小时"}};
  for (const auto& c : cases) EXPECT_EQ(GameGlobals::returnHours(c.n), c.text) << c.n;
}

TEST_F(GameGlobalsTexts, GetTimeStrInTheDevicesZone) {
  // 2026-03-05 01:02:03 UTC is 09:02:03 in the players' zone (UTC+8).
  const double ms = 1772672523000.0;
  EXPECT_EQ(GameGlobals::getTimeStr(ms, 2), "09:02:03");
  EXPECT_EQ(GameGlobals::getTimeStr(ms, 3), "2026-03-05");
  // The trailing space belongs to the text. An unlisted type such as 7 gives the same form as
  // leaving the type out.
  EXPECT_EQ(GameGlobals::getTimeStr(ms), "03/05 09:02 ");
  EXPECT_EQ(GameGlobals::getTimeStr(ms, 7), "03/05 09:02 ");
  // The same instant now reads eight hours earlier, so the offset is looked up at each call and
  // not remembered from the first one.
  app.rt().setTimezoneOffsetMinutes(0);
  EXPECT_EQ(GameGlobals::getTimeStr(ms, 2), "01:02:03");
}

TEST_F(GameGlobalsTexts, PhraseListsHaveTheirCounts) {
  struct Case {
    const char* list;
    size_t count;
  } cases[] = {{"xzb1", 7}, {"xzb1_1", 4}, {"xzb2", 11}, {"xzb3", 3},  {"xzb4", 5},  {"xzb5", 5},   {"xzb6", 6},
               {"xzb7", 5}, {"xzb8", 4},   {"xzb9", 6},  {"xzb10", 8}, {"xzb12", 5}, {"show_txts", 4}};
  for (const auto& c : cases) {
    const auto& list = GameGlobals::phrases(c.list);
    EXPECT_EQ(list.size(), c.count) << c.list;
    for (const auto& p : list) EXPECT_FALSE(p.empty()) << c.list;
  }
  // There is no list of this name between xzb10 and xzb12; an unknown name gives an empty list, so
  // callers must not index the result unchecked.
  EXPECT_TRUE(GameGlobals::phrases("xzb11").empty());
  EXPECT_EQ(GameGlobals::visitorNames().size(), 7u);
  for (const auto& story : GameGlobals::phrases("show_txts")) EXPECT_NE(story.find("XXX"), std::string::npos);
}

TEST_F(GameGlobalsTexts, RandomPhrasesDrawFromTheirOwnList) {
  struct Case {
    const char* list;
    // Only functions without parameters fit this pointer type; the two that take an argument are
    // checked after the loop.
    std::string (*draw)();
  } cases[] = {{"xzb4", GameGlobals::getJinBi}, {"xzb5", GameGlobals::getFuJinBi}, {"xzb6", GameGlobals::getAddAtt},
               {"xzb7", GameGlobals::getFuAtt}, {"xzb8", GameGlobals::getExp},     {"xzb9", GameGlobals::getItem}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    const auto& list = GameGlobals::phrases(c.list);
    // For five entries these draws give 0, 4, 2 (0.5 * 5 = 2.5) and, held at the last entry, 4. A
    // function that took a second draw would shift the ones after it and fail.
    draws({0.0, 0.999999, 0.5, 1.0});
    EXPECT_EQ(c.draw(), list.front());
    EXPECT_EQ(c.draw(), list.back());
    EXPECT_EQ(c.draw(), list[list.size() / 2]);
    EXPECT_EQ(c.draw(), list.back());  // a source that returns 1 still stays inside the list
  }
  const auto& xzb3 = GameGlobals::phrases("xzb3");
  const auto& xzb12 = GameGlobals::phrases("xzb12");
  // 0.7 * 3 = 2.1 gives entry 2 of xzb3, and 0.7 * 5 = 3.5 gives entry 3 of xzb12.
  draws({0.7, 0.7});
  EXPECT_EQ(GameGlobals::getWuGongTiSheng(101), xzb3[2]);
  EXPECT_EQ(GameGlobals::getExpStr(9), xzb12[3]);
}

TEST_F(GameGlobalsTexts, GetHuoDeWuGongQuotesTheName) {
  const auto& xzb1 = GameGlobals::phrases("xzb1");
  const auto& xzb1_1 = GameGlobals::phrases("xzb1_1");
  struct Case {
    // Json, since ids come as numbers or as text: 205 and "205" must find the same name.
    Json id;
    bool isAvt;
    int type;
    std::string expected;
  } cases[] = {
      {205, false, 0, xzb1[0] + "\"独孤九剑\""},
      {"205", true, 0, xzb1_1[0] + "\"独孤九剑\""},
      {105, false, 1, xzb1[0] + "\"洗髓经\""},
      {105, true, 1, xzb1[0] + "\"洗髓经\""},  // books draw from the trip list either way
      {2, false, 2, xzb1[0] + "\"督脉图\""},
      {999, false, 0, xzb1[0] + "\"无id的武功\""},
      {999, false, 2, xzb1[0] + "\"任脉图\""},
  };
  for (const auto& c : cases) {
    // Fixes the phrase at entry 0, so that only the chosen list and the quoted name can differ
    // between cases. An unknown id still yields a name, and which one depends on the type.
    draws({0.0});
    EXPECT_EQ(GameGlobals::getHuoDeWuGong(c.id, c.isAvt, c.type), c.expected) << c.id.dump() << " type " << c.type;
  }
}

TEST_F(GameGlobalsTexts, GetJingDianByRegion) {
  const auto& xzb2 = GameGlobals::phrases("xzb2");
  // Region ids start at 1 and entries at 0, so id 3 reads xzb2[2]. Ids outside 1 to 11 fall back
  // to the first entry.
  for (long long id = 1; id <= 11; ++id) EXPECT_EQ(GameGlobals::getJingDian(id), xzb2[id - 1]);
  for (long long id : {0LL, 12LL, -1LL, 100000LL}) EXPECT_EQ(GameGlobals::getJingDian(id), xzb2[0]) << id;
}

TEST_F(GameGlobalsTexts, GetVisitorPairsNameAndGreeting) {
  const auto& xzb10 = GameGlobals::phrases("xzb10");
  const auto& names = GameGlobals::visitorNames();
  // 1001 and 1002 have one fixed entry each, 1003 draws among entries 2 to 4 and 1004 among 5 and
  // 6. For 1003 a draw of 0.5 gives 2 + (0.5 * 3 = 1.5, cut to 1) = 3. Name and greeting must come
  // from the same index.
  struct Case {
    long long id;
    double r;
    size_t index;
  } cases[] = {{1001, 0.99, 0}, {1002, 0.0, 1}, {1003, 0.0, 2}, {1003, 0.5, 3},
               {1003, 0.99, 4}, {1004, 0.0, 5}, {1004, 0.99, 6}, {1004, 1.0, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " r " + std::to_string(c.r));
    // Set again for every case because getVisitor() clears it; otherwise the check below would
    // hold from the second case on without proving anything.
    GameGlobals::isNewVisitor = true;
    draws({c.r});
    GameGlobals::getVisitor(c.id);
    EXPECT_EQ(GameGlobals::nowVisitorName, names[c.index]);
    EXPECT_EQ(GameGlobals::nowVisitorStr, xzb10[c.index]);
    EXPECT_FALSE(GameGlobals::isNewVisitor);
  }

  // A player visitor: the greeting changes, the name stays as it was.
  GameGlobals::nowVisitorName = "王大娘";
  GameGlobals::isNewVisitor = true;
  GameGlobals::getVisitor(88123);
  EXPECT_EQ(GameGlobals::nowVisitorName, "王大娘");
  EXPECT_EQ(GameGlobals::nowVisitorStr, "小伙伴过来拜访了,快点招待他吧");
  EXPECT_FALSE(GameGlobals::isNewVisitor);
}

TEST_F(GameGlobalsTexts, ServerNumbersMayArriveAsText) {
  // Values taken straight from a reply: texts read as their numbers, anything else as 0.
  app.store().records["ShiLuQingLuo"] = Json::parse(R"({"playerInfo": {"nickname": "阿福"}})");
  EXPECT_EQ(GameGlobals::returnTime(Json("3725")), "01:02:05");
  EXPECT_EQ(GameGlobals::returnTime(Json::array(), false), "00:00");
  EXPECT_EQ(GameGlobals::returnHours(Json("5400")), "1.5小时");
  EXPECT_EQ(GameGlobals::getTimeStr(Json("1772672523000"), 3), "2026-03-05");
  EXPECT_EQ(GameGlobals::getJingDian(Json("3")), GameGlobals::phrases("xzb2")[2]);
  EXPECT_EQ(GameGlobals::getJingDian(Json::object()), GameGlobals::phrases("xzb2")[0]);
  EXPECT_EQ(GameGlobals::returnGetChild(Json("2")).find("阿福"), 0u);
  // "x" is not a number and reads as 0, for which there is no text.
  EXPECT_EQ(GameGlobals::returnGetChild(Json("x")), "");
  GameGlobals::getVisitor(Json("1002"));
  EXPECT_EQ(GameGlobals::nowVisitorName, GameGlobals::visitorNames()[1]);
  EXPECT_EQ(GameGlobals::word(GameGlobals::camps, Json("2")), "正");
  EXPECT_EQ(GameGlobals::word(GameGlobals::camps, Json()), "");
  EXPECT_EQ(GameGlobals::equipColor(Json("5")), 0xFF0000u);
  GameGlobals::battle = Json::parse(R"([{"npc_id": 1, "row": 0}, {"npc_id": 2, "row": 1}])");
  EXPECT_EQ(rt::jint(GameGlobals::getBattle(Json("2"), Json("0")), "row"), 1);
  EXPECT_EQ(GameGlobals::getSpeak(1, Json("0"), Json("1")), "");
}

TEST_F(GameGlobalsTexts, PlaySoundPlaysOnceAtTheVolumeAndHonoursTheSwitch) {
  app.audio().lengths["sound_dj1"] = 300;
  GameGlobals::playSound("sound_dj1", 0.5);
  ASSERT_EQ(app.audio().plays.size(), 1u);
  EXPECT_EQ(app.audio().plays.begin()->second.name, "sound_dj1");
  EXPECT_DOUBLE_EQ(app.audio().plays.begin()->second.volume, 0.5);
  // Switched off only after one play has been counted, so a count that stays at 1 shows that the
  // second request was dropped.
  GameSound::isMusic = false;
  GameGlobals::playSound("sound_dj1", 0.5);
  EXPECT_EQ(app.audio().plays.size(), 1u);
}

// Ids are compared as numbers even when they are text: as strings "10" would sort before "2". A
// missing id sorts below 1, and two values without any id are equal.
TEST(GameGlobalsSort, SortOnFragmentByNumericId) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  } cases[] = {{R"({"id": 2})", R"({"id": 10})", -1}, {R"({"id": "10"})", R"({"id": 2})", 1},
               {R"({"id": "5"})", R"({"id": 5})", 0},  {R"({})", R"({"id": 1})", -1},
               {R"(null)", R"("x")", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(GameGlobals::sortOnFragment(Json::parse(c.a), Json::parse(c.b)), c.order) << c.a << " vs " << c.b;

  // 4 and 4.5 show that fractions count in the comparison; cut to whole numbers the two would tie,
  // and std::sort promises no order for ties.
  Json list = Json::parse(R"([{"id": "30"}, {"id": 4}, {"id": "100"}, {"id": 4.5}])");
  std::sort(list.begin(), list.end(), GameGlobals::fragmentLess);
  EXPECT_EQ(list, Json::parse(R"([{"id": 4}, {"id": 4.5}, {"id": "30"}, {"id": "100"}])"));
}

}  // namespace
