// The travel bag and multi-trip travel through the harness: the fills, what closing
// sends, the slot pickers, the multi-trip checks and its result list, and the lifetime
// of the three screens.
#include <gtest/gtest.h>

#include "Item/ThingBox.h"
#include "Item/TravelBox.h"
#include "core/DianJiBangZhu.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/ChaoJiJiaSu.h"
#include "events/SaoDangJiangLi.h"
#include "events/ZhunBeiBaoGuo.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "support/Clicks.h"
#include "support/Lifetime.h"
#include "support/Screens.h"

namespace {

using rt::Json;
using testing_support::tishi;

// Food 1001-1004, maps 2001-2002, horses 2101-2102, charms 3001-3002.
const char* const kItemTable = R"([
  {"id": 1001, "name": "金疮药", "type": 1}, {"id": 1003, "name": "烧鸡", "type": 1},
  {"id": 1004, "name": "干粮", "type": 1}, {"id": 2001, "name": "江湖地图", "type": 1},
  {"id": 2002, "name": "九州舆图", "type": 1}, {"id": 2101, "name": "瘦马", "type": 1},
  {"id": 2102, "name": "赤兔马", "type": 1}, {"id": 3001, "name": "护身符", "type": 1},
  {"id": 3002, "name": "辟邪符", "type": 1}])";

// The fixture keeps a small account in QingLuo::data, which the screens read and the tests change
// through store(). Items and slots must be in place before open(), because the travel bag loads
// its four slots when it is shown and later compares against that copy.
class TravelTest : public testing_support::ScreenTest {
 public:
  // Several tests call this again inside a loop to get back to the starting account. It neither
  // closes screens nor drops requests still waiting, so those tests close what they opened and
  // clear http().pending themselves.
  void SetUp() override {
    GameGlobals::itemInfo = Json::parse(kItemTable);
    QingLuo::data = std::make_shared<LocalData>();
    store()["info"] = {{"curBaby", 1}};
    store()["playerInfo"] = {{"lv", 20}};
    store()["playerBag"] = {{"food", 1003}, {"map", 2001}, {"horse", 0}, {"amulet", 0}};
    // The order of these entries matters, since the picker lists a category in this order and the
    // tests pick by row. Food rows 0, 1 and 2 are 1003, 1004 and 1001, map rows 0 and 1 are 2002
    // and 2001, and horse rows 0 and 1 are 2101 and 2102.
    setItems(Json::parse(R"([{"id": 1003, "num": 4}, {"id": 1004, "num": 2}, {"id": 1001, "num": 9},
                             {"id": 2002, "num": 6}, {"id": 2001, "num": 1}, {"id": 2101, "num": 3},
                             {"id": 2102, "num": 1}, {"id": 3001, "num": 5}])"));
    // With status 1 the multi-trip buttons get past the month card check, so a test about a
    // missing card has to replace this after SetUp.
    GameGlobals::month_card = {{"status", 1}, {"surplus_day", 20}};
  }
  void TearDown() override { QingLuo::data.reset(); }
  Json& store() { return QingLuo::data->data; }
  // The list goes into the store first and setData runs after it. Changing items without this
  // helper needs the same two steps in the same order.
  void setItems(const Json& items) {
    store()["items"] = items;
    SignedIn::bag("test").setData();
  }
  ZhunBeiBaoGuo& bag() { return ZhunBeiBaoGuo::getInstance(); }
  ChaoJiJiaSu& multi() { return ChaoJiJiaSu::getInstance(); }
  // The clock runs on after showing so that the taps that follow meet a dialog that has finished
  // opening.
  void open() {
    bag().show(top());
    run(600);
  }
  // The order is food, map, horse, amulet, the same as the keys of playerBag, and 0 stands for an
  // empty slot.
  std::vector<long long> slots() { return {bag().set_now_1, bag().set_now_2, bag().set_now_3, bag().set_now_4}; }
  bool tapBag(const std::string& child) { return app.tap("top/ZhunBeiBaoGuo/ZBBG_MC/" + child); }
  // Taps row i of the picker's category shown.
  bool pickRow(size_t i) {
    // The index counts from 0 within the category on display. A picker without that list, or a row
    // past the shown count, gives false, so a wrong index fails the caller's ASSERT_TRUE before
    // row(i) is reached.
    CangKu& picker = CangKu::getInstance();
    ThingBox* list = picker.list(picker.category());
    return list && i < list->shownCount() && app.tapObject(list->row(i));
  }
  // The result of the tap is dropped, so a test that depends on the box being there has to check
  // boxText() first.
  void closeBox() { app.tap(tishi("yes_bt")); }
  // A closed box gives an empty string, so text left from an earlier message cannot satisfy an
  // expectation.
  std::string boxText() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
};

