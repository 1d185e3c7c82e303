/*
 * Drives the reward popup against a small store held in memory. Each award goes through show,
 * which books it into QingLuo::data at once and puts the card on the top layer; the later cases
 * then tap the card or the close button. The popup, the description and the store are shared by
 * the whole process, so SetUp fills the store for each test and TearDown drops it.
 */
#include <gtest/gtest.h>

#include "core/QingLuo.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/WuPingShuoMing.h"
#include "support/Clicks.h"
#include "support/Screens.h"

namespace {

class RewardPopup : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    if (!QingLuo::data) QingLuo::data = std::make_shared<LocalData>();
    auto& d = QingLuo::data->data;
    d["playerInfo"] = {{"coin", 100}};
    d["Study"] = {{"w_exp", 5}};
    d["info"] = {{"leftCleanCDTimes", 1}};
    d["items"] = rt::Json::array({{{"id", 7}, {"num", 2}}});
  }
  void TearDown() override { QingLuo::data.reset(); }
  HuoDeWuPing& popup() { return HuoDeWuPing::getInstance(); }
  rt::Json& store() { return QingLuo::data->data; }
};

// The rows share one store with no reset between them, so each must touch an entry of its own:
// item 7 goes from 2 to 5 in place, and item 9, not held before, is added behind it at index 1.
TEST_F(RewardPopup, BooksEachKindIntoTheStore) {
  struct Case {
    const char* award;
    const char* id;
    long long num;
    std::function<double(rt::Json&)> read;
    double expect;
  } cases[] = {
      {"coin", "", 50, [](rt::Json& d) { return rt::jnum(d["playerInfo"], "coin"); }, 150},
      {"wexp", "", 20, [](rt::Json& d) { return rt::jnum(d["Study"], "w_exp"); }, 25},
      {"speed", "", 2, [](rt::Json& d) { return rt::jnum(d["info"], "leftCleanCDTimes"); }, 3},
      {"item", "7", 3, [](rt::Json& d) { return rt::jnum(rt::jat(d["items"], 0), "num"); }, 5},
      {"item", "9", 1, [](rt::Json& d) { return rt::jnum(rt::jat(d["items"], 1), "id"); }, 9},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.award) + ":" + c.id);
    popup().show(*GameGlobals::top, "恭喜获得", AwardRecord{c.award, c.id, c.num});
    EXPECT_EQ(c.read(store()), c.expect);
  }
}

TEST_F(RewardPopup, CountsBeyondThePhoneRangeBookNothing) {
  // As an award arrives in a reply: the count is read within ±2^53, so adding it to what
  // the store holds cannot overflow.
  store()["items"] = rt::Json::array({{{"id", 7}, {"num", 9007199254740992LL}}});
  for (const char* num : {"9223372036854775807", "-9223372036854775808", "1e308", "\"inf\""}) {
    SCOPED_TRACE(num);
    // The count is pasted into the text so that the parser meets it exactly as written; the last
    // one is a string and not a number.
    AwardRecord a = AwardRecord::fromJson(rt::Json::parse(std::string(R"({"award":"item","id":7,"num":)") + num + "}"));
    EXPECT_EQ(a.num, 0);
    popup().show(*GameGlobals::top, "恭喜获得", a);
    EXPECT_EQ(rt::jint(rt::jat(store()["items"], 0), "num"), 9007199254740992LL);
  }
  // The largest count the readers take, on the largest the store holds: still exact.
  popup().show(*GameGlobals::top, "恭喜获得", AwardRecord::fromJson({{"award", "item"}, {"id", 7}, {"num", 9007199254740992LL}}));
  // 2^53 + 2^53 is 2^54, or 18014398509481984, which still fits 64 bits.
  EXPECT_EQ(rt::jat(store()["items"], 0)["num"], 2 * 9007199254740992LL);
}

TEST_F(RewardPopup, CloseCallsTheOpenerFirstThenLeaves) {
  bool called = false, onLayerWhenCalled = false;
  popup().show(*GameGlobals::top, "恭喜获得", AwardRecord{"coin", "", 1}, [&] {
    called = true;
    // Read inside the callback, because once the tap has returned the popup has already left the
    // layer.
    onLayerWhenCalled = popup().parent() != nullptr;
  });
  app.advance(400);  // the pop-in has ended
  app.audio().lengths["sound_dj1"] = 100;
  EXPECT_FALSE(testing_support::tapSounds(app, app.find("top/HuoDeWuPing/HDWP_MC/close_mc"))) << "no click";
  EXPECT_TRUE(called);
  EXPECT_TRUE(onLayerWhenCalled);
  EXPECT_EQ(popup().parent(), nullptr);
}

TEST_F(RewardPopup, TheCardDescribesTheThing) {
  popup().show(*GameGlobals::top, "恭喜获得", AwardRecord{"item", "7", 1});
  app.advance(400);
  EXPECT_TRUE(app.tap("top/HuoDeWuPing/HDWP_MC/mcc"));
  EXPECT_TRUE(WuPingShuoMing::getInstance().isOpen());
  EXPECT_EQ(rt::jstr(WuPingShuoMing::getInstance().shown(), "type"), "item");
}

}  // namespace
