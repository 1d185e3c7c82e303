// The market: the goods strip and its pages, buying one or ten against the stored coin,
// selling through the quantity dialog, the book trader's swaps with the bag's book
// picker, and the treasure workshop's combine and melt.
#include <gtest/gtest.h>

#include "Item/ShopItem.h"
#include "core/ClientScreens.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "events/ShiJian.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/ShiYongDaoJu.h"
#include "social/ShangCheng.h"
#include "social/ShiJi.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

using rt::Json;
using testing_support::TestApp;
using testing_support::tishi;

namespace {

// Runs the market screen against an in-memory player store, with a fake HTTP layer whose replies
// the tests supply. A test sets the stored coin, bag, treasures or books, opens the market, taps
// controls by their display path, answers the waiting request, and then checks both the store and
// what the screen shows. The screens are singletons, so loops that reopen the market close it at
// the end of a pass and put back the store entries they depend on.
class MarketTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    // A new data object for each test, so coin, bag and book changes made by one test do not reach
    // the next. It must exist before the store() calls below, which dereference it.
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::installHooks();
    Json rows = Json::array();
    // Ids run from 1001 to 1013 at a price of 100, so one costs 100 and ten cost 1000, exactly the
    // coin stored below.
    for (int i = 0; i < 13; ++i)
      rows.push_back({{"id", 1001 + i}, {"name", "货" + std::to_string(i)}, {"desc", "说明" + std::to_string(i)},
                      {"price", 100}, {"sell", 1}});
    // The unsold row sits between 1002 and 1003 rather than at the end. Leaving it out must not
    // shift the goods after it: cell i of the market stays id 1001 + i.
    rows.insert(rows.begin() + 2, Json{{"id", 5002}, {"name", "不卖"}, {"price", 5}, {"sell", 0}});
    GameGlobals::itemInfo = rows;
    // The part of the meridian value before the underscore, 50000, is the price the trader tests
    // expect. The combine value holds comma-separated entries of kind, stones and coin: 2:10:50000
    // means that kind 2 takes 10 stones and 50000 coin.
    GameGlobals::config["base"] = Json::parse(R"([{"key": "meridians_book_cg", "value": "50000_100"},
                                                 {"key": "bw_combine", "value": "1:5:10000,2:10:50000"}])");
    store()["playerInfo"] = {{"coin", 1000}};
    // Of the goods on sale the bag holds just 1002, four of them. That makes cell 1 the owned
    // goods and cell 0 the one not owned, which the tests of the sell button rely on.
    store()["items"] = Json::parse(R"([{"id": 1002, "num": 4}])");
    store()["info"] = {{"playerSign", {{"received_day_num", 0}}}};
    store()["TreasureList"] = Json::parse(R"([{"t_id": 701, "strengthen": 3, "pos": 0}])");
    store()["playerInnerBooks"] = Json::parse(R"([{"id": 1003, "num": 2}])");
    store()["MeridiansBooks"] = Json::parse(R"([{"id": 4, "num": 1}])");
  }
  Json& store() { return QingLuo::data->data; }
  ShiJi& market() { return ShiJi::getInstance(); }
  long long coin() { return rt::jint(store()["playerInfo"], "coin"); }
  // Returns the count of the first bag row with this id. A missing row gives 0, so a row removed
  // after a sale and a row left at zero read the same.
  long long owned(long long id) {
    for (const Json& s : rt::jarr(store()["items"]))
      if (rt::jint(s, "id") == id) return rt::jint(s, "num");
    return 0;
  }
  // Opens the market on the top layer and lets time pass, so that the checks and taps that follow
  // see a settled screen.
  void open(int page = 1) {
    market().show(top(), page);
    run(600);
  }
  // Paths are relative to JSJM_MC and looked up inside the market, so a control of the same name
  // on another open screen is not hit. The result says whether the tap landed.
  bool tapIn(const std::string& path) { return app.tap("JSJM_MC/" + path, &market()); }
  std::string textOf(const std::string& path) {
    return rt::child<rt::TextField>(&market(), "JSJM_MC/" + path)->text();
  }
  bool shown(const std::string& path) { return TestApp::shown(rt::findByPath(&market(), "JSJM_MC/" + path)); }
  int frameOf(const std::string& path) { return rt::child<rt::MovieClip>(&market(), "JSJM_MC/" + path)->currentFrame(); }
  // Taps a goods cell, first paging right until its page is shown. It walks forward only, so the
  // cell must lie on the shown page or a later one. It returns void because the fatal assertions
  // need that, and such a failure leaves this helper, not the calling test.
  void choose(size_t cell) {
    ASSERT_LT(cell, market().cells().size());
    // The cell must be on the page shown.
    const int page = static_cast<int>(cell) / ShiJi::kPerPage + 1;
    // The page comes from integer division: with six cells to a page, cell 10 gives 10 / 6 + 1 =
    // 2, so one tap on the right arrow is enough from page 1. The assertion inside also ends the
    // loop when the arrow cannot be tapped.
    while (market().shownPage() < page) {
      ASSERT_TRUE(tapIn("shiji_mc/right_bt"));
      run(600);
    }
    ASSERT_TRUE(app.tapObject(market().cells()[cell].get()));
  }
  // Confirms the prompt now open. It fails when there is none, so calling it also proves that the
  // question or message appeared.
  void yes() { ASSERT_TRUE(app.tap(tishi("yes_bt"))); }
};