// Food and horse are chosen by id, the map by its place in the list. With food listed as 1003,
// 1004, 1001, high takes 1004 and low takes 1001, but low still takes map 2002 over 2001 because
// 2002 is listed first.
TEST_F(TravelTest, AllHighAndAllLowFillFromTheBagsLists) {
  struct Case {
    const char* name;
    // A null pointer keeps the item list from SetUp, while "[]" is a bag with nothing in it.
    const char* items;
    std::vector<long long> before;
    bool high;
    std::vector<long long> after;
  } cases[] = {
      {"high: the highest food, horse and charm, the first map", nullptr, {1003, 2001, 0, 0}, true, {1004, 2002, 2102, 3001}},
      {"high keeps a slot whose category is empty", R"([{"id": 1001, "num": 1}])", {1003, 2001, 2101, 3001}, true,
       {1001, 2001, 2101, 3001}},
      {"high with an empty bag changes nothing", "[]", {1003, 2001, 2101, 3002}, true, {1003, 2001, 2101, 3002}},
      {"low: the lowest food and the first map, horse and charm empty", nullptr, {1003, 2001, 2101, 3001}, false,
       {1001, 2002, 0, 0}},
      {"low without food leaves the food slot empty", R"([{"id": 2001, "num": 1}, {"id": 2101, "num": 1}])",
       {1003, 2002, 2101, 3001}, false, {0, 2001, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.items) setItems(Json::parse(c.items));
    // This has to be written before open(), which copies it into the four slots.
    store()["playerBag"] = {{"food", c.before[0]}, {"map", c.before[1]}, {"horse", c.before[2]}, {"amulet", c.before[3]}};
    open();
    ASSERT_TRUE(tapBag(c.high ? "set_all_high" : "set_all_low"));
    EXPECT_EQ(slots(), c.after);
    for (int s = 0; s < 4; ++s) {
      static const char* const clips[] = {"food_mc", "map_mc", "house_mc", "specialty_mc"};
      // The icon holder has one child for a filled slot and none for an empty one, so this catches
      // a slot whose number changed while its picture did not.
      auto* holder = static_cast<rt::Sprite*>(app.find(std::string("top/ZhunBeiBaoGuo/ZBBG_MC/") + clips[s] + "/mcc"));
      EXPECT_EQ(holder->numChildren(), c.after[static_cast<size_t>(s)] ? 1u : 0u) << clips[s];
    }
    EXPECT_EQ(app.http().count("UserBag"), 0u) << "nothing is sent before the close";
    // Closing sends a UserBag request when the fill changed a slot. It is dropped on the next line
    // so that the next case counts from zero.
    bag().clickClose();
    app.http().pending.clear();
    // The case may have replaced the item list, and the close may have stored new slots, so the
    // account is rebuilt for the next case.
    SetUp();
  }
}

// The loaded bag is 1003, 2001, 0, 0. A change in one slot is enough to send, and the request then
// carries all four slots, with an emptied one as 0.
TEST_F(TravelTest, ClosingSendsTheBagOnlyWhenASlotDiffersFromWhatWasLoaded) {
  struct Case {
    const char* name;
    std::function<void(TravelTest&)> act;
    const char* close;
    const char* sent;  // nullptr: nothing sent
  } cases[] = {
      {"no change", [](TravelTest&) {}, "close_bt", nullptr},
      {"all high", [](TravelTest& t) { t.tapBag("set_all_high"); }, "close_mc",
       R"({"food": 1004, "map": 2002, "horse": 2102, "amulet": 3001})"},
      {"changed and changed back",
       [](TravelTest& t) {
         t.tapBag("set_all_low");
         t.store()["playerBag"] = Json::object();  // what is compared is what was loaded, not the store
         // The low fill left 1001, 2002, 0, 0. Horse and amulet already equal the loaded zeros, so
         // putting back food and map makes the four slots match again.
         t.bag().set_now_1 = 1003;
         t.bag().set_now_2 = 2001;
       },
       "close_bt", nullptr},
      {"one slot emptied", [](TravelTest& t) { t.bag().set_now_2 = 0; }, "close_bt",
       R"({"food": 1003, "map": 0, "horse": 0, "amulet": 0})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case leaves its own playerBag in the store, so the account is reset before the
    // dialog loads from it.
    SetUp();
    app.http().pending.clear();
    // The flag is raised by hand so that both changes show: opening lowers it and closing raises
    // it again.
    GameGlobals::isString = true;
    open();
    EXPECT_FALSE(GameGlobals::isString) << "the poll waits while the bag is open";
    c.act(*this);
    ASSERT_TRUE(tapBag(c.close));
    EXPECT_FALSE(bag().isOpen());
    EXPECT_TRUE(GameGlobals::isString);
    if (!c.sent) {
      EXPECT_EQ(app.http().count("UserBag"), 0u);
      continue;
    }
    const auto* req = app.http().find("UserBag");
    ASSERT_NE(req, nullptr);
    Json sent = Json::parse(c.sent);
    // Request fields are text while the expected values are numbers, so dump() turns 1004 into
    // "1004" for the comparison.
    for (const auto& [k, v] : sent.items()) EXPECT_EQ(req->field(k), v.dump()) << k;
    // The whole object is compared, so playerBag must hold exactly these four keys once the dialog
    // has closed, although no reply has come yet.
    EXPECT_EQ(store()["playerBag"], sent) << "stored before the reply";
    // A refusal keeps the stored copy until the server's next one.
    ASSERT_TRUE(app.http().refuse("UserBag", 1, "err"));
    EXPECT_EQ(store()["playerBag"], sent);
  }
}

// Picking a different item replaces the one in the slot, and picking the marked one empties it.
// Here food goes from 1003 to 1001 and then to 0.
TEST_F(TravelTest, ASlotsPickerMarksItsItemAndAPickOfThatItemEmptiesTheSlot) {
  open();
  ASSERT_TRUE(tapBag("food_mc"));
  CangKu& picker = CangKu::getInstance();
  // Being a child of the dialog is what gives the picker the path top/ZhunBeiBaoGuo/CangKu in the
  // taps below.
  EXPECT_EQ(picker.parent(), &bag()) << "the picker opens inside the dialog";
  EXPECT_EQ(picker.category(), 0);
  EXPECT_EQ(picker.xuan_id, 1003) << "the slot's item is marked";
  ASSERT_EQ(picker.rows().size(), 3u);
  ASSERT_TRUE(pickRow(2));  // 1001
  EXPECT_EQ(bag().set_now_1, 1001);
  EXPECT_FALSE(picker.isOpen());

  ASSERT_TRUE(tapBag("food_mc"));
  EXPECT_EQ(picker.xuan_id, 1001);
  ASSERT_TRUE(pickRow(2));
  EXPECT_EQ(bag().set_now_1, 0) << "the marked item again: the slot is emptied";

  // A picker left by its own close keeps the slot; the next pick reaches the slot tapped then.
  ASSERT_TRUE(tapBag("map_mc"));
  ASSERT_TRUE(app.tap("top/ZhunBeiBaoGuo/CangKu/CK_MC/close_mc"));
  EXPECT_EQ(bag().set_now_2, 2001);
  ASSERT_TRUE(tapBag("house_mc"));
  // Row 0 of the horses is 2101. The map slot is checked again afterwards, because the map picker
  // was left without a choice and must not receive this one.
  ASSERT_TRUE(pickRow(0));
  EXPECT_EQ(bag().set_now_3, 2101);
  EXPECT_EQ(bag().set_now_2, 2001);
  bag().clickClose();
  // The slots are now 0, 2001, 2101, 0 against the loaded 1003, 2001, 0, 0, so closing sends them,
  // and the emptied food slot travels as "0".
  EXPECT_EQ(app.http().find("UserBag")->field("food"), "0");
}

TEST_F(TravelTest, ClosingWithThePickerOpenTakesThePickerAndItsListenersAlong) {
  open();
  ASSERT_TRUE(tapBag("food_mc"));  // the picker's lists are made once, with their own listeners
  ASSERT_TRUE(app.tap("top/ZhunBeiBaoGuo/CangKu/CK_MC/close_mc"));
  // The baseline is taken with the dialog open and the picker closed. It therefore includes the
  // dialog's own listeners, and closing both must bring the count below it, not merely back to it.
  long long listeners = rt::EventDispatcher::liveListenerCount();
  ASSERT_TRUE(tapBag("food_mc"));
  EXPECT_GT(rt::EventDispatcher::liveListenerCount(), listeners);
  bag().clickClose();
  EXPECT_FALSE(CangKu::getInstance().isOpen());
  EXPECT_LT(rt::EventDispatcher::liveListenerCount(), listeners) << "the dialog's own went too";
  // A pick reported later changes nothing.
  CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 1001, 0, 9));
  EXPECT_EQ(bag().set_now_1, 1003);
}

