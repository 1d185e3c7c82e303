// Every event card comes up with something a player can read before it asks for a tap:
// each status code with its sample record, each outcome entry type on a trip and in
// training, each achievement form, and every record the stand-in server's polls bring.
// Two entries tell nothing on purpose and stand as the empty card (kEmptyOnPurpose); an
// entry or record the client cannot tell never leaves an empty card waiting for a tap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "events/ShiJianStatus.h"
#include "events_fixture.h"

namespace events_test {
namespace {

namespace fs = std::filesystem;

// What a player reads on the card: a shown text holding more than blanks, or a shown
// picture; the close button does not count.
bool readable(const rt::DisplayObject& o) {
  if (!o.visible || o.alpha <= 0 || o.name == "close_mc") return false;
  if (auto* t = dynamic_cast<const rt::TextField*>(&o)) return t->text().find_first_not_of(" \n\t") != std::string::npos;
  if (auto* b = dynamic_cast<const rt::Bitmap*>(&o)) return b->bitmapData() != nullptr;
  if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
    for (auto& ch : c->children())
      if (readable(*ch)) return true;
  return false;
}

// The entries whose card is the empty card by design: an entry that says there is nothing
// to tell, and a failed art raise in training, which has no words of its own.
bool emptyOnPurpose(const Json& entry, long long status) {
  long long type = rt::jint(entry, "type");
  return type == 99 || (type == 3 && rt::jint(entry, "id") == 0 && status != 1);
}

class ReadableCardsTest : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    GameGlobals::family_manor = Json::parse(R"([{"id": 1, "name": "青石城"}, {"id": 2, "name": "青木城"}])");
  }
  // The stand-in server's poll replies, in order.
  static const Json& standInPolls() {
    static const Json polls = [] {
      std::ifstream in(fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / "commands" / "UserEvent.json");
      return rt::jarr(Json::parse(in, nullptr, false), "sequence");
    }();
    return polls;
  }
  static std::vector<Json> standInRecords() {
    std::vector<Json> out;
    for (const Json& poll : standInPolls())
      for (const Json& r : rt::jarr(rt::jget(rt::jget(poll, "data"), "info"), "playerEvents")) out.push_back(r);
    return out;
  }
  // Starts the queue with the records as one batch; the first card's pop-in is over.
  void playBatch(const Json& records) {
    oneChild();
    queue(records);
    play();
  }
  // A household of one child, to which the adoption offer shows.
  void oneChild() { store()["info"]["babysNum"] = 1; }
  // A tap on the close button once the reloads that cards ask for are answered.
  bool next() {
    settle();
    oneChild();
    if (!closeCard()) return false;
    app.advance(400);
    return true;
  }
  // The card on screen stands in front and holds something to read.
  void expectReadable() {
    ASSERT_TRUE(card().isOpen());
    EXPECT_TRUE(card().visible);
    EXPECT_DOUBLE_EQ(card().alpha, 1);
    EXPECT_NE(frame(), shijian::frame::Empty);
    EXPECT_TRUE(readable(card().symbol())) << "frame " << frame() << " has nothing to read";
  }
  void clearQueue() {
    for (int i = 0; i < 100 && card().isOpen(); ++i) {
      if (frame() == shijian::frame::AdoptionOffer) card().closeChildThis();
      else if (!next()) break;
    }
    settle();
    store()["playerEvents"] = Json::array();
  }
  static Json outcome(long long status, const Json& entries) {
    return {{"status", status}, {"baby", 1}, {"list", entries}};
  }
};

TEST_F(ReadableCardsTest, EveryStatusWithItsSampleRecord) {
  std::map<long long, Json> samples;
  for (const Json& r : standInRecords()) samples.emplace(rt::jint(r, "status"), r);
  // The statuses whose records the stand-in's polls do not bring.
  for (const Json& r : Json::parse(R"([
      {"status": 29, "type": 0, "list": {"award": "coin", "num": 500}},
      {"status": 40, "award": {"num": 5, "coin": 800}},
      {"status": 41, "list": {"addr_id": 1, "num": 7, "award": [{"num": 100}, {"num": 50}]}},
      {"status": 46, "baby": 1, "rank": 2, "award": [{"award": "coin", "num": 600}]},
      {"status": 50, "baby": 1, "rank": 2, "role": 3, "award": [{"award": "coin", "num": 900}]},
      {"status": 51, "award": [{"award": "coin", "num": 300}]},
      {"status": 54, "award": [{"award": "coin", "num": 300}]},
      {"status": 58, "rank": 9, "award": [{"award": "coin", "num": 800}]}])"))
    samples.emplace(rt::jint(r, "status"), r);
  // Every other status is an outcome record, told one entry at a time; beyond the table too.
  for (long long status = 0; status <= 60; ++status) {
    SCOPED_TRACE(testing::Message() << "status " << status);
    auto it = samples.find(status);
    const Json record =
        it != samples.end() ? it->second : outcome(status, Json::array({{{"type", 4}, {"num", 100}}}));
    if (shijian::hasOwnCard(status)) {
      EXPECT_NE(it, samples.end()) << "a status with a card of its own needs a sample record";
    }
    playBatch(Json::array({record}));
    expectReadable();
    clearQueue();
  }
}

