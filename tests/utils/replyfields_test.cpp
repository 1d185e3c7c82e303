// Which shapes of a reply's fight field are a fight: only a record with something in it
// (a single fight) or with at least one bout (a team or sect fight).
#include "utils/ReplyFields.h"

#include <gtest/gtest.h>

namespace {

using rt::Json;

TEST(ReplyFields, OnlyARecordWithSomethingInItIsAFight) {
  struct Case {
    const char* name;
    Json record;
    bool duel, team;
  };
  const Case cases[] = {
      {"Missing", Json(), false, false},
      {"EmptyList", Json::array(), false, false},
      {"EmptyObject", Json::object(), false, false},
      {"AText", "pk", false, false},
      {"AListOfOne", Json::array({Json{{"win", "1"}}}), false, false},
      {"ADuel", Json{{"user1", {{"id", "1"}}}, {"win", "1"}}, true, false},
      {"NoBouts", Json{{"num", 2}, {"log", Json::array()}}, true, false},
      {"BoutsNotAList", Json{{"num", 1}, {"log", Json::object()}}, true, false},
      {"ATeamFight", Json{{"num", 1}, {"log", Json::array({Json{{"win", "1"}}})}}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(replies::isFight(c.record), c.duel);
    EXPECT_EQ(replies::isTeamFight(c.record), c.team);
  }
}

}  // namespace