// Child 1 sees the button from level 12 on, with 11 and 12 testing the boundary. Child 2 sees it
// even at level 1.
TEST_F(TravelTest, TheMultiTripButtonByChildAndLevel) {
  struct Case {
    int child;
    int lv;
    bool shown;
  } cases[] = {{1, 11, false}, {1, 12, true}, {1, 30, true}, {2, 1, true}, {2, 11, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.child) + " at " + std::to_string(c.lv));
    // The child is stored as text here and as a number in SetUp, so the dialog has to accept both
    // forms.
    store()["info"]["curBaby"] = std::to_string(c.child);
    store()["playerInfo"]["lv"] = c.lv;
    open();
    EXPECT_EQ(testing_support::TestApp::shown(app.find("top/ZhunBeiBaoGuo/ZBBG_MC/super_speed")), c.shown);
    bag().clickClose();
  }
}

TEST_F(TravelTest, HelpOpensPageOne) {
  open();
  ASSERT_TRUE(tapBag("help_bt"));
  EXPECT_TRUE(DianJiBangZhu::getInstance().isOpen());
  EXPECT_EQ(DianJiBangZhu::getInstance().page(), 1);
}

// ----- multi-trip travel -----

class MultiTripTest : public TravelTest {
 protected:
  // The way in is the travel bag's own button, which the level 20 from SetUp makes visible. The
  // bag is open as well, so a test that cleans up has to leave this screen and then close the bag.
  // A failed ASSERT in this helper or in fill() ends the helper, not the test that called it.
  void openMulti() {
    open();
    ASSERT_TRUE(tapBag("super_speed"));
    run(600);
    ASSERT_TRUE(multi().isOpen());
  }
  bool tapMulti(const std::string& child) { return app.tap("top/ChaoJiJiaSu/CJJS_MC/" + child); }
  // Fills slot s with row i of its category.
  void fill(int s, size_t i) {
    // Slots are numbered from 1 to 4 and rows from 0, so fill(3, 0) puts the first horse, 2101,
    // into slot 3. On a slot that is already filled the same call empties it.
    ASSERT_TRUE(tapMulti("set_mc" + std::to_string(s)));
    ASSERT_TRUE(pickRow(i));
  }
};

