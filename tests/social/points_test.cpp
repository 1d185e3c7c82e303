// The points exchange: the five balances and their labels, the catalogue and server
// lists, the counts an offer allows, the exchange through the quantity dialog, the
// draw-again and the countdown to local midnight.
#include <gtest/gtest.h>

#include "Item/ClickBox.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gevent/GameEvent.h"
#include "gdata/LocalData.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/ShiYongDaoJu.h"
#include "inventory/WuPingShuoMing.h"
#include "social/JiFenDuiHuan.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

using rt::Json;
using testing_support::TestApp;
using testing_support::tishi;

namespace {

// Offers are looked up in one table of five: the point types 0 and 1 fill the catalogue tabs 1 and
// 2, while type 2 stands behind tab 3, whose rows come from the server's own list. A tab's number
// is its type plus one throughout.
class PointsTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::installHooks();
    app.rt().setTimezoneOffsetMinutes(0);
    // Two seconds before midnight, with the zone offset at zero so that local time equals UTC. The
    // countdown test rests on this start, and open() uses up 600 ms of it.
    app.rt().setEpochMs(1767225600000.0 + 23 * 3600e3 + 59 * 60e3 + 58e3);  // 23:59:58 local
    GameGlobals::point_exchange = Json::parse(R"([
      {"id": 1, "point_type": 0, "award": "coin_10000", "point": 100, "discount": 0},
      {"id": 2, "point_type": 1, "award": "item:5008_2", "point": 100, "discount": 1},
      {"id": 3, "point_type": 2, "award": "item:6011_1", "point": 100, "discount": 1},
      {"id": 4, "point_type": 2, "award": "item:5001_3", "point": 100, "discount": 0},
      {"id": 5, "point_type": 0, "award": "item:5001_1", "point": 0, "discount": 0}])");
    // The 20 is the price that the draw-again question names, and the 4 closes type 4, which is
    // tab 5. Tests that replace this table lose both entries at once.
    GameGlobals::config["base"] = Json::parse(R"([{"key": "sw_item_refresh", "value": "20_1"},
                                                 {"key": "point_no_exchange_type", "value": "4"}])");
    store()["items"] = Json::array();
  }
  Json& store() { return QingLuo::data->data; }
  JiFenDuiHuan& points() { return JiFenDuiHuan::getInstance(); }
  // Three balances are equal, so a label can change while its number stays. The 7 and 8 differ to
  // show when another tab's balance was touched. In jhSwList, 99 matches no offer in the table,
  // and status 1 marks an exchanged one.
  Json init(long long balance) {
    return {{"point", balance}, {"cPoint", balance}, {"prestige", balance}, {"mPoint", 7}, {"aPoint", 8},
            {"jhSwList", Json::parse(R"([{"id": 99, "status": 0}, {"id": 4, "status": 0}, {"id": 3, "status": 1}])")},
            {"ywSwList", Json::array()}, {"seSwList", Json::array()}};
  }
  // Showing the screen has to come first, since the answer needs a waiting PointInit request. A
  // failed ASSERT leaves this helper alone, and the calling test goes on.
  void open(long long balance) {
    points().show(top());
    ASSERT_TRUE(app.http().ok("PointInit", init(balance)));
    run(600);
  }
  std::string balanceText() { return rt::child<rt::TextField>(&points(), "JFDH_MC/num_txt")->text(); }
  bool tab(int n) { return app.tap("JFDH_MC/x" + std::to_string(n), &points()); }
  // The index counts the rows shown, not the places in the server's list: row(3, 0) is the entry
  // at place 1 there.
  ListRow* row(int tab, size_t i) { return points().list(tab).row(i); }
  bool use(int tab, size_t i) { return app.tap("Item.ExchangeThing/use_bt", row(tab, i)); }
};