// Thirteen goods fill pages of 6, 6 and 1. The strip moves 480 to the left for each page, so page
// 3 puts it at -960.
TEST_F(MarketTest, ThirteenGoodsMakeThreePagesThatTheArrowsWalk) {
  open();
  EXPECT_EQ(market().cells().size(), 13u);  // the goods not for sale stay out
  EXPECT_EQ(market().pageCount(), 3);
  EXPECT_EQ(textOf("shiji_mc/page_txt"), "第1页/3页");
  // Cell 10 is the fifth on page 2. Its x is measured on the strip, so it includes the 480 of the
  // page before it.
  EXPECT_EQ(market().cells()[10]->x, 480 + 140);
  EXPECT_EQ(market().cells()[10]->y, 185);
  // Three taps each way on three pages: the third right tap stays on page 3 and the third left tap
  // stays on page 1, which checks both ends.
  const char* steps[] = {"right_bt", "right_bt", "right_bt", "left_bt", "left_bt", "left_bt"};
  const int pages[] = {2, 3, 3, 2, 1, 1};
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(tapIn(std::string("shiji_mc/") + steps[i]));
    run(600);
    EXPECT_EQ(market().shownPage(), pages[i]);
    EXPECT_EQ(textOf("shiji_mc/page_txt"), "第" + std::to_string(pages[i]) + "页/3页");
    EXPECT_DOUBLE_EQ(market().strip().x, -(pages[i] - 1) * 480.0);
  }
}

// With three pages, 9 becomes 3, while 0 and -3 become 1. The strip must match the clamped page
// and not the one asked for, or the page text and the goods in view would disagree.
TEST_F(MarketTest, AnOpeningPageIsClampedToThePagesThereAre) {
  const int asked[] = {2, 9, 0, -3};
  const int shownPage[] = {2, 3, 1, 1};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(asked[i]);
    open(asked[i]);
    EXPECT_EQ(market().shownPage(), shownPage[i]);
    EXPECT_DOUBLE_EQ(market().strip().x, -(shownPage[i] - 1) * 480.0);
    EXPECT_FALSE(shown("shiji_mc/show_mc"));
    ASSERT_TRUE(tapIn("close_mc"));
  }
}

// Cell 1 is goods 1002 with four in the bag, so it can be sold. Moving to cell 0, goods 1001 with
// none held, must drop the old highlight and hide the sell button again.
TEST_F(MarketTest, ChoosingGoodsShowsItsDetailAndOwnedCount) {
  open();
  choose(1);
  EXPECT_TRUE(shown("shiji_mc/show_mc"));
  EXPECT_EQ(textOf("shiji_mc/show_mc/name_txt"), "货1");
  EXPECT_EQ(textOf("shiji_mc/show_mc/intr_txt"), "说明1");
  EXPECT_NE(textOf("shiji_mc/show_mc/num_txt").find("4"), std::string::npos);
  EXPECT_TRUE(shown("shiji_mc/show_mc/sell_bt"));
  choose(0);
  EXPECT_FALSE(market().cells()[1]->isXZ());
  EXPECT_TRUE(market().cells()[0]->isXZ());
  EXPECT_FALSE(shown("shiji_mc/show_mc/sell_bt"));
}

// Goods 1001 costs 100, so ten need 1000: a coin of 1000 is just enough and 900 is short, although
// it would pay for nine. For a single one the border lies between 100 and 99. Exactly enough coin
// must pass.
TEST_F(MarketTest, BuyingChecksTheCoinForTheWholeCount) {
  struct Case {
    long long coin;
    const char* button;
    int signedDays;
    const char* sent;     // the count sent, or nullptr
    const char* message;  // the shortage message, or nullptr
  };
  const Case cases[] = {
      {1000, "buy_bt2", 0, "10", nullptr},
      {900, "buy_bt2", 0, nullptr, "铜钱不足,点击右上角的每日登录奖励领取铜钱哦"},
      {900, "buy_bt2", 1, nullptr, "铜钱不足,现在充值有优惠哦"},
      {100, "buy_bt", 0, "1", nullptr},
      {99, "buy_bt", 0, nullptr, "铜钱不足,点击右上角的每日登录奖励领取铜钱哦"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coin) + c.button);
    store()["playerInfo"]["coin"] = c.coin;
    // The sign-in count picks the shortage message: at 0 it points to the daily reward, above 0 it
    // offers a top-up.
    store()["info"]["playerSign"]["received_day_num"] = c.signedDays;
    open();
    choose(0);
    // sentCount keeps growing over the passes, so it is compared with its value before the tap.
    // count, used below, covers the requests still waiting for an answer, which is why it is 1
    // again in a later pass.
    const size_t before = app.http().sentCount("Buy");
    ASSERT_TRUE(tapIn(std::string("shiji_mc/show_mc/") + c.button));
    if (c.sent) {
      ASSERT_EQ(app.http().count("Buy"), 1u);
      EXPECT_EQ(app.http().find("Buy")->field("id"), "1001");
      EXPECT_EQ(app.http().find("Buy")->field("num"), c.sent);
      EXPECT_FALSE(TiShi::getInstance().isOpen());
      // Refusing the request settles it, so no Buy is left waiting for the next pass. The refusal
      // raises a message that has to be dismissed before the market can be closed.
      ASSERT_TRUE(app.http().refuse("Buy", 1, "err"));
      yes();
    } else {
      EXPECT_EQ(app.http().sentCount("Buy"), before);
      EXPECT_EQ(TiShi::getInstance().text(), c.message);
      // The top-up offer is declined, because accepting it would open the mall over the market and
      // disturb the next pass. The plain message is simply confirmed.
      ASSERT_TRUE(app.tap(tishi(c.signedDays > 0 ? "no_bt" : "yes_bt")));
    }
    ASSERT_TRUE(tapIn("close_mc"));
  }
}