TEST_F(MultiTripTest, SlotsStartEmptyAndTakeThePickedStackWithItsCount) {
  openMulti();
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(multi().slotId(s), 0);
  fill(1, 0);  // 1003 x4
  EXPECT_EQ(multi().slotId(1), 1003);
  EXPECT_EQ(multi().slotNum(1), 4);
  EXPECT_EQ(rt::child<rt::TextField>(app.find("top/ChaoJiJiaSu/CJJS_MC/set_mc1"), "num_txt")->text(), "x4");
  EXPECT_FALSE(CangKu::getInstance().isOpen());
  EXPECT_EQ(bag().set_now_1, 1003) << "the travel bag's slots are not touched";
  // A pick on a filled slot empties it, whatever is picked; the next fills it.
  fill(1, 1);
  // This differs from the travel bag, where another item replaces the old one. Here 1004 picked
  // over 1003 leaves the slot at 0, and a second pick is needed to put 1004 in.
  EXPECT_EQ(multi().slotId(1), 0);
  EXPECT_EQ(rt::child<rt::TextField>(app.find("top/ChaoJiJiaSu/CJJS_MC/set_mc1"), "num_txt")->text(), "");
  fill(1, 1);
  EXPECT_EQ(multi().slotId(1), 1004);
}

// The three buttons stand for 2, 5 and 10 trips. The month card is checked first, even with empty
// slots. When food and map are both too few, food is named: for ten trips 9 food and 6 maps are
// short, and the message is about food. Horse and charm may stay empty, but a chosen horse must
// cover the trips.
TEST_F(MultiTripTest, TheChecksBeforeTheTrips) {
  // Food rows: 1003 x1, 1004 x2, 1001 x9; maps: 2002 x6; horses: 2101 x3; charms: 3001 x5.
  struct Case {
    const char* name;
    Json card;
    std::vector<std::pair<int, size_t>> fills;  // slot, row
    const char* button;
    const char* message;  // nullptr: sent
  } cases[] = {
      {"no month card", Json::array(), {{1, 2}, {2, 0}}, "super_go1", "您需要先购买月卡才能使用该功能哦！"},
      {"no month card, slots empty", Json::array(), {}, "super_go3", "您需要先购买月卡才能使用该功能哦！"},
      {"one food for two trips", {{"status", 1}}, {{1, 0}, {2, 0}}, "super_go1", "食物不足2个"},
      {"food only", {{"status", 1}}, {{1, 1}}, "super_go1", "食物和地图为出游的必备道具哦!"},
      {"nothing at all", {{"status", 1}}, {}, "super_go1", "食物和地图为出游的必备道具哦!"},
      {"the map is looked at before the horse", {{"status", 1}}, {{1, 2}, {3, 0}}, "super_go2",
       "食物和地图为出游的必备道具哦!"},
      {"horse short for five", {{"status", 1}}, {{1, 2}, {2, 0}, {3, 0}}, "super_go2", "马匹不足5个"},
      {"food short for ten", {{"status", 1}}, {{1, 2}, {2, 0}}, "super_go3", "食物不足10个"},
      {"enough for five, no horse", {{"status", 1}}, {{1, 2}, {2, 0}, {4, 0}}, "super_go2", nullptr},
      {"two of each for two", {{"status", 1}}, {{1, 1}, {2, 0}}, "super_go1", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    setItems(Json::parse(R"([{"id": 1003, "num": 1}, {"id": 1004, "num": 2}, {"id": 1001, "num": 9},
                             {"id": 2002, "num": 6}, {"id": 2101, "num": 3}, {"id": 3001, "num": 5}])"));
    // SetUp has just stored a valid card, so the case's own card has to come after it.
    GameGlobals::month_card = c.card;
    app.http().pending.clear();
    openMulti();
    // A pick on a filled slot would empty it, so these fills rely on the screen opening with empty
    // slots in every round.
    for (auto [s, i] : c.fills) fill(s, i);
    ASSERT_TRUE(tapMulti(c.button));
    if (c.message) {
      EXPECT_EQ(boxText(), c.message);
      EXPECT_EQ(app.http().count("SuperTravel"), 0u);
      closeBox();
    } else {
      EXPECT_EQ(app.http().count("SuperTravel"), 1u);
      EXPECT_FALSE(TiShi::getInstance().isOpen());
    }
    // Going back brings the travel bag to the front again, so both screens are closed before the
    // next round opens them.
    multi().clickBack();
    bag().clickClose();
  }
}

TEST_F(MultiTripTest, TripsSentOpenTheListReloadAndEmptyTheSlots) {
  openMulti();
  fill(1, 2);  // 1001 x9
  // Row 1 of the maps is the single 2001, which is too few for five trips. The 9 food pass, so the
  // map is the first shortage reported.
  fill(2, 1);  // 2001 x1
  fill(3, 0);  // 2101 x3
  ASSERT_TRUE(tapMulti("super_go2"));
  EXPECT_EQ(boxText(), "地图不足5个");
  closeBox();
  // Replacing a choice takes two picks: the first clears 2001 from the slot and the second puts in
  // 2002, whose 6 pieces cover five trips.
  fill(2, 1);  // emptied
  fill(2, 0);  // 2002 x6
  ASSERT_TRUE(tapMulti("super_go2"));
  EXPECT_EQ(boxText(), "马匹不足5个");
  closeBox();
  // Three horses do not cover five trips. The slot is optional, so emptying it lets the request go
  // out with horse 0.
  fill(3, 0);  // emptied
  ASSERT_TRUE(tapMulti("super_go2"));
  const auto* req = app.http().find("SuperTravel");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("food"), "1001");
  EXPECT_EQ(req->field("map"), "2002");
  EXPECT_EQ(req->field("horse"), "0");
  EXPECT_EQ(req->field("amulet"), "0");
  EXPECT_EQ(req->field("num"), "5");

  // A refusal leaves the slots filled and opens nothing.
  ASSERT_TRUE(app.http().refuse("SuperTravel", 1, "err"));
  EXPECT_EQ(multi().slotId(1), 1001);
  EXPECT_FALSE(SaoDangJiangLi::getInstance().isOpen());
  closeBox();

  ASSERT_TRUE(tapMulti("super_go2"));
  // The reply holds three records for the five trips sent. The list fills up to the number sent,
  // so rows 3 and 4 become rest days.
  Json trips = Json::parse(R"([
    {"status": 1, "list": [{"type": 8, "num": 20}]},
    {"status": 2, "list": [{"type": 18, "num": 5}]},
    {"status": 1, "list": [{"type": 4, "num": 30}]}])");
  ASSERT_TRUE(app.http().ok("SuperTravel", trips));
  SaoDangJiangLi& list = SaoDangJiangLi::getInstance();
  ASSERT_TRUE(list.isOpen());
  EXPECT_EQ(rt::child<rt::TextField>(app.find("top/SaoDangJiangLi/SDJL_MC"), "title_txt")->text(), "出游5次");
  ASSERT_EQ(list.list().shownCount(), 5u) << "three records, five rows";
  EXPECT_EQ(testing_support::TestApp::texts(list.list().row(3)).find("家中休息") != std::string::npos, true);
  EXPECT_EQ(testing_support::TestApp::texts(list.list().row(4)).find("家中休息") != std::string::npos, true);
  EXPECT_EQ(appShell.calls.back(), "loadUserInfo");
  EXPECT_TRUE(multi().isOpen()) << "the multi-trip screen stays beneath";
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(multi().slotId(s), 0);
  // The number of trips sent outlives the emptying of the slots.
  EXPECT_EQ(multi().sendNum(), 5);

  // The list's back, which plays no click, leaves the pause to the screens beneath.
  app.audio().lengths["sound_dj1"] = 100;
  EXPECT_FALSE(testing_support::tapSounds(app, app.find("top/SaoDangJiangLi/SDJL_MC/back")));
  EXPECT_FALSE(list.isOpen());
  // The multi-trip screen and the travel bag are still open, so closing the list must not let the
  // poll run again.
  EXPECT_FALSE(GameGlobals::isString);
}