// A balance below the price gives 0. Otherwise a catalogue gives the whole number of pieces, 250
// at 100 being 2, and a server list stops at 1 however large the balance is.
TEST_F(PointsTest, TheCountOfAnOfferFollowsItsTabsRule) {
  struct Case {
    bool catalogue;
    long long balance, price, count;
  };
  const Case cases[] = {
      {true, 250, 100, 2}, {false, 250, 100, 1}, {true, 99, 100, 0}, {false, 99, 100, 0}, {true, 100, 100, 1},
      // A price of nothing gives one piece instead of a division by zero.
      {true, 5, 0, 1},     {true, 0, 0, 1},      {true, 0, -5, 1},  {true, -10, 0, 0},  {false, 5, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(JiFenDuiHuan::exchangeCount(c.catalogue, c.balance, c.price), c.count)
        << c.catalogue << " " << c.balance << " " << c.price;
}

// The same tab and the same balance carry two labels: one when the screen opens on it, the other
// when the player returns to it from another tab.
TEST_F(PointsTest, TabOneReadsItsLabelByHowItWasReached) {
  open(250);
  EXPECT_EQ(balanceText(), "历练值：250");
  ASSERT_TRUE(tab(2));
  EXPECT_EQ(balanceText(), "战场积分：250");
  // The draw-again panel belongs to the server lists, so it is hidden on catalogue tab 2 and shown
  // on tab 3.
  EXPECT_FALSE(TestApp::shown(rt::findByPath(&points(), "JFDH_MC/sx_mc")));
  ASSERT_TRUE(tab(1));
  EXPECT_EQ(balanceText(), "历练积分：250");
  ASSERT_TRUE(tab(3));
  EXPECT_EQ(balanceText(), "凌云塔积分：250");
  EXPECT_TRUE(TestApp::shown(rt::findByPath(&points(), "JFDH_MC/sx_mc")));
  EXPECT_EQ(rt::child<rt::MovieClip>(&points(), "JFDH_MC/x_mc")->currentFrame(), 3);
}

TEST_F(PointsTest, AClosedTypeRefusesOnlyTheSwitch) {
  // Types 0 and 4 are closed here, which are tabs 1 and 5. The screen still opens on tab 1,
  // because the check is made on a switch and not on opening.
  GameGlobals::config["base"] = Json::parse(R"([{"key": "point_no_exchange_type", "value": "0,4"}])");
  open(10);
  EXPECT_EQ(points().currentTab(), 1);
  EXPECT_EQ(balanceText(), "历练值：10");
  ASSERT_TRUE(tab(2));
  ASSERT_TRUE(tab(5));
  EXPECT_EQ(TiShi::getInstance().text(), "活动暂未开启");
  EXPECT_EQ(points().currentTab(), 2);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // The tap itself succeeds, as tab() only tells whether it landed. The refusal shows in
  // currentTab(), which stays at 2.
  ASSERT_TRUE(tab(1));
  EXPECT_EQ(points().currentTab(), 2);
}

TEST_F(PointsTest, ServerListsLeaveOutUnknownOffersAndKeepTheirPlaces) {
  open(250);
  ClickBox& list = points().list(3);
  // The reply has three entries, 99, 4 and 3. The unknown 99 gets no row, but it still counts as
  // place 0, so the remaining two keep "i" 1 and 2.
  ASSERT_EQ(list.shownCount(), 2u);
  EXPECT_EQ(rt::jint(row(3, 0)->obj, "id"), 4);
  EXPECT_EQ(rt::jint(row(3, 0)->obj, "i"), 1);
  EXPECT_EQ(rt::jint(row(3, 1)->obj, "i"), 2);
  // An exchanged offer shows nothing but its mark.
  const std::string texts = TestApp::texts(row(3, 1));
  // 100 is the price of offer 3, so finding it would mean that the price is still drawn.
  EXPECT_EQ(texts.find("100"), std::string::npos) << texts;
  EXPECT_TRUE(rt::findByPath(row(3, 1), "Item.ExchangeThing/ys_mc")->visible);
  EXPECT_FALSE(rt::findByPath(row(3, 0), "Item.ExchangeThing/ys_mc")->visible);
  EXPECT_FALSE(rt::findByPath(row(3, 0), "Item.ExchangeThing/yf_mc")->visible);
  EXPECT_EQ(rt::child<rt::Sprite>(row(3, 1), "Item.ExchangeThing/tu")->numChildren(), 0);
  // Catalogue rows never wear the discount badge.
  EXPECT_FALSE(rt::findByPath(row(2, 0), "Item.ExchangeThing/yf_mc")->visible);
}

// For tab 3 the first row is offer 4, yet "1" is sent, its place in the server's list. The
// catalogues send the offer's own id. The largest count is 250 / 100 = 2 on a catalogue and 1 on a
// server list.
TEST_F(PointsTest, AnExchangeSendsTheIdOnACatalogueAndThePlaceOnAServerList) {
  struct Case {
    int tab;
    size_t row;
    const char* id;
    const char* type;
    long long max;
  };
  for (const Case& c : {Case{1, 0, "1", "0", 2}, Case{2, 0, "2", "1", 2}, Case{3, 0, "1", "2", 1}}) {
    SCOPED_TRACE(c.tab);
    open(250);
    // A fresh screen already stands on tab 1, so only the other two cases need a switch.
    if (c.tab != points().currentTab()) {
      ASSERT_TRUE(tab(c.tab));
    }
    ASSERT_TRUE(use(c.tab, c.row));
    ShiYongDaoJu& dialog = ShiYongDaoJu::getInstance();
    ASSERT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.type, 7);
    EXPECT_EQ(rt::jstr(dialog.itemId), c.id);
    EXPECT_EQ(dialog.maxNum, c.max);
    rt::child<rt::TextField>(&dialog, "SYDJ_MC/use_num_txt")->setText("1");
    ASSERT_TRUE(app.tap("SYDJ_MC/yes_bt", &dialog));
    // This points into the list of pending requests. Its fields must be read before refuse()
    // below, which erases the entry.
    const auto* sent = app.http().find("PointExchange");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->field("id"), c.id);
    EXPECT_EQ(sent->field("p_type"), c.type);
    ASSERT_TRUE(app.http().refuse("PointExchange", 1, "no"));
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
    EXPECT_TRUE(dialog.isOpen());  // a refused exchange leaves the dialog open
    // The dialog and the screen are single shared objects, so both are closed before the next case
    // opens them again.
    dialog.close();
    points().clickBack();
  }
}