// A received day count above 0 with no coin leads to the top-up offer. Accepting it must leave the
// market open, with the mall at a higher child index so that it is drawn in front.
TEST_F(MarketTest, TheTopUpOfferOpensTheMallOverTheMarket) {
  store()["playerInfo"]["coin"] = 0;
  store()["info"]["playerSign"]["received_day_num"] = 2;
  open();
  choose(0);
  ASSERT_TRUE(tapIn("shiji_mc/show_mc/buy_bt"));
  yes();
  EXPECT_TRUE(ShangCheng::getInstance().isOpen());
  EXPECT_TRUE(market().isShow());
  EXPECT_GT(top().getChildIndex(&ShangCheng::getInstance()), top().getChildIndex(&market()));
}

// Follows one goods from purchase to sale. The buy reply carries the bag rows and the new coin;
// booking them must renew the open detail panel, so the sell button appears without choosing the
// cell again.
TEST_F(MarketTest, ABoughtGoodsIsBookedAndCanBeSoldAtOnce) {
  open();
  choose(0);
  EXPECT_FALSE(shown("shiji_mc/show_mc/sell_bt"));
  ASSERT_TRUE(tapIn("shiji_mc/show_mc/buy_bt2"));
  ASSERT_TRUE(app.http().ok("Buy", Json::parse(R"({"playerItems": [{"id": 1002, "num": 4}, {"id": 1001, "num": 10}],
                                                  "playerInfo": {"coin": 0}})")));
  EXPECT_EQ(owned(1001), 10);
  EXPECT_EQ(coin(), 0);
  EXPECT_EQ(appShell.count("setCoin"), 1u);
  EXPECT_NE(textOf("shiji_mc/show_mc/num_txt").find("10"), std::string::npos);
  EXPECT_TRUE(shown("shiji_mc/show_mc/sell_bt"));

  // The sale goes through the quantity dialog, which renews the panel after it.
  ASSERT_TRUE(tapIn("shiji_mc/show_mc/sell_bt"));
  ShiYongDaoJu& dialog = ShiYongDaoJu::getInstance();
  ASSERT_TRUE(dialog.isOpen());
  // The dialog must be set to selling, for the chosen goods, with the full held count as its
  // limit: the ten just bought.
  EXPECT_EQ(dialog.type, 4);
  EXPECT_EQ(rt::jint(dialog.itemId), 1001);
  EXPECT_EQ(dialog.maxNum, 10);
  rt::child<rt::TextField>(&dialog, "SYDJ_MC/use_num_txt")->setText("10");
  ASSERT_TRUE(app.tap("SYDJ_MC/yes_bt", &dialog));
  // Selling all ten empties the holding, so the panel renewed after the reply has to hide the sell
  // button once more.
  ASSERT_TRUE(app.http().ok("ItemSell", {{"coin", 500}, {"item_id", 1001}, {"item_num", 10}}));
  EXPECT_EQ(owned(1001), 0);
  EXPECT_EQ(coin(), 500);
  EXPECT_FALSE(shown("shiji_mc/show_mc/sell_bt"));
}

// The replies hold an object where a list belongs, an info block without coin, a coin that is not
// a number, an empty object and an array as the root. Each one counts as a success, yet bag and
// coin must keep their values instead of being emptied or set to zero.
TEST_F(MarketTest, ABuyReplyWithoutItsListsKeepsTheBagAndCoin) {
  const char* replies[] = {R"({"playerItems": {"id": 1}, "playerInfo": {}})", R"({"playerInfo": {"coin": "很多"}})",
                           R"({})", R"([])"};
  for (const char* reply : replies) {
    SCOPED_TRACE(reply);
    open();
    choose(0);
    ASSERT_TRUE(tapIn("shiji_mc/show_mc/buy_bt"));
    ASSERT_TRUE(app.http().ok("Buy", Json::parse(reply)));
    EXPECT_EQ(owned(1002), 4);
    EXPECT_EQ(coin(), 1000);
    ASSERT_TRUE(tapIn("close_mc"));
  }
}

// The quantity dialog calls for a renewal after a sale, but the request can also come with no
// goods chosen, before the first opening or just after it. It must then leave the detail panel
// hidden.
TEST_F(MarketTest, ReShowBeforeAnyChoiceChangesNothing) {
  market().reShow();
  open();
  market().reShow();
  EXPECT_FALSE(shown("shiji_mc/show_mc"));
  EXPECT_EQ(market().chosen(), nullptr);
}

// Closing clears the cell's highlight but keeps the goods itself, so a renewal that arrives
// afterwards still has something to refresh. With the bag emptied, the count must read 0 and the
// sell button must go.
TEST_F(MarketTest, TheChosenGoodsOutlivesTheCloseForALaterSale) {
  open();
  choose(1);
  ASSERT_TRUE(tapIn("back"));
  EXPECT_FALSE(market().isShow());
  EXPECT_TRUE(GameGlobals::isString);
  EXPECT_FALSE(market().cells()[1]->isXZ());
  store()["items"] = Json::array();
  market().reShow();
  EXPECT_NE(textOf("shiji_mc/show_mc/num_txt").find("0"), std::string::npos);
  // The market is closed here, so the button's own flag is read instead of asking whether it is
  // shown on screen.
  EXPECT_FALSE(rt::findByPath(&market(), "JSJM_MC/shiji_mc/show_mc/sell_bt")->visible);
}

// Opening sets the shared isString flag to false and closing sets it back to true. The screen
// directory has to report the same open state, since other code asks it and not the market.
TEST_F(MarketTest, WhileOpenTheBagsStudyButtonIsIdle) {
  ASSERT_EQ(SignedIn::installedScreens(), &clientScreens());
  Screens& screens = SignedIn::screens("test");
  EXPECT_FALSE(screens.isOpen(ScreenId::Market));
  open();
  EXPECT_TRUE(market().isShow());
  EXPECT_FALSE(GameGlobals::isString);
  EXPECT_TRUE(screens.isOpen(ScreenId::Market));
  ASSERT_TRUE(tapIn("close_mc"));
  EXPECT_FALSE(screens.isOpen(ScreenId::Market));
}

// The market is closed while the workshop tab is in front. The next opening has to reset title,
// background, tab frames and panels together; in the tab backgrounds frame 2 marks the active tab
// and frame 1 the others.
TEST_F(MarketTest, ClosingOnAnotherTabReopensOnTheMarket) {
  open();
  ASSERT_TRUE(tapIn("baBao_bt"));
  EXPECT_EQ(textOf("title_txt"), "八宝斋");
  EXPECT_EQ(frameOf("bg_mc"), 2);
  EXPECT_EQ(frameOf("bt_bg3"), 2);
  ASSERT_TRUE(tapIn("close_mc"));
  open();
  EXPECT_EQ(textOf("title_txt"), "市场");
  EXPECT_EQ(frameOf("bg_mc"), 1);
  EXPECT_EQ(frameOf("bt_bg1"), 2);
  EXPECT_EQ(frameOf("bt_bg3"), 1);
  EXPECT_TRUE(shown("shiji_mc"));
  EXPECT_FALSE(shown("baBao_mc"));
}

// The arrows, a goods cell, the two buys and help play their sounds once each; every other
// control of the three tabs is silent.
TEST_F(MarketTest, EachControlPlaysExactlyItsOwnSound) {
  for (const char* s : {"sound_dj1", "sound_gm", "sound_dj2"}) app.audio().lengths[s] = 300;
  open();
  // The rows form one continuous session: a tap acts on the state the row before it left, so their
  // order matters. The before step clears what that tap opened, such as a prompt, or prepares what
  // the next control needs.
  struct Case {
    const char* name;
    std::function<void()> before;
    std::string control;
    std::vector<std::string> sounds;  // the sounds the tap plays, in order
  };
  auto none = [] {};
  auto ok = [this] { ASSERT_TRUE(app.tap(tishi("yes_bt"))); };
  auto cancel = [this] { ASSERT_TRUE(app.tap(tishi("no_bt"))); };
  const std::vector<std::string> click = {"sound_dj1"}, silent = {};
  const Case cases[] = {
      {"next page", none, "shiji_mc/right_bt", click},
      {"previous page", [this] { run(600); }, "shiji_mc/left_bt", click},
      {"buy one",
       [this] {
         run(600);
         ASSERT_TRUE(app.tapObject(market().cells()[1].get()));
       }, "shiji_mc/show_mc/buy_bt", {"sound_gm"}},
      {"buy ten short",
       [this] {
         // Answers the purchase made by the row before, so that the next buy starts with no
         // request open.
         EXPECT_TRUE(app.http().ok("Buy", {{"playerItems", Json::array()}}));
         // Ten cost 1000, so 500 is short and the tap gives the plain click instead of the
         // purchase sound.
         store()["playerInfo"]["coin"] = 500;
       },
       "shiji_mc/show_mc/buy_bt2", click},
      {"sell", [this, ok] { ok(); store()["items"] = Json::parse(R"([{"id": 1002, "num": 4}])"); market().reShow(); },
       "shiji_mc/show_mc/sell_bt", silent},
      {"help", [] { ShiYongDaoJu::getInstance().removeFromParent(); }, "help_bt", click},
      {"the trader's tab", [this] { ASSERT_TRUE(app.tap("top/BZX_MC/close_mc")); }, "taobao_bt", silent},
      {"meridian books", none, "taobao_mc/jingMai_bt", silent},
      {"inner-skill books", none, "taobao_mc/xinFa_bt", silent},
      {"choose a book", none, "taobao_mc/book_bt", silent},
      {"swap",
       [] {
         // Reports a chosen book as the picker would, without going through its list. The swap
         // button does nothing while no book is chosen.
         CangKu::getInstance().dispatchEvent(
             GameEvent(GameEvent::SELECT_BOOK, Json{{"id", 1003}, {"name", "心法"}, {"lv", 1}}));
       },
       "taobao_mc/huan_bt", silent},
      {"the workshop's tab", cancel, "baBao_bt", silent},
      {"kind 1", none, "baBao_mc/hc_mc/bt_1", silent},
      {"kind 2", none, "baBao_mc/hc_mc/bt_2", silent},
      {"combine", none, "baBao_mc/hc_mc/hc_bt", silent},
      {"melt", cancel, "baBao_mc/rongLian_bt", silent},
      {"choose a treasure", none, "baBao_mc/rl_mc/hc_bt", silent},
      {"melt it",
       [] {
         // Stands for a treasure picked in the bag, which the melt button needs before it asks its
         // question.
         GameEvent e(GameEvent::SELECK_THING, 3, 701, "宝物");
         e.dataIII = 3;
         CangKu::getInstance().dispatchEvent(e);
       },
       "baBao_mc/rl_mc/rl_bt", silent},
      {"combine's sub-tab", cancel, "baBao_mc/heCheng_bt", silent},
      {"the market's tab", none, "shiji_bt", silent},
      {"close", none, "close_mc", silent},
      {"back", [this] { open(); }, "back", silent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    // Taken after the before step, so sounds caused by the preparation are not counted for this
    // control.
    const size_t from = app.audio().log.size();
    ASSERT_TRUE(tapIn(c.control));
    std::vector<std::string> played;
    for (size_t i = from; i < app.audio().log.size(); ++i) {
      const std::string& line = app.audio().log[i];
      // A log line has the form play, a space, the sound name and then an @. For sound_gm the @ is
      // at position 13, so 13 - 5 = 8 characters are cut out, which is the name. Lines of other
      // kinds are skipped.
      if (line.rfind("play ", 0) == 0) played.push_back(line.substr(5, line.find('@') - 5));
    }
    EXPECT_EQ(played, c.sounds);
  }
  EXPECT_FALSE(market().isShow());
}

// ----- the book trader -----

class TraderTest : public MarketTest {
 protected:
  // Opens the trader's tab, switches to meridian books if asked, opens the bag as a picker and
  // reports the given book through its event. The flag checks show that the picker holds isString
  // at false and that its closing sets it to true, even though the market is still open.
  void pick(bool meridians, const Json& book) {
    open();
    ASSERT_TRUE(tapIn("taobao_bt"));
    if (meridians) {
      ASSERT_TRUE(tapIn("taobao_mc/jingMai_bt"));
    }
    ASSERT_TRUE(tapIn("taobao_mc/book_bt"));
    ASSERT_TRUE(CangKu::getInstance().isOpen());
    EXPECT_FALSE(GameGlobals::isString);
    CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECT_BOOK, book));
    EXPECT_FALSE(CangKu::getInstance().isOpen());
    EXPECT_TRUE(GameGlobals::isString);  // the poll runs again while the market stays open
  }
};