TEST_F(MultiTripTest, TripsAnsweredAfterTheScreenWentBackStillLoadTheAccount) {
  openMulti();
  fill(1, 0);
  fill(2, 0);
  ASSERT_TRUE(tapMulti("super_go1"));
  multi().clickBack();
  ASSERT_FALSE(multi().isOpen());
  // Earlier calls are dropped so that the count below covers what the late reply causes.
  appShell.calls.clear();
  ASSERT_TRUE(app.http().ok("SuperTravel", Json::parse(R"([{"status": 1, "list": [{"type": 8, "num": 20}]}])")));
  EXPECT_EQ(appShell.count("loadUserInfo"), 1u) << "what the trips used and brought is loaded";
  EXPECT_FALSE(SaoDangJiangLi::getInstance().isOpen()) << "the list belongs to the screen that went";
  bag().clickClose();
}

// Going back reads playerBag again, so slot 3 shows the stored 0 and not the unsent 2102. The same
// reading renews the copy that closing compares with, which is why the close at the end sends
// nothing.
TEST_F(MultiTripTest, BackReturnsToTheTravelBagReloadedFromTheStore) {
  openMulti();
  bag().set_now_3 = 2102;  // a choice not sent is dropped
  store()["playerBag"] = {{"food", 1004}, {"map", 2002}, {"horse", 0}, {"amulet", 3001}};
  ASSERT_TRUE(tapMulti("back"));
  EXPECT_FALSE(multi().isOpen());
  ASSERT_TRUE(bag().isOpen());
  // The last child of a container is drawn on top of the others.
  EXPECT_EQ(top().getChildAt(top().numChildren() - 1), bag().ptr().get()) << "in front";
  EXPECT_EQ(slots(), (std::vector<long long>{1004, 2002, 0, 3001}));
  EXPECT_FALSE(GameGlobals::isString);
  bag().clickClose();
  EXPECT_EQ(app.http().count("UserBag"), 0u) << "the reloaded slots are what was loaded";
}