// One point short of the price of 100, on a catalogue and on a server list. The box is answered in
// between, so the second message comes from the second tap.
TEST_F(PointsTest, TooFewPointsSayWhyAndSendNothing) {
  open(99);
  ASSERT_TRUE(use(1, 0));
  EXPECT_EQ(TiShi::getInstance().text(), "积分不足");
  EXPECT_FALSE(ShiYongDaoJu::getInstance().isOpen());
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_TRUE(tab(3));
  ASSERT_TRUE(use(3, 0));
  EXPECT_EQ(TiShi::getInstance().text(), "积分不足");
}

TEST_F(PointsTest, AnExchangeOnAServerListRenewsThatTabOnly) {
  open(250);
  ASSERT_TRUE(tab(3));
  // The reply is handed straight to the handler, with no request behind it. It carries new values
  // for every balance and two lists, but only prestige and jhSwList belong to the open tab 3.
  // Balance 1 therefore stays 250 instead of becoming 1, and tab 4 stays empty although ywSwList
  // has an entry.
  points().pointExchange(Json::parse(R"({"award": {"award": "item", "id": 6011, "num": 1},
      "point": 1, "cPoint": 2, "prestige": 150, "mPoint": 3, "aPoint": 4,
      "jhSwList": [{"id": 4, "status": 1}], "ywSwList": [{"id": 4, "status": 0}]})"));
  EXPECT_EQ(points().balance(3), 150);
  EXPECT_EQ(points().balance(1), 250);
  EXPECT_EQ(points().balance(4), 7);
  EXPECT_EQ(balanceText(), "凌云塔积分：150");
  EXPECT_EQ(points().list(3).shownCount(), 1u);
  EXPECT_EQ(points().list(4).shownCount(), 0u);
  // "60…" makes an equipment fragment, booked as one.
  EXPECT_EQ(HuoDeWuPing::getInstance().award().award, "equipFragment");
  EXPECT_EQ(HuoDeWuPing::getInstance().text(), "兑换成功，获得");
}

