// The event card queue: batches in order, entries within a record, the end signal, the
// adoption offer inside a record, cards of other kinds opened over the queue, and bad
// records and batches, which are passed over, never more.
#include <gtest/gtest.h>

#include "core/TiShi.h"
#include "core/XiuGaiMingZi.h"
#include "events/ShouYangWa.h"
#include "events_fixture.h"

namespace events_test {
namespace {

// These tests fill the queue with numbered coin finds, play it to the end and compare the sequence
// of cards with the expected one. The numbers make each coin card recognisable, so a lost,
// repeated or misplaced entry shows up in the list that playAll returns. Two counters back this
// up: closes counts the cards' CLOSE events, and overs counts the signals that the whole queue has
// ended. The adoption tests stop partway, answer the offer through its buttons and the server's
// reply, and then check that the rest still plays.
class QueueTest : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    card().addEventListener(GameEvent::CLOSE, [this](rt::Event&) { ++closes; });
  }
  // A trip record of coin finds, one entry per count.
  static Json coins(std::initializer_list<int> counts, long long baby = 1) {
    Json list = Json::array();
    // The count doubles as a label: coins({1, 2}) gives two entries whose cards read "+1" and
    // "+2".
    for (int n : counts) list.push_back({{"type", 4}, {"num", n}});
    return {{"status", 1}, {"baby", baby}, {"list", list}};
  }
  // The sex chooses the frame of the portrait on the offer, and the id is what the answer sends
  // back to the server.
  static Json offerEntry() {
    return {{"type", 22}, {"data", {{"id", 9001}, {"sex", 2}, {"skill_id", 201}, {"body_lv", 1}, {"sp_skill", 2}}}};
  }
  // The num_txt of each card until the queue ends, closing each.
  std::vector<std::string> playAll(size_t limit = 2000) {
    std::vector<std::string> seen;
    // The limit ends the loop if a queue keeps producing cards, so such an error appears as a
    // wrong list and not as a hang.
    while (card().isOpen() && seen.size() < limit) {
      // Only frame 1 is read for its num_txt. Other cards are noted by frame, so the tavern card
      // on 60 becomes "#60".
      seen.push_back(frame() == 1 ? text("num_txt") : "#" + std::to_string(frame()));
      if (!closeCard()) break;
    }
    return seen;
  }
  // Has to be called before play(): with two children in the household the offer is passed over
  // without a card.
  void oneChild() { store()["info"]["babysNum"] = 1; }
  // The question box hangs under GameGlobals::top and not under the card, so tapCard cannot reach
  // its buttons.
  bool tapBox(const std::string& button) {
    app.advance(600);
    return app.tap("YXTS_MC/mcc/" + button, GameGlobals::top.get());
  }
  int closes = 0;
};

using Seen = std::vector<std::string>;

TEST_F(QueueTest, BatchesInOrderAndOneEndSignal) {
  queue(Json::array({coins({1, 2}), coins({3})}));
  queue(Json::array({coins({4})}));
  play();
  EXPECT_EQ(playAll(), (Seen{"+1", "+2", "+3", "+4"}));
  // Three records in two batches end with a single signal, while CLOSE comes once for each of the
  // four cards.
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(closes, 4);
  EXPECT_TRUE(rt::jarr(store()["playerEvents"]).empty());
}

TEST_F(QueueTest, AnEmptyQueueEndsAtOnce) {
  play();
  EXPECT_FALSE(card().isOpen());
  // The signal comes even with nothing to show, so code that waits for the end of the queue is not
  // left waiting.
  EXPECT_EQ(overs, 1);
}

TEST_F(QueueTest, RecordsOfTheirOwnCardsPlayInTurn) {
  queue(Json::array({coins({1, 2, 3, 4, 5}), {{"status", 11}, {"list", {{"coin", 900}}}},
                     {{"status", 15}, {"rank", 7}, {"list", {{"coin", 2600}}}}}));
  play();
  EXPECT_EQ(playAll(), (Seen{"+1", "+2", "+3", "+4", "+5", "#60", "#26"}));
  EXPECT_EQ(overs, 1);
}