TEST_F(MultiTripTest, AReplyThatIsNoListOfRecordsListsRestDaysOnly) {
  openMulti();
  // These are a text, an object, a number, and a list whose entries have no usable status. Two
  // trips were sent, so each reply must still give two rest rows.
  for (const Json& bad : {Json("x"), Json::object(), Json(5), Json::array({1, "x", Json::array(), Json::object()})}) {
    SCOPED_TRACE(bad.dump());
    // The slots can be filled again in each round because an accepted reply, even an unreadable
    // one, has emptied them.
    fill(1, 0);
    fill(2, 0);
    ASSERT_TRUE(tapMulti("super_go1"));
    ASSERT_TRUE(app.http().ok("SuperTravel", bad));
    TravelBox& list = SaoDangJiangLi::getInstance().list();
    ASSERT_EQ(list.shownCount(), 2u);
    for (size_t i = 0; i < 2; ++i)
      EXPECT_NE(testing_support::TestApp::texts(list.row(i)).find("家中休息"), std::string::npos) << i;
    SaoDangJiangLi::getInstance().close();
  }
}

// ----- the result list -----

TEST(TravelMerge, RecordsBecomeRowsOfTheirTrips) {
  // Status 1 and status 2 each start a row. A status 1 record that begins with type 10 adds that
  // entry to the trip before it, and a status 19 record adds its first entry with the type set to
  // 19. So the first case joins id 3 and id 7 to the trip, while 1001 and id 8 are left out.
  struct Case {
    const char* name;
    const char* records;
    const char* rows;
  } cases[] = {
      {"trip with a find and an achievement, then a practice",
       R"([{"status": 1, "list": [{"type": 8, "num": 1}]},
           {"status": 1, "list": [{"type": 10, "id": 3}, {"type": 9, "id": 1001}]},
           {"status": 19, "list": [{"type": 0, "id": 7}, {"type": 0, "id": 8}]},
           {"status": 2, "list": [{"type": 18, "num": 2}]}])",
       R"([{"status": 1, "list": [{"type": 8, "num": 1}, {"type": 10, "id": 3}, {"type": 19, "id": 7}]},
           {"status": 2, "list": [{"type": 18, "num": 2}]}])"},
      {"a find and an achievement with no trip before them are left out",
       R"([{"status": 1, "list": [{"type": 10, "id": 3}]}, {"status": 19, "list": [{"id": 7}]},
           {"status": 2, "list": [{"type": 18, "num": 2}]}])",
       R"([{"status": 2, "list": [{"type": 18, "num": 2}]}])"},
      {"other statuses add nothing; trips and practices without outcomes keep their rows",
       R"([{"status": 5, "list": [{"type": 8}]}, {"status": 1, "list": []}, {"status": 2},
           {"status": 1, "list": "x"}, 7, {"status": 1, "list": [{"type": 4, "num": 3}]}])",
       R"([{"status": 1, "list": []}, {"status": 2, "list": []}, {"status": 1, "list": []},
           {"status": 1, "list": [{"type": 4, "num": 3}]}])"},
      {"an achievement without an entry joins nothing",
       R"([{"status": 1, "list": [{"type": 8, "num": 1}]}, {"status": 19, "list": []}, {"status": 19}])",
       R"([{"status": 1, "list": [{"type": 8, "num": 1}]}])"},
      {"not a list", R"({"status": 1})", "[]"},
  };
  // A missing list, or one that is not an array, becomes an empty list in the row, and a record
  // that is not an object, such as 7, is passed over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json records = Json::parse(c.records);
    // The copy is taken before merging, because joining entries to an earlier trip could otherwise
    // write into the reply.
    const Json before = records;
    Json rows = Json::array();
    for (const Json& r : SaoDangJiangLi::mergeTravel(records)) rows.push_back(r);
    EXPECT_EQ(rows, Json::parse(c.rows));
    EXPECT_EQ(records, before) << "the reply itself is not changed";
  }
}