// Inner books cost 20000, 50000 and 100000 at levels 1, 2 and 3, and level 7 stays at the level 3
// price. Meridian books take the configured price whatever the level. The question states the
// price in units of ten thousand, so 20000 reads as 2万.
TEST_F(TraderTest, ABooksPriceFollowsItsLevelOrTheMeridianPrice) {
  struct Case {
    bool meridians;
    const char* book;
    const char* price;
    const char* question;
  };
  const Case cases[] = {
      {false, R"({"id": 1001, "name": "初级", "lv": 1})", "20000", "花费2万铜板淘换一本技能心法，您可愿意?？"},
      {false, R"({"id": 1002, "name": "中级", "lv": 2})", "50000", "花费5万铜板淘换一本技能心法，您可愿意?？"},
      {false, R"({"id": 1003, "name": "高级", "lv": 3})", "100000", "花费10万铜板淘换一本技能心法，您可愿意?？"},
      {false, R"({"id": 1004, "name": "绝学", "lv": 7})", "100000", "花费10万铜板淘换一本技能心法，您可愿意?？"},
      {true, R"({"id": 4, "name": "任脉图"})", "50000", "花费5万铜板淘换一本经脉书，您可愿意?？"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.book);
    pick(c.meridians, Json::parse(c.book));
    EXPECT_TRUE(shown("taobao_mc/book_mc"));
    EXPECT_EQ(textOf("taobao_mc/name_txt"), rt::jstr(Json::parse(c.book), "name"));
    EXPECT_EQ(textOf("taobao_mc/money_txt"), c.price);
    ASSERT_TRUE(tapIn("taobao_mc/huan_bt"));
    EXPECT_EQ(TiShi::getInstance().text(), c.question);
    ASSERT_TRUE(app.tap(tishi("no_bt")));
    // Declining the question must send nothing.
    EXPECT_EQ(app.http().pending.size(), 0u);
    ASSERT_TRUE(tapIn("close_mc"));
  }
}