TEST_F(QueueTest, AchievementsReloadOnceAfterTheEnd) {
  Json achieved = {{"status", 19}, {"baby", 1}, {"list", Json::array({{{"id", 1}, {"award", Json::array()}}})}};
  // Two achievements in different batches, with a coin find between them, must be gathered into
  // one reload.
  queue(Json::array({achieved, coins({1})}));
  queue(Json::array({achieved}));
  play();
  playAll();
  EXPECT_EQ(sent("UserInfo"), 2u) << "the sign-in's and one reload";
}

TEST_F(QueueTest, AnotherCardOverTheQueuePutsBackWhatWasNotShown) {
  queue(Json::array({coins({1, 2, 3}), coins({4})}));
  queue(Json::array({coins({5})}));
  play();
  ASSERT_TRUE(closeCard());
  EXPECT_EQ(text("num_txt"), "+2");
  // At this point +1 is closed and +2 is on show. A card that has been shown counts as done, so +2
  // is not among what goes back.
  card().showCCJPK(*GameGlobals::top, true, 3);
  app.advance(400);
  ASSERT_TRUE(closeCard());
  EXPECT_FALSE(card().isOpen()) << "an action card never goes on with the queue";
  EXPECT_EQ(overs, 0);
  // The first batch returns with its rest, +3 and +4, ahead of the second batch, which had not
  // been started.
  ASSERT_EQ(store()["playerEvents"].size(), 2u);
  play();
  EXPECT_EQ(playAll(), (Seen{"+3", "+4", "+5"}));
  EXPECT_EQ(overs, 1);
}

TEST_F(QueueTest, AnAdoptionOfferInAHouseholdOfTwoWithdrawsAndTheRecordGoesOn) {
  Json rec = coins({1, 2});
  // Placed between the two coins, so that +2 proves the record continues after the skipped offer.
  rec["list"].insert(rec["list"].begin() + 1, offerEntry());
  queue(Json::array({rec, coins({3})}));
  play();
  EXPECT_EQ(playAll(), (Seen{"+1", "+2", "+3"}));
  EXPECT_EQ(overs, 1);
}

TEST_F(QueueTest, TheAdoptionOfferIsAnsweredByItsOwnButtons) {
  oneChild();
  Json rec = coins({1});
  rec["list"].push_back(offerEntry());
  rec["list"].push_back({{"type", 4}, {"num", 2}});
  queue(Json::array({rec, coins({3})}));
  play();
  ASSERT_TRUE(closeCard());
  ASSERT_EQ(frame(), shijian::frame::AdoptionOffer);
  EXPECT_EQ(text("show_txt"), GameGlobals::replaceAllBySplit(GameGlobals::phrases("show_txts")[1], "XXX", kNick1));
  EXPECT_EQ(rt::child<rt::MovieClip>(&card().symbol(), "head_mc")->currentFrame(), 2);
  EXPECT_FALSE(testing_support::TestApp::shown(rt::findByPath(&card().symbol(), "close_mc"))) << "the offer is not passed by";

  // Declining asks first; Cancel keeps the offer.
  ASSERT_TRUE(tapCard("no_child_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "确定放弃收养吗？");
  ASSERT_TRUE(tapBox("no_bt"));
  // The question alone sends nothing; the request goes out only after Yes.
  EXPECT_EQ(http().count("BabyGet"), 0u);
  EXPECT_EQ(frame(), shijian::frame::AdoptionOffer);

  ASSERT_TRUE(tapCard("no_child_bt"));
  ASSERT_TRUE(tapBox("yes_bt"));
  auto* req = http().find("BabyGet");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("id"), "9001");
  EXPECT_EQ(req->field("act"), "0");
  ASSERT_TRUE(http().refuse("BabyGet", 1, "err_args"));
  EXPECT_EQ(frame(), shijian::frame::AdoptionOffer) << "a refused answer keeps the offer";
  ASSERT_TRUE(tapBox("yes_bt"));  // the refusal's message

  ASSERT_TRUE(tapCard("no_child_bt"));
  ASSERT_TRUE(tapBox("yes_bt"));
  ASSERT_TRUE(http().ok("BabyGet"));
  app.advance(400);
  // The rest of the record and of the batch still plays.
  EXPECT_EQ(playAll(), (Seen{"+2", "+3"}));
  EXPECT_EQ(overs, 1);
}

TEST_F(QueueTest, AnAdoptionTakesTheOfferAwayAndTheQueueGoesOn) {
  oneChild();
  // An empty list of counts leaves a record that holds nothing but the offer.
  Json rec = coins({});
  rec["list"].push_back(offerEntry());
  queue(Json::array({rec, coins({3})}));
  play();
  ASSERT_TRUE(tapCard("show_child_bt"));
  ShouYangWa& screen = ShouYangWa::getInstance();
  ASSERT_TRUE(screen.isOpen());
  EXPECT_EQ(rt::jint(screen.child(), "id"), 9001);
  screen.adopt();
  auto* req = http().find("BabyGet");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("act"), "1");
  ASSERT_TRUE(http().ok("BabyGet", {{"baby_id", 2}}));
  // The new child changes the account, so a successful adoption asks for it again.
  EXPECT_EQ(http().count("UserInfo"), 1u);
  // The screen waits beneath the naming dialog for the new child's name.
  EXPECT_TRUE(screen.isOpen());
  EXPECT_TRUE(XiuGaiMingZi::getInstance().isOpen());
  app.advance(400);
  // The queue moves on as soon as the adoption succeeds; it does not wait for the name to be
  // entered.
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(text("num_txt"), "+3");
}

