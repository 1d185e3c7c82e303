// The herb donation on the harness: the maxima capped by the herbs held, the donation
// messages and what a donation books, the feed, the milestones and their claims.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Item/ClickBox.h"
#include "Item/YSAwardItem.h"
#include "arenas/YaoShen.h"
#include "core/DianJiBangZhu.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "inventory/CangKu.h"
#include "inventory/HuoDeWuPing.h"
#include "support/Clicks.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;

// Prefix for paths looked up from the stage; text() uses the same relative paths from the screen's
// view.
const char* const kRoot = "top/YaoShen/YS_MC/";

// The arguments are the donations already made, by herb and by premium currency, and they count
// against the configured limits. `t_award` is an empty list while nothing is claimed and an object
// keyed by milestone once something is.
Json init(long long herbsGiven = 0, long long ybGiven = 0) {
  return {{"count", 199},
          {"info", {{"pt_num", herbsGiven}, {"yb_num", ybGiven}, {"total", 35}, {"t_award", Json::array()}}},
          {"rank", Json::parse(R"([{"nickname": "林<b>", "sex": 2, "num": 120}, {"nickname": "张三", "sex": 1, "num": 88}])")}};
}

class YaoShenTest : public ::testing::Test {
 protected:
  YaoShenTest() : driver(app) {
    driver.signIn();
    // A milestone reads as donation total, second total and award, parted by "#", so "bad#1" with
    // its two parts gives no row. "20_4" is a price of 20 and a limit of 4 donations, "1_10" a
    // limit of 10 herb donations. "1000_1" and "5000_1" give the coins for one donation of either
    // kind.
    GameGlobals::config["medicine_conf"] = Json::parse(R"([
      {"key": "total_award", "value": "150#10#coin_20000,bad#1,500#30#item:5001_2,1000#1#yb_50"},
      {"key": "yb_num", "value": "20_4"}, {"key": "pt_num", "value": "1_10"},
      {"key": "award_one_pt", "value": "1000_1"}, {"key": "award_one_yb", "value": "5000_1"}])");
    GameGlobals::itemInfo = Json::parse(R"([{"id": 5001, "name": "培元丹"}, {"id": 5033, "name": "神奇草药"}])");
    Json& d = QingLuo::data->data;
    // Three herbs lie below the limit of 10, so the herbs held decide the maximum at first. The
    // single pill is the baseline for checking booked awards.
    d["items"] = Json::parse(R"([{"id": 5033, "num": 3}, {"id": 5001, "num": 1}])");
    d["info"]["yb_num"] = 500;
    // The name contains markup characters so that the feed can be checked for showing them
    // literally.
    d["playerInfo"]["nickname"] = "小<i>";
    // Runs after the items are written, so that the bag counts start from them.
    SignedIn::bag("test").setData();
  }

  YaoShen& y() { return YaoShen::getInstance(); }
  rt::DisplayObject* at(const std::string& p) { return app.find(kRoot + p); }
  std::string text(const std::string& p) { return rt::child<rt::TextField>(y().view(), p)->text(); }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  // Opening asks for the state and the feed, and both are answered before entering. The two
  // `count` values differ, 199 in the state and 250 in the feed, so a test can tell which one a
  // total was drawn from.
  void open(const Json& state = init()) {
    y().show(*GameGlobals::top);
    ASSERT_TRUE(app.http().ok("MedicineInit", state));
    ASSERT_TRUE(app.http().ok("MedicineList", Json::parse(R"({"count": 250, "list": [
      {"nickname": "甲", "num": 5}, {"nickname": "<乙>", "num": 1}]})")));
    ASSERT_TRUE(tap("join_mc/join_bt"));
    app.advance(600);
    ASSERT_FALSE(TestApp::shown(at("join_mc")));
  }
  // The herbs and premium currency the fixture starts with, the screen opened and the
  // donation of `button` confirmed.
  void donateAfresh(const std::string& button) {
    // Earlier cases may have used up a herb or currency and added pills, so the starting amounts
    // are put back before each donation.
    QingLuo::data->data["items"] = Json::parse(R"([{"id": 5033, "num": 3}, {"id": 5001, "num": 1}])");
    QingLuo::data->data["info"]["yb_num"] = 500;
    // The bag holds its own counts and has to be filled again after the items beneath it are
    // replaced.
    SignedIn::bag("test").setData();
    open();
    ASSERT_TRUE(tap(button));
    ASSERT_TRUE(okBox());
  }
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  bool okBox() { return app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()); }
  long long herbs() { return SignedIn::bag("test").count(YaoShen::kHerb); }
  // Reads the balance from the signed-in record, the place where a donation's cost is booked.
  long long yb() { return rt::jint(rt::jget(SignedIn::record(), "info"), "yb_num"); }
  // The marks are 1 for locked, 2 for ready to claim and 3 for claimed.
  int mark(size_t i) { return dynamic_cast<YSAwardItem*>(y().awardList().row(i))->marked(); }

  TestApp app;
  testing_support::ScreenDriver driver;
};