TEST_F(TravelTest, ATombSweepListsOneRowPerFloor) {
  // These award records carry no status. The last argument of show() is 2 here and 1 for travel,
  // and with 2 the rows read as sweeps.
  Json awards = Json::parse(R"([{"coin": 10}, {"item_id": 1001, "item_num": 2}, {"point": 3}])");
  SaoDangJiangLi::getInstance().show(top(), awards, "古墓扫荡奖励", 3, 2);
  TravelBox& list = SaoDangJiangLi::getInstance().list();
  ASSERT_EQ(list.shownCount(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NE(testing_support::TestApp::texts(list.row(i)).find("扫荡"), std::string::npos) << i;
  EXPECT_EQ(rt::child<rt::TextField>(app.find("top/SaoDangJiangLi/SDJL_MC"), "title_txt")->text(), "古墓扫荡奖励");
  // A shorter list shows fewer rows and reuses the ones made.
  size_t made = list.boxs.size();
  // The fourth argument sets the number of rows: the same three awards now give one. The rows made
  // earlier stay in boxs for reuse, but content must hold just the one on display.
  SaoDangJiangLi::getInstance().show(top(), awards, "古墓扫荡奖励", 1, 2);
  EXPECT_EQ(list.shownCount(), 1u);
  EXPECT_EQ(list.content->numChildren(), 1u);
  EXPECT_EQ(list.boxs.size(), made);
}

// A trip or a practice that brought nothing keeps its own row: the trips after it stay in
// their places and only the trips the reply lacks read "家中休息".
TEST_F(TravelTest, ATripWithoutOutcomesKeepsItsRow) {
  const Json records = Json::parse(R"([
    {"status": 1, "list": [{"type": 8, "num": 1}]}, {"status": 1, "list": []}, {"status": 2},
    {"status": 1, "list": [{"type": 4, "num": 3}]}])");
  std::vector<long long> statuses;
  for (const Json& r : SaoDangJiangLi::mergeTravel(records)) statuses.push_back(rt::jint(r, "status"));
  EXPECT_EQ(statuses, (std::vector<long long>{1, 1, 2, 1}));
  // Four records for five trips give four rows in the order of the reply, and the fifth is filled
  // with a rest day. Had the empty trip or practice been dropped, the last trip would move up and
  // a second rest row would appear.
  SaoDangJiangLi::getInstance().show(top(), records, "出游5次", 5, 1);
  TravelBox& list = SaoDangJiangLi::getInstance().list();
  ASSERT_EQ(list.shownCount(), 5u);
  const char* kinds[] = {"游历", "游历", "练功", "游历"};
  for (size_t i = 0; i < 4; ++i) {
    const std::string texts = testing_support::TestApp::texts(list.row(i));
    EXPECT_NE(texts.find(kinds[i]), std::string::npos) << i << ": " << texts;
    EXPECT_EQ(texts.find("家中休息"), std::string::npos) << i << ": " << texts;
  }
  EXPECT_NE(testing_support::TestApp::texts(list.row(4)).find("家中休息"), std::string::npos);
}

// The bag's lists are made on its first opening and kept, with their listeners.
void prebuildPicker(rt::DisplayObjectContainer& top) {
  // Opening and closing once creates the lasting lists before the screen under test is opened, so
  // they are not mistaken for something that screen left behind.
  CangKu::getInstance().show(top);
  CangKu::getInstance().close();
}

// The parameter is the stage size as width and height. The test builds its own app from it, and so
// has to set up symbols, layers and account by itself.
class TravelLifetimeTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TravelLifetimeTest, NothingOutlivesTheClose) {
  testing_support::TestApp app(GetParam().first, GetParam().second);
  testing_support::loadUiSymbols();
  testing_support::addLayers();
  testing_support::RecordingAppShell appShell;
  QingLuo::data = std::make_shared<LocalData>();
  // Four of each is enough for the two trips sent below, and one item per category makes row 0 the
  // only choice.
  QingLuo::data->data["items"] = Json::parse(R"([{"id": 1003, "num": 4}, {"id": 2001, "num": 4}])");
  GameGlobals::itemInfo = Json::parse(kItemTable);
  SignedIn::bag("test").setData();
  GameGlobals::month_card = {{"status", 1}};
  // The reference can be taken only after addLayers(), which has to come first for the top layer
  // to exist.
  rt::DisplayObjectContainer& top = *GameGlobals::top;
  // Each entry gives a name, a function that prepares and returns the screen, one that opens and
  // uses it, and one that closes it.
  const std::vector<testing_support::LifetimeScreen> screens = {
      {"travel bag with a pick", [&top] { prebuildPicker(top); return &ZhunBeiBaoGuo::getInstance(); },
       [&top](testing_support::TestApp& a) {
         ZhunBeiBaoGuo::getInstance().show(top);
         a.advance(600);
         a.tap("top/ZhunBeiBaoGuo/ZBBG_MC/food_mc");
       },
       [](testing_support::TestApp& a) {
         a.tap("top/ZhunBeiBaoGuo/CangKu/CK_MC/close_mc");
         a.tap("top/ZhunBeiBaoGuo/ZBBG_MC/close_mc");
       }},
      {"multi-trip with its list",
       [&top] {
         prebuildPicker(top);
         SaoDangJiangLi::getInstance().show(top, Json::array(), "", 0);  // its list is made once too
         SaoDangJiangLi::getInstance().close();
         return &ChaoJiJiaSu::getInstance();
       },
       [&top](testing_support::TestApp& a) {
         // The screen is shown directly, since this account has no child or level for the travel
         // bag's button to go by.
         ChaoJiJiaSu::getInstance().show(top);
         a.advance(600);
         a.tap("top/ChaoJiJiaSu/CJJS_MC/set_mc1");
         a.tapObject(CangKu::getInstance().list(0)->row(0));
         a.tap("top/ChaoJiJiaSu/CJJS_MC/set_mc2");
         a.tapObject(CangKu::getInstance().list(1)->row(0));
         a.tap("top/ChaoJiJiaSu/CJJS_MC/super_go1");
         // An empty reply still opens the result list, so its back button is there to be tapped.
         a.http().ok("SuperTravel", Json::array());
         a.advance(600);
         a.tap("top/SaoDangJiangLi/SDJL_MC/back");
       },
       [](testing_support::TestApp& a) {
         // Going back opens the travel bag, so the bag must be closed too before nothing is left
         // on the stage.
         a.tap("top/ChaoJiJiaSu/CJJS_MC/back");
         a.advance(600);
         a.tap("top/ZhunBeiBaoGuo/ZBBG_MC/close_bt");
       }},
  };
  testing_support::expectNothingOutlivesTheClose(app, screens);
  // The account is released after the screens have been opened and closed for the check, since
  // they read from it.
  QingLuo::data.reset();
}

// The sizes cover three proportions of width to height: 2 to 3, 1 to 2 and 3 to 4.
INSTANTIATE_TEST_SUITE_P(Sizes, TravelLifetimeTest,
                         ::testing::Values(std::make_pair(640, 960), std::make_pair(1080, 2160), std::make_pair(1536, 2048)));

}  // namespace