// A level 3 book costs 100000, so 150000 leaves 50000. One of the two copies of 1003 goes, and the
// received 2001 gets a new row with a count of 1. Afterwards the choice is cleared, so the same
// book cannot be swapped again without picking it anew.
TEST_F(TraderTest, AnInnerBookSwapBooksBothBooksAndTakesTheCoin) {
  store()["playerInfo"]["coin"] = 150000;
  pick(false, Json::parse(R"({"id": 1003, "name": "高级", "lv": 3, "num": 2})"));
  ASSERT_TRUE(tapIn("taobao_mc/huan_bt"));
  yes();
  ASSERT_EQ(app.http().count("ForecourtNpcTb"), 1u);
  EXPECT_EQ(app.http().find("ForecourtNpcTb")->field("obj_id"), "1003");
  ASSERT_TRUE(app.http().ok("ForecourtNpcTb", {{"id", 2001}}));
  EXPECT_EQ(HuoDeWuPing::getInstance().text(), "与淘宝中介交易，获得内功心法");
  ASSERT_TRUE(app.tap("HDWP_MC/close_mc", &HuoDeWuPing::getInstance()));
  const Json books = store()["playerInnerBooks"];
  EXPECT_EQ(books, Json::parse(R"([{"id": 1003, "num": 1}, {"id": 2001, "num": 1}])"));
  EXPECT_EQ(coin(), 50000);
  EXPECT_FALSE(shown("taobao_mc/book_mc"));
  EXPECT_EQ(textOf("taobao_mc/money_txt"), "");
  // Nothing chosen: the swap button does nothing.
  ASSERT_TRUE(tapIn("taobao_mc/huan_bt"));
  EXPECT_FALSE(TiShi::getInstance().isOpen());
}

