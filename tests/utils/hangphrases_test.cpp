// The phrase pools of the hang narrations: their sizes and placeholders, the uniform
// draw, and the martial arts a fight line names.
#include "utils/HangPhrases.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/QingLuo.h"
#include "gdata/LocalData.h"
#include "support/Harness.h"
#include "support/Random.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;
namespace HP = HangPhrases;

// Counts entries, not occurrences: an entry holding the mark twice adds 1. A search for "XXX" also
// finds "XXX1" and "XXX2".
size_t count(const HP::Pool& pool, const std::string& mark) {
  size_t n = 0;
  for (const std::string& s : pool) n += s.find(mark) != std::string::npos;
  return n;
}

TEST(HangPhrases, PoolsHaveTheirSizesAndPlaceholders) {
  struct Case {
    const char* name;
    // A reference, so the table checks the pools themselves without copying them.
    const HP::Pool& pool;
    size_t size;
    size_t withXXX;  // entries holding "XXX" of any kind
  };
  const Case cases[] = {
      {"txt_str_1", HP::txt_str_1, 9, 0},       {"txt_str_2", HP::txt_str_2, 6, 0},
      {"txt_str_3", HP::txt_str_3, 4, 0},       {"txt_str_4", HP::txt_str_4, 7, 0},
      {"txt_str_5_1", HP::txt_str_5_1, 18, 0},  {"txt_str_5_2", HP::txt_str_5_2, 17, 0},
      {"txt_str_5_3", HP::txt_str_5_3, 14, 0},  {"txt_str_6", HP::txt_str_6, 18, 0},
      {"txt_str_10_1", HP::txt_str_10_1, 10, 0}, {"txt_str_10_2", HP::txt_str_10_2, 8, 0},
      {"txt_str_10_3", HP::txt_str_10_3, 11, 8}, {"txt_str_11_1", HP::txt_str_11_1, 8, 0},
      {"txt_str_11_2", HP::txt_str_11_2, 12, 0}, {"txt_str_21", HP::txt_str_21, 14, 14},
      {"txt_str_31_1", HP::txt_str_31_1, 7, 0},  {"txt_str_31_2", HP::txt_str_31_2, 7, 0},
      {"txt_str_31_3", HP::txt_str_31_3, 6, 0},  {"txt_str_31_4", HP::txt_str_31_4, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.pool.size(), c.size);
    EXPECT_EQ(count(c.pool, "XXX"), c.withXXX);
    for (const std::string& s : c.pool) EXPECT_FALSE(s.empty());
  }
  // All 14 entries name a first art and 3 of them a second one as well, so no entry uses XXX2
  // alone.
  EXPECT_EQ(count(HP::txt_str_21, "XXX1"), 14u);
  EXPECT_EQ(count(HP::txt_str_21, "XXX2"), 3u);
  // Looks are four-character phrases (three bytes each in UTF-8).
  for (const HP::Pool* pool : {&HP::txt_str_5_1, &HP::txt_str_5_2, &HP::txt_str_5_3, &HP::txt_str_11_2})
    for (const std::string& s : *pool) EXPECT_EQ(s.size(), 12u) << s;
}

// Gives each test a store for the learnt arts and a small table that turns ids into names. The
// store hangs on a global, so it is made in SetUp and released in TearDown; a test may also drop
// it early, as resetting an empty pointer does nothing.
class HangPhrasesDraws : public ::testing::Test {
 protected:
  void SetUp() override {
    QingLuo::data = std::make_shared<LocalData>();
    GameGlobals::wuXue = Json::parse(R"([{"id": 1101, "name": "太祖长拳"}, {"id": 2201, "name": "独孤九剑"},
                                        {"id": 3301, "name": "狮子吼"}])");
  }
  void TearDown() override { QingLuo::data.reset(); }
  // Replaces the learnt list with one {"id": ...} record per id. The order matters, since a draw
  // picks by position in this list and not by id.
  void learnt(Json ids) {
    Json list = Json::array();
    for (auto& id : ids) list.push_back({{"id", id}});
    QingLuo::data->data["wuXue"] = list;
  }
  TestApp app;
};

TEST_F(HangPhrasesDraws, EntryNumberIsTheDrawTimesTheSize) {
  // Three entries: 0.5 * 3 = 1.5 gives 1 and 0.999999 * 3 gives 2. The last draw is used on a pool
  // of six, where 0.25 * 6 = 1.5 gives 1.
  testing_support::queueRandoms(app.rt(), {0.0, 0.5, 0.999999, 0.25});
  EXPECT_EQ(HP::pick(HP::txt_str_31_4), HP::txt_str_31_4[0]);
  EXPECT_EQ(HP::pick(HP::txt_str_31_4), HP::txt_str_31_4[1]);
  EXPECT_EQ(HP::pick(HP::txt_str_31_4), HP::txt_str_31_4[2]);
  EXPECT_EQ(HP::pick(HP::txt_str_2), HP::txt_str_2[1]);
}

TEST_F(HangPhrasesDraws, ArtsReplaceXXX2FirstThenXXX1) {
  learnt({1101, 2201, 3301});
  // XXX2 draws entry 2, XXX1 entry 0; every place of one placeholder names the same art.
  testing_support::queueRandoms(app.rt(), {0.7, 0.1});
  // With three arts, 0.7 * 3 = 2.1 is entry 2 and 0.1 * 3 = 0.3 is entry 0. XXX2 takes the first
  // draw although the order of the draws could not be told from the text.
  EXPECT_EQ(HP::withArts("先XXX2后XXX1,再XXX1"), "先狮子吼后太祖长拳,再太祖长拳");
  // One placeholder, one draw; the two may coincide.
  testing_support::queueRandoms(app.rt(), {0.4, 0.4});
  EXPECT_EQ(HP::withArts("XXX2与XXX1"), "独孤九剑与独孤九剑");
  testing_support::queueRandoms(app.rt(), {0.4});
  // No draw is spent on the absent XXX2: 0.4 * 3 = 1.2 gives entry 1. Had it been spent, XXX1
  // would have drawn something else.
  EXPECT_EQ(HP::withArts("一招XXX1"), "一招独孤九剑");
  EXPECT_EQ(HP::withArts("无招"), "无招");
}

TEST_F(HangPhrasesDraws, UnknownAndMissingArts) {
  learnt({9999});
  EXPECT_EQ(HP::martialArtName(), "无id的武功");
  learnt(Json::array());
  EXPECT_EQ(HP::withArts("一招XXX1"), std::string("一招") + HP::kNoArt);
  // Text where a list belongs counts as nothing learnt and does not throw.
  QingLuo::data->data["wuXue"] = "broken";
  EXPECT_EQ(HP::martialArtName(), HP::kNoArt);
  QingLuo::data.reset();
  EXPECT_EQ(HP::martialArtName(), HP::kNoArt);  // no store: nothing learnt to name
}

}  // namespace