TEST_F(ReadableCardsTest, EveryEntryTypeOnATripAndInTraining) {
  // The sample trip of the stand-in's polls holds one entry or more of each type it knows.
  std::vector<Json> entries;
  for (const Json& r : standInRecords())
    if (rt::jint(r, "status") == 1)
      for (const Json& e : rt::jarr(r, "list")) entries.push_back(e);
  entries.push_back({{"type", 99}});
  std::map<long long, int> known;
  for (const Json& e : entries) ++known[rt::jint(e, "type")];
  ASSERT_GE(known.size(), 17u);

  for (long long status : {1, 2}) {
    for (const Json& e : entries) {
      SCOPED_TRACE(testing::Message() << "status " << status << ", entry " << e.dump());
      playBatch(Json::array({outcome(status, Json::array({e}))}));
      if (emptyOnPurpose(e, status)) {
        EXPECT_EQ(frame(), shijian::frame::Empty);
      } else {
        expectReadable();
      }
      clearQueue();
    }
    // A type the client does not know: alone it is passed by; after a card the card stays
    // as it was, comes up again and goes on with a tap.
    const Json coinEntry = {{"type", 4}, {"num", 77}};
    for (long long type = 0; type <= 120; ++type) {
      if (known.count(type)) continue;
      SCOPED_TRACE(testing::Message() << "status " << status << ", unknown type " << type);
      playBatch(Json::array({outcome(status, Json::array({{{"type", type}, {"num", 5}}}))}));
      EXPECT_FALSE(card().isOpen()) << "frame " << frame();
      clearQueue();
      playBatch(Json::array({outcome(status, Json::array({coinEntry, {{"type", type}, {"num", 5}}}))}));
      ASSERT_TRUE(next());
      expectReadable();
      EXPECT_EQ(text("num_txt"), "+77");
      ASSERT_TRUE(next());
      EXPECT_FALSE(card().isOpen());
      clearQueue();
    }
  }
}

TEST_F(ReadableCardsTest, EveryAchievementForm) {
  const Json coin = {{"award", "coin"}, {"num", 1000}};
  const struct {
    const char* what;
    long long id;
    Json award;
  } forms[] = {
      {"shown", 1, coin},
      {"hidden, a book", 3, {{"award", "book"}, {"id", 102}, {"num", 1}}},
      {"hidden, a treasure", 3, {{"award", "bw"}, {"id", 41012}, {"num", 1}}},
      {"hidden, cultivation instead", 3, {{"award", "skill"}, {"id", 202}, {"data", {0, 25}}}},
      {"hidden, an art", 3, {{"award", "skill"}, {"id", 202}, {"data", {2, 0}}}},
      {"luck, an art", 4, {{"award", "skill"}, {"id", 202}, {"data", {1, 0}}}},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.what);
    playBatch(Json::array({outcome(19, Json::array({{{"id", f.id}, {"award", Json::array({f.award})}}}))}));
    expectReadable();
    clearQueue();
  }
  // An achievement that shows nothing as a card: passed by alone, the card before kept.
  for (long long id : {4LL, 5LL}) {
    SCOPED_TRACE(testing::Message() << "achievement " << id << " with coin");
    const Json hidden = {{"id", id}, {"award", Json::array({coin})}};
    playBatch(Json::array({outcome(19, Json::array({hidden}))}));
    EXPECT_FALSE(card().isOpen());
    clearQueue();
    playBatch(Json::array({outcome(19, Json::array({{{"id", 1}, {"award", Json::array({coin})}}, hidden}))}));
    ASSERT_TRUE(next());
    expectReadable();
    EXPECT_EQ(frame(), shijian::frame::ChildNews);
    clearQueue();
  }
}

TEST_F(ReadableCardsTest, EveryRecordTheStandInServerBrings) {
  const std::vector<Json> records = standInRecords();
  ASSERT_GE(records.size(), 20u);
  size_t cards = 0;
  for (const Json& r : records) cards += shijian::hasOwnCard(rt::jint(r, "status")) ? 1 : rt::jarr(r, "list").size();
  // The whole sample queue at once, as a run in a window plays it.
  for (const Json& poll : standInPolls()) {
    const Json& batch = rt::jarr(rt::jget(rt::jget(poll, "data"), "info"), "playerEvents");
    if (!batch.empty()) queue(batch);
  }
  oneChild();
  play();
  size_t seen = 0;
  while (card().isOpen() && seen < 200) {
    SCOPED_TRACE(testing::Message() << "card " << seen << ", frame " << frame());
    ++seen;
    if (frame() == shijian::frame::AdoptionOffer) {
      expectReadable();
      card().closeChildThis();
      app.advance(400);
      continue;
    }
    // The stand-in's trip and training records hold the two entries that tell nothing.
    if (frame() != shijian::frame::Empty) expectReadable();
    if (!next()) break;
  }
  EXPECT_FALSE(card().isOpen());
  EXPECT_EQ(seen, cards) << "each record of its own card and each entry shows one card";
}

}  // namespace
}  // namespace events_test