// The reply is a bare number, the id of the book received. Book 4 was held once, so its row
// disappears instead of staying at zero, and 60000 - 50000 leaves 10000.
TEST_F(TraderTest, AMeridianSwapSendsTheGivenBookAndBooksTheOneReceived) {
  store()["playerInfo"]["coin"] = 60000;
  pick(true, Json::parse(R"({"id": 4, "name": "任脉图", "num": 1})"));
  ASSERT_TRUE(tapIn("taobao_mc/huan_bt"));
  yes();
  ASSERT_EQ(app.http().count("MeridiansCgBook"), 1u);
  EXPECT_EQ(app.http().find("MeridiansCgBook")->field("cid"), "4");
  EXPECT_EQ(app.http().find("MeridiansCgBook")->field("hid"), "0");
  ASSERT_TRUE(app.http().ok("MeridiansCgBook", 2));
  EXPECT_EQ(store()["MeridiansBooks"], Json::parse(R"([{"id": 2, "num": 1}])"));
  EXPECT_EQ(coin(), 10000);
}

// Without the config entry there is no price to show or take: the text stays empty, the request
// still goes out, and the stored 1000 is untouched.
TEST_F(TraderTest, WithoutTheMeridianPriceTheSwapStillGoesAndTakesNoCoin) {
  GameGlobals::config["base"] = Json::array();
  pick(true, Json::parse(R"({"id": 4, "name": "任脉图", "num": 1})"));
  EXPECT_EQ(textOf("taobao_mc/money_txt"), "");
  ASSERT_TRUE(tapIn("taobao_mc/huan_bt"));
  yes();
  ASSERT_TRUE(app.http().ok("MeridiansCgBook", 3));
  EXPECT_EQ(coin(), 1000);
}

// For the two mode buttons frame 1 marks the active mode and frame 2 the other, the reverse of the
// tab backgrounds.
TEST_F(TraderTest, TheModeButtonsClearTheChoiceAndAClosedPickerLeavesIt) {
  pick(false, Json::parse(R"({"id": 1001, "name": "初级", "lv": 1})"));
  EXPECT_EQ(frameOf("taobao_mc/xinFa_bt"), 1);
  EXPECT_EQ(frameOf("taobao_mc/jingMai_bt"), 2);
  ASSERT_TRUE(tapIn("taobao_mc/xinFa_bt"));  // the same mode clears it too
  EXPECT_FALSE(shown("taobao_mc/book_mc"));
  ASSERT_TRUE(tapIn("taobao_mc/jingMai_bt"));
  EXPECT_EQ(frameOf("taobao_mc/shuoMing_mc"), 2);
  EXPECT_EQ(frameOf("taobao_mc/jingMai_bt"), 1);
  ASSERT_TRUE(tapIn("taobao_mc/book_bt"));
  CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::CLOSE));
  // A report after the picker closed is no longer heard.
  CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECT_BOOK, Json{{"id", 4}, {"name", "任脉图"}}));
  EXPECT_FALSE(shown("taobao_mc/book_mc"));
}

// ----- the treasure workshop -----

TEST_F(MarketTest, ACombineAsksSendsItsKindAndKeepsItForTheNext) {
  open();
  ASSERT_TRUE(tapIn("baBao_bt"));
  ASSERT_TRUE(tapIn("baBao_mc/hc_mc/hc_bt"));  // no kind yet: nothing
  EXPECT_FALSE(TiShi::getInstance().isOpen());
  struct Case {
    int kind;
    const char* stones;
    const char* coin;
  };
  for (const Case& c : {Case{1, "补天石X5", "铜钱X10000"}, Case{2, "补天奇石X10", "铜钱X50000"}}) {
    SCOPED_TRACE(c.kind);
    ASSERT_TRUE(tapIn("baBao_mc/hc_mc/bt_" + std::to_string(c.kind)));
    EXPECT_EQ(textOf("baBao_mc/hc_mc/st_txt"), c.stones);
    EXPECT_EQ(textOf("baBao_mc/hc_mc/coin_txt"), c.coin);
    EXPECT_EQ(frameOf("baBao_mc/hc_mc/x3"), c.kind);
    EXPECT_TRUE(shown("baBao_mc/hc_mc/st_mc"));
  }
  // No kind is tapped between the rounds: the display is emptied after a success, yet the second
  // round must still ask and send kind 2 again.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(tapIn("baBao_mc/hc_mc/hc_bt"));
    EXPECT_EQ(TiShi::getInstance().text(),
              "合成将自动从仓库内分解上述五个强化为0级的宝物，该操作不可逆转，确定合成吗？");
    yes();
    ASSERT_EQ(app.http().count("TreasureCombine"), 1u);
    EXPECT_EQ(app.http().find("TreasureCombine")->field("slv"), "2");
    ASSERT_TRUE(app.http().ok("TreasureCombine", {{"add", {{"tpl_tid", 41011}}}}));
    EXPECT_NE(TestApp::texts(&ShiJian::getInstance()).find("恭喜！打造成功，获得宝物："), std::string::npos);
    ASSERT_TRUE(app.tap("YXSJ_MC/close_mc", &ShiJian::getInstance()));
    EXPECT_EQ(appShell.count("loadUserInfo"), static_cast<size_t>(round + 1));
    EXPECT_EQ(frameOf("baBao_mc/hc_mc/x1"), 5);
    EXPECT_FALSE(shown("baBao_mc/hc_mc/st_mc"));
    EXPECT_EQ(textOf("baBao_mc/hc_mc/coin_txt"), "");
  }
}