// A reply that leaves out the tab's balance or its list keeps what the screen shows: an
// exchange's and a draw's alike.
TEST_F(PointsTest, ARepliesMissingBalanceOrListKeepsThem) {
  open(250);
  ASSERT_TRUE(tab(3));
  ASSERT_EQ(points().list(3).shownCount(), 2u);
  // Neither prestige nor jhSwList is in this reply, so 250 and the two rows have to stay.
  points().pointExchange(Json::parse(R"({"award": {"award": "coin", "id": "", "num": 5}})"));
  EXPECT_EQ(points().balance(3), 250);
  EXPECT_EQ(balanceText(), "凌云塔积分：250");
  EXPECT_EQ(points().list(3).shownCount(), 2u);
  points().pointExchange(Json::parse(R"({"prestige": 90, "jhSwList": [{"id": 4, "status": 1}]})"));
  EXPECT_EQ(points().balance(3), 90) << "what the reply carries is taken";
  EXPECT_EQ(points().list(3).shownCount(), 1u);
  // The reward card is taken away so that it cannot receive the tap meant for the draw-again
  // button.
  HuoDeWuPing::getInstance().removeFromParent();
  ASSERT_TRUE(app.tap("JFDH_MC/sx_mc/sx_bt", &points()));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // An empty reply to the draw must keep the single row left by the exchange before it, not clear
  // the tab.
  ASSERT_TRUE(app.http().ok("PointListRefresh", Json::object()));
  EXPECT_EQ(points().list(3).shownCount(), 1u);
}

TEST_F(PointsTest, TheSixtyPrefixMakesAnEquipmentFragment) {
  open(250);
  struct Case {
    const char* award;
    const char* kind;
  };
  // The prefix is tested on a number and on a text. 6100 begins with 61 and stays an item, and an
  // award without an id must pass through too.
  const Case cases[] = {{R"({"award": "item", "id": 6011, "num": 1})", "equipFragment"},
                        {R"({"award": "item", "id": "60999", "num": 1})", "equipFragment"},
                        {R"({"award": "item", "id": 6100, "num": 1})", "item"},
                        {R"({"award": "coin", "num": 5})", "coin"}};
  for (const Case& c : cases) {
    points().pointExchange({{"award", Json::parse(c.award)}, {"point", 1}});
    EXPECT_EQ(HuoDeWuPing::getInstance().award().award, c.kind) << c.award;
  }
}

TEST_F(PointsTest, AnExchangedOfferIgnoresBothTaps) {
  open(250);
  ASSERT_TRUE(tab(3));
  // The events are sent to the list directly, because an exchanged row shows nothing but its mark
  // and has no button to tap.
  points().list(3).dispatchEvent(GameEvent(GameEvent::CLICK_USE, row(3, 1)->obj));
  points().list(3).dispatchEvent(GameEvent(GameEvent::CLICK_THIS, row(3, 1)->obj));
  EXPECT_FALSE(ShiYongDaoJu::getInstance().isOpen());
  EXPECT_FALSE(WuPingShuoMing::getInstance().isOpen());
  // The open row proves that the same event does work: offer 4 awards "item:5001_3", so the
  // description shows item 5001.
  points().list(3).dispatchEvent(GameEvent(GameEvent::CLICK_THIS, row(3, 0)->obj));
  EXPECT_TRUE(WuPingShuoMing::getInstance().isOpen());
  EXPECT_EQ(rt::jstr(WuPingShuoMing::getInstance().shown(), "id"), "5001");
}