TEST_F(YaoShenTest, TheMaximaFollowTheDonationsLeftAndTheHerbsHeld) {
  struct Case {
    const char* name;
    long long herbsGiven, ybGiven;
    const char* herbCaption;
    const char* ybCaption;
  };
  // The herb maximum is the smaller of the herbs held and the donations left: min(3, 10) is 3, and
  // with 8 given min(3, 2) is 2. With 12 given the remainder is -2, which shows as 0. Premium
  // donations count down from their limit of 4 in the same way.
  for (const Case& c : {Case{"3 herbs, 10 left", 0, 0, "捐赠X3", "捐赠X4"}, Case{"2 left", 8, 1, "捐赠X2", "捐赠X3"},
                        Case{"over-used", 12, 9, "捐赠X0", "捐赠X0"}}) {
    SCOPED_TRACE(c.name);
    open(init(c.herbsGiven, c.ybGiven));
    EXPECT_EQ(text("jx_cy_max"), c.herbCaption);
    EXPECT_EQ(text("jx_yb_max"), c.ybCaption);
    y().close();
  }
  EXPECT_TRUE(GameGlobals::isString);
}

TEST_F(YaoShenTest, TheScreenShowsTotalsInHundredsAndTheFeedNewestFirst) {
  open();
  EXPECT_FALSE(GameGlobals::isString);
  // Rounded down to whole hundreds, so 199 shows as 100.
  EXPECT_EQ(text("f_num"), "100");
  EXPECT_EQ(text("p_num"), "35");
  // This is the configured price of one premium donation, not the player's balance of 500.
  EXPECT_EQ(text("yb_num"), "20");
  // The reply lists the oldest donation first and the feed turns that round. The name <乙> appears
  // as written, not taken as markup.
  EXPECT_EQ(text("txt"), "<乙>捐献1颗神奇草药，治愈病人数量+1\n甲捐献5颗神奇草药，治愈病人数量+5\n");
}

TEST_F(YaoShenTest, TheMaximumButtonDonatesTheCappedCountAndNothingWhenNoneIsLeft) {
  open();
  ASSERT_TRUE(tap("jy_10"));
  // The count is capped at the 3 herbs held, and 3 times 1000 coins gives the 3000 in the
  // question.
  EXPECT_EQ(said(), "捐赠3次可获得3000铜钱，确定吗？");
  ASSERT_TRUE(okBox());
  ASSERT_EQ(app.http().find("MedicineDonate")->field("num"), "3");
  EXPECT_EQ(app.http().find("MedicineDonate")->field("type"), "pt");
  // Drops the unanswered donation. The record of sent requests is kept apart from the pending
  // ones, so the later count still finds it.
  app.http().pending.clear();
  y().close();

  // Both limits are now used up, 10 of 10 and 4 of 4, so either maximum button has nothing to
  // donate although three herbs are still held.
  open(init(10, 4));
  ASSERT_TRUE(tap("jy_10"));
  EXPECT_EQ(said(), "您没有草药或捐献次数已达到上限");
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(tap("jq_10"));
  EXPECT_EQ(said(), "您没有草药或捐献次数已达到上限");
  ASSERT_TRUE(okBox());
  EXPECT_EQ(app.http().sentCount("MedicineDonate"), 1u) << "only the first opening's donation was sent";
  ASSERT_TRUE(tap("jy_1"));
  EXPECT_EQ(said(), "捐赠1次可获得1000铜钱，确定吗？") << "the single button leaves the check to the server";
}