// The config holds an entry for kind 1 but none for kind 2. Choosing kind 2 leaves both price
// texts empty without blocking the combine.
TEST_F(MarketTest, WithoutTheCombineEntryThePriceTextsAreEmptyAndTheCommandStillGoes) {
  GameGlobals::config["base"] = Json::parse(R"([{"key": "bw_combine", "value": "1:5:10000"}])");
  open();
  ASSERT_TRUE(tapIn("baBao_bt"));
  ASSERT_TRUE(tapIn("baBao_mc/hc_mc/bt_2"));
  EXPECT_EQ(textOf("baBao_mc/hc_mc/st_txt"), "");
  EXPECT_EQ(textOf("baBao_mc/hc_mc/coin_txt"), "");
  ASSERT_TRUE(tapIn("baBao_mc/hc_mc/hc_bt"));
  yes();
  EXPECT_EQ(app.http().count("TreasureCombine"), 1u);
}

// Treasure 701 is in the stored list and 799 is not. The same successful reply books eight of 7006
// and sets the strengthening back to 0 for the first, while for the second it changes neither the
// bag nor the list and shows no card.
TEST_F(MarketTest, AMeltBooksTheMaterialOnlyForATreasureStillHeld) {
  struct Case {
    const char* tid;
    bool held;
  };
  for (const Case& c : {Case{"701", true}, Case{"799", false}}) {
    SCOPED_TRACE(c.tid);
    store()["TreasureList"] = Json::parse(R"([{"t_id": 701, "strengthen": 3, "pos": 0}])");
    store()["items"] = Json::array();
    open();
    ASSERT_TRUE(tapIn("baBao_bt"));
    ASSERT_TRUE(tapIn("baBao_mc/rongLian_bt"));
    if (c.held) {  // nothing chosen yet: nothing
      ASSERT_TRUE(tapIn("baBao_mc/rl_mc/rl_bt"));
      EXPECT_FALSE(TiShi::getInstance().isOpen());
    }
    ASSERT_TRUE(tapIn("baBao_mc/rl_mc/hc_bt"));
    ASSERT_TRUE(CangKu::getInstance().isOpen());
    // The event carries the id, the name and the level 3 that ends up in the label as Lv3.
    CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 2, Json::parse(c.tid), "玉佩", 3));
    EXPECT_FALSE(CangKu::getInstance().isOpen());
    EXPECT_EQ(frameOf("baBao_mc/rl_mc/bw_mc"), 2);
    EXPECT_EQ(textOf("baBao_mc/rl_mc/name_txt"), "玉佩(Lv3)");
    ASSERT_TRUE(tapIn("baBao_mc/rl_mc/rl_bt"));
    yes();
    ASSERT_EQ(app.http().count("TreasureSeparate"), 1u);
    EXPECT_EQ(app.http().find("TreasureSeparate")->field("tid"), c.tid);
    EXPECT_EQ(app.http().find("TreasureSeparate")->field("act"), "smelt");
    ASSERT_TRUE(app.http().ok("TreasureSeparate", {{"item_id", 7006}, {"num", 8}}));
    EXPECT_EQ(owned(7006), c.held ? 8 : 0);
    EXPECT_EQ(ShiJian::getInstance().onStage(), c.held);
    if (c.held) {
      ASSERT_TRUE(app.tap("YXSJ_MC/close_mc", &ShiJian::getInstance()));
    }
    EXPECT_EQ(rt::jint(store()["TreasureList"][0], "strengthen"), c.held ? 0 : 3);
    // The slot returns to its empty frame whether or not the treasure was found in the list.
    EXPECT_EQ(frameOf("baBao_mc/rl_mc/bw_mc"), 5);
    EXPECT_EQ(textOf("baBao_mc/rl_mc/name_txt"), "");
    // The treasure stays chosen: a second melt asks again.
    ASSERT_TRUE(tapIn("baBao_mc/rl_mc/rl_bt"));
    EXPECT_TRUE(TiShi::getInstance().isOpen());
    ASSERT_TRUE(app.tap(tishi("no_bt")));
    ASSERT_TRUE(tapIn("close_mc"));
  }
}