TEST_F(PointsTest, DrawingAgainAsksItsPriceAndRebuildsTheTab) {
  open(250);
  ASSERT_TRUE(tab(3));
  ASSERT_TRUE(app.tap("JFDH_MC/sx_mc/sx_bt", &points()));
  EXPECT_EQ(TiShi::getInstance().text(), "是否花费20元宝刷新商品？每天限2次，确定吗？");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // The request goes out once the question is confirmed, with type 2 for tab 3. The list in the
  // reply replaces the old one, so two rows become one.
  ASSERT_EQ(app.http().count("PointListRefresh"), 1u);
  EXPECT_EQ(app.http().find("PointListRefresh")->field("type"), "2");
  ASSERT_TRUE(app.http().ok("PointListRefresh", Json::parse(R"({"jhSwList": [{"id": 3, "status": 0}]})")));
  EXPECT_EQ(TiShi::getInstance().text(), "商品刷新成功");
  EXPECT_EQ(points().list(3).shownCount(), 1u);

  // Without its configured price the button does nothing.
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  GameGlobals::config["base"] = Json::array();
  // The tap has to land even here, so a box that stays closed shows that the button ignored it.
  ASSERT_TRUE(app.tap("JFDH_MC/sx_mc/sx_bt", &points()));
  EXPECT_FALSE(TiShi::getInstance().isOpen());
}

// Help clicks; the tabs and the draw-again button are silent.
TEST_F(PointsTest, OnlyHelpClicks) {
  // The silent audio logs a sound only when it knows its length. Without this line every silent
  // case would pass without proving anything.
  app.audio().lengths["sound_dj1"] = 300;
  open(250);
  struct Case {
    const char* name;
    std::function<bool()> tap;
    size_t clicks;
  };
  // The order matters, since a case may start from the box its predecessor opened: "draw again"
  // leaves a question that "tab 2" cancels, and "a closed tab" leaves a message that "tab 1"
  // confirms.
  const Case cases[] = {
      {"tab 3", [this] { return tab(3); }, 0},
      {"draw again", [this] { return app.tap("JFDH_MC/sx_mc/sx_bt", &points()); }, 0},
      {"tab 2", [this] {
         EXPECT_TRUE(app.tap(tishi("no_bt")));
         return tab(2);
       }, 0},
      {"a closed tab", [this] { return tab(5); }, 0},
      {"tab 1", [this] {
         EXPECT_TRUE(app.tap(tishi("yes_bt")));
         return tab(1);
       }, 0},
      {"help", [this] { return app.tap("JFDH_MC/help_bt", &points()); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The taps that close a box inside a case click as boxes do: counted from after them.
    size_t sounds = app.audio().log.size();
    // Read before the case runs, because the case closes the box. In "tab 2" the log may grow by
    // one for the Cancel button and by nothing for the tab.
    const bool box = TiShi::getInstance().isOpen();
    ASSERT_TRUE(c.tap());
    if (box) sounds += 1;
    EXPECT_EQ(app.audio().log.size(), sounds + c.clicks);
  }
}

// Opening takes 600 ms and leaves 2 on the counter, and one more second makes it 1. Three seconds
// later midnight has passed, and the counter stays at 0 instead of going negative or starting on
// the next day.
TEST_F(PointsTest, TheCountdownRunsToLocalMidnightAndRestsAtZero) {
  open(1);
  EXPECT_EQ(points().countdown(), 2);
  run(1000);
  EXPECT_EQ(rt::child<rt::TextField>(&points(), "JFDH_MC/sx_mc/time_txt")->text(), "商品刷新时间 00:00:01");
  run(3000);
  EXPECT_EQ(rt::child<rt::TextField>(&points(), "JFDH_MC/sx_mc/time_txt")->text(), "商品刷新时间 00:00:00");
  EXPECT_EQ(points().countdown(), 0);
  points().clickBack();
  EXPECT_FALSE(points().isOpen());
}

}  // namespace