TEST_F(YaoShenTest, ADonationsMessageBookingAndFeedLine) {
  struct Case {
    const char* name;
    const char* button;
    Json reply;
    const char* message;  // "" for none
    long long herbsAfter, ybAfter, pillsAfter;
  };
  const Json pill = Json::parse(R"([{"award": "item", "id": "5001", "num": 2}])");
  // The message is put together from what the reply holds. A usable `ws_award` adds the item lines
  // and writes the coins with a colon; a positive `add_MPoint` adds the prestige line, while 0 or
  // no value leaves it out. A `ws_award` of the wrong kind counts as none. With 0 coins no message
  // shows, yet the herb is taken and the award booked: 1 pill plus 2 makes 3.
  const std::vector<Case> cases = {
      {"award and prestige", "jy_1", {{"coin", 1000}, {"ws_award", pill}, {"add_MPoint", 5}},
       "捐献成功,获得奖励\n铜钱:1000\n获得奖励:\n培元丹x2\n药王声望+5", 2, 500, 3},
      {"award only", "jy_1", {{"coin", 1000}, {"ws_award", pill}, {"add_MPoint", 0}},
       "捐献成功,获得奖励\n铜钱:1000\n获得奖励:\n培元丹x2", 2, 500, 3},
      {"prestige only", "jq_1", {{"coin", 5000}, {"ws_award", Json::array()}, {"add_MPoint", 3}},
       "捐献成功,获得奖励\n铜钱5000\n药王声望+3", 3, 480, 1},
      {"neither", "jq_1", {{"coin", 5000}, {"ws_award", "junk"}}, "捐献成功,获得奖励\n铜钱5000", 3, 480, 1},
      {"no coin, still an award", "jy_1", {{"coin", 0}, {"ws_award", pill}, {"add_MPoint", 5}}, "", 2, 500, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(donateAfresh(c.button));
    // Both counters are read just before the reply, so the checks below see what the reply alone
    // caused.
    const size_t inits = app.http().sentCount("MedicineInit");
    const size_t shown = driver.appShell.count("setCoin");
    ASSERT_TRUE(app.http().ok("MedicineDonate", c.reply));
    EXPECT_EQ(app.http().sentCount("MedicineInit"), inits + 1) << "the state is asked for again";
    // A premium donation costs 20, taking 500 to 480; herb donations leave the balance alone and
    // need no new display.
    if (c.ybAfter != 500) {
      EXPECT_GT(driver.appShell.count("setCoin"), shown) << "the HUD shows the lower balance";
    }
    EXPECT_EQ(said(), c.message);
    EXPECT_EQ(herbs(), c.herbsAfter);
    EXPECT_EQ(yb(), c.ybAfter);
    EXPECT_EQ(SignedIn::bag("test").count(5001), c.pillsAfter) << "the extra award is booked by its kind";
    // rfind() with position 0 tests for a prefix: the player's own line must stand at the top of
    // the feed, above the lines loaded on opening.
    EXPECT_EQ(text("txt").rfind("小<i>捐献1颗神奇草药，治愈病人数量+1\n", 0), 0u) << text("txt");
    // The case without coins opens no box, so there is nothing to confirm.
    if (TiShi::getInstance().isOpen()) {
      ASSERT_TRUE(okBox());
    }
    // Clears the state request that followed the donation, so it cannot be taken for the one the
    // next opening sends.
    app.http().pending.clear();
    y().close();
  }
}

// A donation answered after the screen closed still takes the herbs or the premium
// currency and books the extra award; no message shows and nothing more is asked.
TEST_F(YaoShenTest, ADonationAnsweredAfterTheCloseIsStillBooked) {
  const Json pill = Json::parse(R"([{"award": "item", "id": "5001", "num": 2}])");
  struct Case {
    const char* button;
    long long herbsAfter, ybAfter;
  };
  for (const Case& c : {Case{"jy_1", 2, 500}, Case{"jq_1", 3, 480}}) {
    SCOPED_TRACE(c.button);
    ASSERT_NO_FATAL_FAILURE(donateAfresh(c.button));
    // The donation has been sent but not answered at this point; its reply arrives with the screen
    // already gone.
    y().close();
    const size_t inits = app.http().sentCount("MedicineInit");
    ASSERT_TRUE(app.http().ok("MedicineDonate", {{"coin", 1000}, {"ws_award", pill}, {"add_MPoint", 5}}));
    EXPECT_EQ(app.http().sentCount("MedicineInit"), inits);
    EXPECT_EQ(said(), "");
    // Booking depends on the kind that was sent: a herb donation leaves 2 herbs and 500, a premium
    // one 3 herbs and 480.
    EXPECT_EQ(herbs(), c.herbsAfter);
    EXPECT_EQ(yb(), c.ybAfter);
    EXPECT_EQ(SignedIn::bag("test").count(5001), 3);
  }
  // Still answering: the screen opens and donates again.
  open();
  ASSERT_TRUE(tap("jy_1"));
  ASSERT_TRUE(okBox());
  // count() covers requests still waiting, so the two answered donations from the loop do not add
  // to it.
  EXPECT_EQ(app.http().count("MedicineDonate"), 1u);
}

TEST_F(YaoShenTest, ARefusedDonationChangesNothing) {
  open();
  ASSERT_TRUE(tap("jy_1"));
  ASSERT_TRUE(okBox());
  // Read after the request went out but before its answer, so the comparison isolates what the
  // refusal does.
  const std::string feed = text("txt");
  ASSERT_TRUE(app.http().refuse("MedicineDonate", 1, "草药不足"));
  EXPECT_EQ(said(), "草药不足");
  EXPECT_EQ(herbs(), 3);
  EXPECT_EQ(yb(), 500);
  EXPECT_EQ(text("txt"), feed);
}

// A row is ready when both totals reach its thresholds, and a claim recorded in `t_award` outranks
// that check. The rows come from the config and are already there before the screen opens.
TEST_F(YaoShenTest, MilestonesOpenOnBothTotalsAndStayClaimedWhenClaimed) {
  // Rows: 150#10, 500#30, 1000#1 (the entry without three parts is no milestone).
  ASSERT_EQ(y().awardList().shownCount(), 3u);
  Json s = init();
  // Claims are keyed by a milestone's first threshold, so this marks the third row.
  s["info"]["t_award"] = {{"1000", 1}};
  open(s);
  ASSERT_TRUE(tap("award_bt"));
  EXPECT_EQ(text("award_mc/f_num"), "200") << "the feed's total, in hundreds";
  EXPECT_EQ(text("award_mc/p_num"), "35");
  // The feed's 250 reaches 150 and 35 reaches 10, so the first row is ready. The second has its 30
  // covered by 35 but falls short of 500, so it stays locked.
  EXPECT_EQ(mark(0), 2);
  EXPECT_EQ(mark(1), 1);
  EXPECT_EQ(mark(2), 3) << "claimed though its thresholds are not met";
  // The panel has to finish opening before one of its rows can be tapped.
  app.advance(600);

  ASSERT_TRUE(app.tapObject(y().awardList().row(1)));
  ASSERT_EQ(app.http().find("MedicineAward")->field("ak"), "500") << "a locked milestone is still asked for";
  EXPECT_EQ(app.http().find("MedicineAward")->field("type"), "t");
  // The reply names 500 alone as claimed. The third row therefore loses its claim and is judged by
  // its totals again: 250 is below 1000, so it locks.
  ASSERT_TRUE(app.http().ok("MedicineAward", {{"info", {{"t_award", {{"500", 1}}}}}}));
  EXPECT_EQ(HuoDeWuPing::getInstance().text(), "领取奖励成功");
  // The milestone's "item:5001_2" adds 2 pills to the 1 held.
  EXPECT_EQ(SignedIn::bag("test").count(5001), 3) << "the popup books the milestone's award";
  EXPECT_EQ(mark(1), 3);
  EXPECT_EQ(mark(2), 1) << "the reply's claims replace the kept ones";
}

// A claim whose reply leaves out the claims keeps the rows' marks.
TEST_F(YaoShenTest, AClaimWithoutItsClaimsKeepsTheMarks) {
  Json s = init();
  s["info"]["t_award"] = {{"1000", 1}};
  open(s);
  ASSERT_TRUE(tap("award_bt"));
  app.advance(600);
  ASSERT_TRUE(app.tapObject(y().awardList().row(1)));
  // With no `t_award` in the reply the kept claims stand, unlike a reply that carries them, which
  // replaces the whole set.
  ASSERT_TRUE(app.http().ok("MedicineAward", Json::object()));
  EXPECT_EQ(mark(2), 3) << "still claimed";
  EXPECT_EQ(mark(0), 2);
}

TEST_F(YaoShenTest, TheRankPanelListsTheDonorsAndRefreshesTheFeed) {
  open();
  ASSERT_TRUE(tap("rank_bt"));
  EXPECT_TRUE(TestApp::shown(at("rank_mc")));
  // The first request came from opening the screen, the second from tapping the ranking button.
  EXPECT_EQ(app.http().sentCount("MedicineList"), 2u);
  ClickBox& list = y().rankList();
  // The donors come from the `rank` list of the opening state, so they are listed while the new
  // feed request is still unanswered.
  ASSERT_EQ(list.shownCount(), 2u);
  EXPECT_EQ(rt::child<rt::TextField>(list.row(0)->art(), "name_txt")->text(), "林<b>");
  EXPECT_EQ(rt::child<rt::TextField>(list.row(1)->art(), "num_txt")->text(), "捐赠：88");
  // The rank is the row's position counted from 1; the donor entries carry no number of their own.
  EXPECT_EQ(rt::child<rt::TextField>(list.row(1)->art(), "rank_txt")->text(), "2");
}

// Only the help buttons click: entering, the four donations, the milestones and their
// rows, the ranking, the panels' backs and leaving are silent.
TEST_F(YaoShenTest, OnlyTheHelpButtonsClick) {
  testing_support::Clicks clicks(app);
  y().show(*GameGlobals::top);
  ASSERT_TRUE(app.http().ok("MedicineInit", init()));
  // An empty feed with a total is a valid reply and is enough to enter the screen.
  ASSERT_TRUE(app.http().ok("MedicineList", Json::parse(R"({"count": 250, "list": []})")));
  EXPECT_EQ(clicks.tap(kRoot + std::string("join_mc/help_bt")), 1u);
  DianJiBangZhu::getInstance().view()->removeFromParent();
  EXPECT_EQ(clicks.tap(kRoot + std::string("join_mc/join_bt")), 0u);
  app.advance(600);
  for (const char* path : {"jy_1", "jy_10", "jq_1", "jq_10"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(clicks.tap(kRoot + std::string(path)), 0u);
    // Declining keeps a donation from being sent and clears the way for the next button.
    if (TiShi::getInstance().isOpen()) {
      ASSERT_TRUE(app.tap("YXTS_MC/mcc/no_bt", GameGlobals::top.get()));
    }
  }
  EXPECT_EQ(clicks.tap(kRoot + std::string("help_bt")), 1u);
  DianJiBangZhu::getInstance().view()->removeFromParent();
  EXPECT_EQ(clicks.tap(kRoot + std::string("award_bt")), 0u);
  app.advance(600);
  // The row is tapped as an object and not by path, so the running click total is compared before
  // and after.
  const size_t before = clicks.count();
  ASSERT_TRUE(app.tapObject(y().awardList().row(1)));
  EXPECT_EQ(clicks.count(), before) << "a milestone's row";
  ASSERT_TRUE(app.http().ok("MedicineAward", {{"info", {{"t_award", {{"500", 1}}}}}}));
  // The claim's reply opened the award popup; it is removed so that the panel's back button can be
  // reached.
  HuoDeWuPing::getInstance().removeFromParent();
  EXPECT_EQ(clicks.tap(kRoot + std::string("award_mc/back")), 0u);
  EXPECT_EQ(clicks.tap(kRoot + std::string("rank_bt")), 0u);
  // Opening the ranking asked for the feed again, and that request is answered before the panel is
  // left.
  ASSERT_TRUE(app.http().ok("MedicineList", Json::parse(R"({"count": 250, "list": []})")));
  EXPECT_EQ(clicks.tap(kRoot + std::string("rank_mc/back")), 0u);
  EXPECT_EQ(clicks.tap(kRoot + std::string("back_mc/back_bt")), 0u);
  // Leaving takes the screen off its parent, so the last tap did its work although it was silent.
  EXPECT_EQ(y().parent(), nullptr);
}

}  // namespace