TEST_F(QueueTest, BadRecordsArePassedByAndEveryOtherEventStillShows) {
  Json batch = Json::array();
  // Each remainder occurs 50 times. Four of them show nothing, which leaves 300 coin cards, and
  // the lone record at the end adds one: 301, well below the limit of playAll.
  for (int i = 1; i <= 500; ++i) {
    switch (i % 10) {
      case 3: batch.push_back({{"status", 9999}, {"list", Json::array({{{"type", 4}, {"num", i}}})}}); break;
      case 5: batch.push_back({{"status", 1}, {"list", "not a list"}}); break;
      case 6: batch.push_back({{"status", 2}, {"list", Json::array({nullptr, 7, Json::object()})}}); break;
      case 7: batch.push_back(5); break;
      case 8: batch.push_back({{"status", 5}, {"award", Json::array({1, 2})}}); break;
      default: batch.push_back(coins({i})); break;
    }
  }
  queue(batch);
  store()["playerEvents"].push_back(7);                          // a batch that is no list
  store()["playerEvents"].push_back({{"status", 11}, {"list", {{"coin", 9}}}});  // a lone record
  play();
  const Seen seen = playAll();
  Seen expected;
  for (int i = 1; i <= 500; ++i) {
    // Remainder 3 is missing here on purpose: status 9999 is unknown, but its coin entry can be
    // read and is shown like any outcome record.
    switch (i % 10) {
      case 5:
      case 6:
      case 7:
      case 8: break;
      default: expected.push_back("+" + std::to_string(i)); break;
    }
  }
  expected.push_back("#60");
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(overs, 1);
  EXPECT_FALSE(card().isOpen());
}

TEST_F(QueueTest, EachCardStartsFromItsFramesLayout) {
  // The second record has no award at all, so any text of the first card that was not reset would
  // still be visible on it.
  queue(Json::array({{{"status", 5}, {"rank", 1}, {"award", {{"isdouble", true}}}}, {{"status", 5}, {"rank", 2}}}));
  play();
  EXPECT_EQ(text("show_txt1"), "获得幸运数字双倍奖励");
  ASSERT_TRUE(closeCard());
  EXPECT_EQ(frame(), 25);
  EXPECT_EQ(text("show_txt1"), "获得奖励");
  EXPECT_EQ(text("juan_txt"), "");
  EXPECT_EQ(text("coin_txt"), "铜钱0");
}

}  // namespace
}  // namespace events_test