// A purchase, swap, combine or melt answered after the market closed still books what was
// asked: the goods and the coin, the book given and
// the one received, the price of the book as it was confirmed, the account reload, the
// melted treasure's material. Only the popup and the cards wait for the market.
TEST_F(MarketTest, RepliesAfterTheMarketClosedStillBookWhatWasAsked) {
  // The loading overlay keeps the player's taps off while a reply is awaited: the market
  // is closed as the screen directory would.
  auto closeMarket = [this] { market().close(); };
  // Unlike the trader fixture's helper, this expects the market to be open already, so the blocks
  // below can set up the store and open it themselves.
  auto pickBook = [this](bool meridians, const Json& book) {
    ASSERT_TRUE(tapIn("taobao_bt"));
    if (meridians) ASSERT_TRUE(tapIn("taobao_mc/jingMai_bt"));
    ASSERT_TRUE(tapIn("taobao_mc/book_bt"));
    CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECT_BOOK, book));
  };
  {
    SCOPED_TRACE("a purchase, the market closed");
    open();
    choose(0);
    ASSERT_TRUE(tapIn("shiji_mc/show_mc/buy_bt"));
    closeMarket();
    // The reply arrives with the market already closed, and the bag and coin must still be updated
    // from it.
    ASSERT_TRUE(app.http().ok("Buy", Json::parse(R"({"playerItems": [{"id": 1001, "num": 1}],
                                                    "playerInfo": {"coin": 900}})")));
    EXPECT_EQ(owned(1001), 1);
    EXPECT_EQ(coin(), 900);
  }
  {
    SCOPED_TRACE("an inner book swapped, the market closed");
    // The blocks share one store, so each sets the coin, books or treasures it depends on instead
    // of relying on what the block before left.
    store()["playerInfo"]["coin"] = 150000;
    store()["playerInnerBooks"] = Json::parse(R"([{"id": 1003, "num": 2}])");
    open();
    pickBook(false, Json::parse(R"({"id": 1003, "name": "高级", "lv": 3, "num": 2})"));
    ASSERT_TRUE(tapIn("taobao_mc/huan_bt"));
    yes();
    // The question is confirmed before the close, so the request is already on its way. The price
    // has to be the one held at that moment: 150000 - 100000 = 50000.
    closeMarket();
    ASSERT_TRUE(app.http().ok("ForecourtNpcTb", {{"id", 2001}}));
    EXPECT_EQ(store()["playerInnerBooks"], Json::parse(R"([{"id": 1003, "num": 1}, {"id": 2001, "num": 1}])"));
    EXPECT_EQ(coin(), 50000);
    EXPECT_FALSE(HuoDeWuPing::getInstance().onStage());
    open();
    ASSERT_TRUE(tapIn("taobao_bt"));
    EXPECT_FALSE(shown("taobao_mc/book_mc")) << "the book given is no longer chosen";
    closeMarket();
  }
  {
    SCOPED_TRACE("a meridian book swapped, the market closed");
    store()["playerInfo"]["coin"] = 60000;
    store()["MeridiansBooks"] = Json::parse(R"([{"id": 4, "num": 1}])");
    open();
    pickBook(true, Json::parse(R"({"id": 4, "name": "任脉图", "num": 1})"));
    ASSERT_TRUE(tapIn("taobao_mc/huan_bt"));
    yes();
    // Closing between request and answer must not lose which book was given: row 4 goes, 2 is
    // added and the coin falls by 50000, but no popup appears.
    closeMarket();
    ASSERT_TRUE(app.http().ok("MeridiansCgBook", 2));
    EXPECT_EQ(store()["MeridiansBooks"], Json::parse(R"([{"id": 2, "num": 1}])"));
    EXPECT_EQ(coin(), 10000);
    EXPECT_FALSE(HuoDeWuPing::getInstance().onStage());
  }
  {
    SCOPED_TRACE("a combine, the market closed");
    // Reload calls add up over the whole test, so the check below compares with this starting
    // value.
    const size_t reloads = appShell.count("loadUserInfo");
    open();
    ASSERT_TRUE(tapIn("baBao_bt"));
    ASSERT_TRUE(tapIn("baBao_mc/hc_mc/bt_1"));
    ASSERT_TRUE(tapIn("baBao_mc/hc_mc/hc_bt"));
    yes();
    closeMarket();
    ASSERT_TRUE(app.http().ok("TreasureCombine", {{"add", {{"tpl_tid", 41011}}}}));
    EXPECT_EQ(appShell.count("loadUserInfo"), reloads + 1);
    EXPECT_FALSE(ShiJian::getInstance().onStage());
  }
  {
    SCOPED_TRACE("a melt, the market closed");
    store()["TreasureList"] = Json::parse(R"([{"t_id": 701, "strengthen": 3, "pos": 0}])");
    store()["items"] = Json::array();
    open();
    ASSERT_TRUE(tapIn("baBao_bt"));
    ASSERT_TRUE(tapIn("baBao_mc/rongLian_bt"));
    ASSERT_TRUE(tapIn("baBao_mc/rl_mc/hc_bt"));
    CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 2, Json(701), "玉佩", 3));
    ASSERT_TRUE(tapIn("baBao_mc/rl_mc/rl_bt"));
    yes();
    closeMarket();
    // The material and the reset strengthening are booked as with an open market; just the card is
    // left out.
    ASSERT_TRUE(app.http().ok("TreasureSeparate", {{"item_id", 7006}, {"num", 8}}));
    EXPECT_EQ(owned(7006), 8);
    EXPECT_EQ(rt::jint(store()["TreasureList"][0], "strengthen"), 0);
    EXPECT_FALSE(ShiJian::getInstance().onStage());
  }
  // Still answering: the market opens and buys again.
  open();
  choose(0);
  ASSERT_TRUE(tapIn("shiji_mc/show_mc/buy_bt"));
  // Exactly one Buy is waiting, so the late replies above left the purchase neither blocked nor
  // doubled.
  EXPECT_EQ(app.http().count("Buy"), 1u);
}

}  // namespace
