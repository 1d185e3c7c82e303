// The quantity dialog through the harness: what an opening shows, which entries it
// takes, each mode's command and what its reply books, the use table, the single-use
// rule, replies that lack what they should carry, and its lifetime.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/ShiYongDaoJu.h"
#include "platform/Scope.h"
#include "support/Clicks.h"
#include "support/CraftCards.h"
#include "support/Lifetime.h"
#include "support/Screens.h"

namespace {

using rt::Json;
using testing_support::tishi;

// The first row is used one at a time, so that a fallback to it would show.
const char* const kItems = R"([
  {"id": 5010, "name": "改名卡", "isMaxOne": 1}, {"id": 5004, "name": "笑忘书", "isMaxOne": 1},
  {"id": 5002, "name": "红包", "isMaxOne": 0}, {"id": 7001, "name": "绿玄晶", "isMaxOne": 0},
  {"id": 7002, "name": "蓝玄晶", "isMaxOne": 0}, {"id": 6011, "name": "布冠碎片", "isMaxOne": 0},
  {"id": 9001, "name": "云锦", "isMaxOne": 0}, {"id": 9002, "name": "丝线", "isMaxOne": 0},
  {"id": 5046, "name": "服饰宝箱", "isMaxOne": 0}, {"id": 5012, "name": "银宝箱", "isMaxOne": 0},
  {"id": 5007, "name": "锦布", "isMaxOne": 0}, {"id": 5011, "name": "铜宝箱", "isMaxOne": 0},
  {"id": 5048, "name": "传家宝", "isMaxOne": 0}, {"id": 5005, "name": "锻造符", "isMaxOne": 0},
  {"id": 5028, "name": "福袋", "isMaxOne": 0}, {"id": 5034, "name": "宝箱", "isMaxOne": 0},
  {"id": 5025, "name": "化功符", "isMaxOne": 0}, {"id": 5015, "name": "智果", "isMaxOne": 0},
  {"id": 5047, "name": "传家宝", "isMaxOne": 0}, {"id": 5050, "name": "传家宝", "isMaxOne": 0},
  {"id": 5051, "name": "传家宝", "isMaxOne": 0}, {"id": 5035, "name": "经脉书箱", "isMaxOne": 0}])";

// Shared fixture: one player with a stocked bag, the dialog opened on the harness's top layer, and
// a log of what it tells outside. The dialog, message box and reward popup are reached through
// getInstance(), so their state passes from one case of a loop to the next unless the loop closes
// them.
class QuantityDialog : public testing_support::ScreenTest {
 public:
  // Also called by hand at the head of the table loops, so that each case starts from the same
  // stock and player. It replaces the data wholesale but leaves seen, the pending requests and an
  // open dialog as they are.
  void SetUp() override {
    GameGlobals::itemInfo = Json::parse(kItems);
    GameGlobals::specialSkill = Json::parse(R"([{"id": 1, "name": "回春"}, {"id": 4, "name": "闪避"}])");
    QingLuo::data = std::make_shared<LocalData>();
    // pet_book starts as an empty array, not an object, so booking the first book has to turn it
    // into a map of id to count. gem_list and garden_fruit hold counts under string keys.
    store()["info"] = Json::parse(R"({"curBaby": "1", "babysInfo": {"1": {"sp_skill": 1}}, "gem_list": {"1": {"1": 7}},
                                      "garden_fruit": {"3": 10}, "pet_item": {"2": 3}, "pet_book": []})");
    // hp and real_hp differ on purpose, and there is no int at all, so the use table can tell
    // setting a value from adding to it, and can see a missing attribute start from zero.
    store()["playerInfo"] = {{"nickname", "萧青萝"}, {"coin", 100}, {"hp", 50}, {"real_hp", 40}, {"body_point", 2}};
    // These counts are the starting point of the sums below: 9 of 7001, 45 of 6011 and 4 of 5002.
    // 7002 and 9002 are left out, so a count of them comes from a reply alone.
    store()["items"] = Json::parse(R"([{"id": 5010, "num": 3}, {"id": 5002, "num": 4}, {"id": 7001, "num": 9},
                                       {"id": 6011, "num": 45}, {"id": 5046, "num": 1}, {"id": 9001, "num": 1},
                                       {"id": 5004, "num": 1}, {"id": 5012, "num": 2}, {"id": 5007, "num": 1},
                                       {"id": 5011, "num": 1}, {"id": 5048, "num": 1}, {"id": 5005, "num": 2},
                                       {"id": 5028, "num": 1}, {"id": 5034, "num": 1}, {"id": 5025, "num": 1},
                                       {"id": 5015, "num": 1}, {"id": 5047, "num": 1}, {"id": 5050, "num": 1},
                                       {"id": 5051, "num": 1}, {"id": 5035, "num": 1}])");
    // Has to follow the items above, since stack() reads its counts from this bag and not from the
    // stored rows.
    SignedIn::bag("test").setData();
    app.audio().lengths["sound_jl"] = 100;
  }
  void TearDown() override { QingLuo::data.reset(); }
  // Hands out a reference into the current LocalData. SetUp() puts a new one in its place, so
  // fetch it again after that call and copy it where a before and after are compared.
  Json& store() { return QingLuo::data->data; }
  testing_support::RecordingAppShell& shell() { return appShell; }
  testing_support::TestApp& harness() { return app; }
  ShiYongDaoJu& dialog() { return ShiYongDaoJu::getInstance(); }
  // Opens the dialog as a screen above it does, hearing what it tells: the tomb's sweep
  // (GameEvent GAME_OVER), the bag's change signal, and the reply handed to the opener.
  void open(int mode, const Json& id, long long max, const Json& para = {}) {
    // Drops the listeners of the previous opening first; without this a second open() in the same
    // test would log each event twice.
    heard_.clear();
    heard_.on<GameEvent>(dialog(), GameEvent::GAME_OVER,
                         [this](GameEvent& e) { seen.push_back("sweep " + rt::jarr(e.data, "award").dump()); });
    heard_.listen(SignedIn::bag("test"), Bag::CHANGE, [this](rt::Event&) { seen.push_back("bag changed"); });
    // The last argument is the opener's callback, logged with the prefix "done ". Only some modes
    // are expected to call it, such as the points exchange and the pet box.
    dialog().show(top(), mode, id, max, para, [this](const Json& reply) { seen.push_back("done " + reply.dump()); });
    run(600);
  }
  // The cast is unchecked, so the name must be that of a text field inside SYDJ_MC.
  rt::TextField* field(const char* name) {
    return static_cast<rt::TextField*>(app.find(std::string("top/ShiYongDaoJu/SYDJ_MC/") + name));
  }
  // Types the count into the empty field and confirms.
  void enter(const std::string& typed) {
    // An item used one at a time opens with "1" already in the field, and that must not mix with
    // what is typed.
    field("use_num_txt")->setText("");
    field("use_num_txt")->typeText(typed);
    // A fatal assertion in a helper leaves only the helper. The calling test goes on, so tests
    // that depend on the request look for it themselves.
    ASSERT_TRUE(app.tap("top/ShiYongDaoJu/SYDJ_MC/yes_bt"));
  }
  // A closed box reads as "", so comparing with "" is how the tests say that no message was shown.
  std::string boxText() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  // The result of the tap is dropped, so this does not itself check that a box was there.
  void closeBox() { app.tap(tishi("yes_bt")); }
  long long stack(long long id) { return SignedIn::bag("test").count(id); }
  // The popup counts as open while it hangs on a parent in the display tree.
  bool popupOpen() { return HuoDeWuPing::getInstance().parent() != nullptr; }
  void closePopup() {
    if (popupOpen()) app.tap("top/HuoDeWuPing/HDWP_MC/close_mc");
  }

  // Grows through the whole test, as neither open() nor SetUp() empties it. Checks therefore read
  // back(), the latest entry.
  std::vector<std::string> seen;  // what the dialog told the screens above it

 private:
  rt::Scope heard_;
};

TEST_F(QuantityDialog, OpeningShowsTheModesTextsAndTheMaximum) {
  struct Case {
    // The show() arguments come first, then the texts expected on screen. shownMax can be lower
    // than max: 5010 is held three times but shows 1.
    int mode;
    Json id;
    long long max;
    const char *title, *prompt, *label, *shownMax, *field;
  } cases[] = {
      {1, 5002, 4, "道具使用", "当前可使用数量：", "输入数量:", "4", ""},
      {1, 5010, 3, "道具使用", "当前可使用数量：", "输入数量:", "1", "1"},   // used one at a time
      {1, 9001, 1, "道具使用", "当前可使用数量：", "输入数量:", "1", ""},    // held once
      {2, 7001, 2, "道具合成", "当前可合成数量：", "输入数量:", "2", ""},
      {3, 5001, 12, "古墓扫荡", "最大可扫荡至：", "扫荡至:", "12", ""},
      {4, 9002, 8, "道具卖出", "最大可售出：", "卖出:", "8", ""},
      {5, 6011, 45, "碎片转换", "最大碎片数：", "兑换:", "45", ""},
      {6, 3, 10, "果实卖出", "最大可售出：", "卖出:", "10", ""},  // herb 3: no item row of its own
      {7, 2, 1, "积分兑换", "可兑换数量：", "兑换:", "1", ""},
      {8, 1, 2, "宝石合成", "当前可合成数量：", "输入数量:", "2", ""},
      {9, 2, 3, "宠物道具使用", "当前可使用数量：", "输入数量:", "1", "1"},  // a box at a time
  };
  // Each opening replaces the one before without a close, so texts left over from the previous
  // mode would show up here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Only the gem mode is given a para, because its note quotes up_coin.
    open(c.mode, c.id, c.max, c.mode == 8 ? Json{{"lv", 1}, {"up_coin", 300}} : Json());
    EXPECT_EQ(field("title_txt")->text(), c.title);
    EXPECT_EQ(field("show_txt")->text(), c.prompt);
    EXPECT_EQ(field("shu_txt")->text(), c.label);
    EXPECT_EQ(field("show_num_txt")->text(), c.shownMax);
    EXPECT_EQ(field("use_num_txt")->text(), c.field);
    // Mode 9 follows mode 8 in the table, which makes the empty text there prove that the gem note
    // is cleared again.
    EXPECT_EQ(field("coin_txt")->text(), c.mode == 8 ? "注：升级一颗宝石需消耗300铜钱" : "");
    // The caller's maximum is kept even where the screen shows 1. For 5010 that is 3 against a
    // shown 1, and the later uses from the same opening depend on it.
    EXPECT_EQ(dialog().old_max, c.max);
  }
}

TEST_F(QuantityDialog, OnlyACountWithinTheMaximumIsSent) {
  struct Case {
    // With a maximum of 4, the accepted counts are 1 to 4. Letters and signs never reach the
    // field, so "2x" counts as 2 and "abc" as empty, while leading zeros are harmless: "004" is 4.
    const char* typed;
    bool sent;
  } cases[] = {{"", false},   {"0", false},  {"5", false},       {"abc", false}, {"-1", true /* the 1 is typed */},
               {"4", true},   {"1", true},   {"004", true},      {"1234567890", false}, {"2x", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // An accepted count is left unanswered, so its request would still be pending and spoil the
    // count of the next case.
    app.http().pending.clear();
    open(1, 5002, 4);
    enter(c.typed);
    if (c.sent) {
      EXPECT_EQ(app.http().count("UseSundries"), 1u);
      EXPECT_EQ(boxText(), "");
    } else {
      EXPECT_EQ(app.http().count("UseSundries"), 0u);
      EXPECT_EQ(boxText(), "请输入正确的数量");
      closeBox();
    }
    // Holds on both branches: a rejected count only raises the box, and an accepted one is still
    // waiting for its reply.
    EXPECT_TRUE(dialog().isOpen());
  }
  EXPECT_LE(field("use_num_txt")->text().size(), 9u);
}

// One confirm of a mode: how the dialog is opened, what is typed, the command and the
// fields it sends, the reply, and what the reply must have booked.
struct ModeCase {
  const char* name;
  int mode;
  Json id;
  long long max;
  // Extra data handed to show(): the gem's level and price in mode 8, the p_type in mode 7, empty
  // otherwise.
  Json para;
  const char* typed;
  const char* command;
  // Compared as strings, since that is how the request carries them. Left empty in the late-reply
  // table, which does not check them.
  Json fields;
  Json reply;
  // Runs after the reply has been delivered and gets the fixture, as the table's lambdas capture
  // nothing.
  std::function<void(QuantityDialog&)> check;
  bool reopen = false;  // the dialog opened again on another item before the reply came
};

TEST_F(QuantityDialog, EachModeSendsItsCommandAndBooksItsReply) {
  const ModeCase cases[] = {
      {"combine crystals", 2, 7001, 2, {}, "2", "EquipCrystaltCombine", {{"item_id", "7001"}, {"num", "2"}},
       {{"num", 2}, {"crystalt_id", 7002}},
       [](QuantityDialog& t) {
         // 9 held, 2 made at 4 each: 9 - 8 leaves 1. The reply names only the number made, so the
         // cost is worked out by the client.
         EXPECT_EQ(t.stack(7001), 1) << "four a crystal";
         EXPECT_EQ(t.stack(7002), 2);
         EXPECT_EQ(testing_support::craftCard(), shijian::frame::CrystaltCombine);
       }},
      {"tomb sweep", 3, 5001, 12, {}, "3", "ExplorePlunder", {{"item_id", "5001"}, {"to_no", "3"}},
       {{"no", 3}, {"award", Json::array({{{"coin", 5}}, {{"point", 2}}})}},
       [](QuantityDialog& t) {
         // Only the award list is logged by the fixture's listener; the test after this one looks
         // at the whole event data.
         EXPECT_EQ(t.seen.back(), R"(sweep [{"coin":5},{"point":2}])");
         EXPECT_EQ(t.shell().calls.back(), "loadUserInfo");
       }},
      {"market sale", 4, 5002, 4, {}, "3", "ItemSell", {{"id", "5002"}, {"num", "3"}},
       {{"coin", 60}, {"item_id", 5002}, {"item_num", 3}},
       [](QuantityDialog& t) {
         EXPECT_EQ(t.boxText(), "物品卖出成功，获得铜钱60");
         EXPECT_EQ(t.stack(5002), 1);
         // The sale's coin is a gain and is added: 100 + 60. The gem reply further down carries a
         // total instead.
         EXPECT_EQ(t.store()["playerInfo"]["coin"], 160);
         EXPECT_EQ(t.shell().calls.back(), "setCoin");
         EXPECT_EQ(t.seen.back(), "bag changed") << "the market follows the bag's signal";
       }},
      {"fragments to crystals", 5, 6011, 45, {}, "40", "EquipFragmentSeparate", {{"id", "6011"}, {"num", "40"}},
       {{"num", 40}, {"crystal_id", 7001}, {"crystalt_num", 5}},
       [](QuantityDialog& t) {
         // 45 - 40 leaves 5, and the 5 crystals of the reply go on top of the 9 held, which gives
         // 14.
         EXPECT_EQ(t.stack(6011), 5);
         EXPECT_EQ(t.stack(7001), 14);
         EXPECT_EQ(testing_support::craftCard(), shijian::frame::EquipCrystaltCombine);
       }},
      {"fruit sale", 6, 3, 10, {}, "4", "GardenSale", {{"id", "3"}, {"num", "4"}},
       {{"coin", 80}, {"item_id", 3}, {"item_num", 4}},
       [](QuantityDialog& t) {
         EXPECT_EQ(t.boxText(), "物品卖出成功，获得铜钱80");
         // Fruit is booked in garden_fruit and not in the bag: 10 - 4 leaves 6.
         EXPECT_EQ(t.store()["info"]["garden_fruit"]["3"], 6);
         EXPECT_EQ(t.store()["playerInfo"]["coin"], 180);
       }},
      {"points exchange", 7, 2, 1, 3, "1", "PointExchange", {{"id", "2"}, {"num", "1"}, {"p_type", "3"}},
       {{"award", {{"award", "coin"}, {"num", 5}}}, {"point", 7}},
       [](QuantityDialog& t) { EXPECT_EQ(t.seen.back(), R"(done {"award":{"award":"coin","num":5},"point":7})"); }},
      {"gem combine sets the totals", 8, 1, 2, {{"lv", 1}, {"up_coin", 100}}, "2", "GemUp",
       {{"id", "1"}, {"lv", "1"}, {"num", "2"}}, {{"coin", 30}, {"gem_list", {{"1", {{"1", 1}, {"2", 2}}}}}},
       [](QuantityDialog& t) {
         EXPECT_EQ(t.boxText(), "宝石合成成功");
         EXPECT_EQ(t.store()["playerInfo"]["coin"], 30) << "the total, not added";
         // The reply's list replaces the stored one, so the 7 held before gives way to 1 instead
         // of becoming 8.
         EXPECT_EQ(t.store()["info"]["gem_list"], Json::parse(R"({"1": {"1": 1, "2": 2}})"));
         const auto& log = t.harness().audio().log;
         EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.find("sound_jl") != std::string::npos; }));
       }},
      {"pet item, the one box held", 9, 2, 1, {}, "1", "PetSkillBox", {{"id", "2"}, {"num", "1"}}, 41,
       [](QuantityDialog& t) {
         // The opening was told a maximum of 1 while the store holds 3, so one box comes off the
         // stored count, and the dialog still closes because its own maximum is used up.
         EXPECT_EQ(t.store()["info"]["pet_item"], Json::parse(R"({"2": 2})"));
         // The reply is the bare book id. It becomes a string key with count 1, in a map that
         // replaces the empty array.
         EXPECT_EQ(t.store()["info"]["pet_book"], Json::parse(R"({"41": 1})"));
         EXPECT_EQ(t.seen.back(), "done 41");
         EXPECT_EQ(HuoDeWuPing::getInstance().text(), "恭喜，打开宝箱获得魔兽要诀:");
         EXPECT_EQ(HuoDeWuPing::getInstance().award(), (AwardRecord{"pbook", "41", 1}));
         EXPECT_EQ(t.shell().count("loadUserInfo"), 0u);
       }},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Together with the cleared shell calls, this makes find(), back() and count() speak of the
    // current case alone.
    app.http().pending.clear();
    appShell.calls.clear();
    open(c.mode, c.id, c.max, c.para);
    enter(c.typed);
    const auto* req = app.http().find(c.command);
    ASSERT_NE(req, nullptr);
    for (const auto& [k, v] : c.fields.items()) EXPECT_EQ(req->field(k), v.get<std::string>()) << k;
    // A refusal applies nothing and leaves the dialog open as it was.
    const Json before = store();
    ASSERT_TRUE(app.http().refuse(c.command, 1, "err"));
    EXPECT_EQ(store(), before);
    EXPECT_TRUE(dialog().isOpen());
    // The count has to survive a refusal, because the second tap below confirms again without
    // typing.
    EXPECT_EQ(field("use_num_txt")->text(), c.typed);
    // Puts away the box raised by the refusal before the dialog's own button is tapped again.
    closeBox();
    ASSERT_TRUE(app.tap("top/ShiYongDaoJu/SYDJ_MC/yes_bt"));
    ASSERT_TRUE(app.http().ok(c.command, c.reply));
    c.check(*this);
    EXPECT_FALSE(dialog().isOpen());
    // Box and popup are shared by the cases, so what one reply opened must be gone before the next
    // case looks.
    if (TiShi::getInstance().isOpen()) closeBox();
    closePopup();
  }
}

TEST_F(QuantityDialog, TheTombSweepReportsTheWholeReply) {
  Json got;
  // A second listener beside the one open() sets, because that one keeps only the award list. It
  // captures a local by reference on a dialog that outlives the test, hence the removal at the
  // end.
  auto id = dialog().addEventListener(GameEvent::GAME_OVER, [&](rt::Event& e) { got = static_cast<GameEvent&>(e).data; });
  open(3, 5001, 12);
  enter("2");
  Json reply = {{"no", 2}, {"award", Json::array()}};
  ASSERT_TRUE(app.http().ok("ExplorePlunder", reply));
  // The empty award list is passed on as it came, along with the floor number.
  EXPECT_EQ(got, reply);
  dialog().removeEventListener(id);
}

TEST_F(QuantityDialog, TheUseTable) {
  struct Case {
    long long item;
    Json reply;
    // An item reports through the popup or through the message box, not both; 9001 has neither, as
    // it has no use of its own.
    const char* popup;         // the reward popup's title, or nullptr
    // For replies that carry lists, only the first entry is expected: t_ids 20031 and 20032 give
    // treasure 20031.
    AwardRecord award;         // what it shows and books
    const char* message;       // the message box, or nullptr
    std::function<void(QuantityDialog&)> check;
  } cases[] = {
      {5002, {{"point", 30}}, "红包使用成功获得物品", {"integral", "", 30}, nullptr, {}},
      {5004, {{"w_exp", 50}}, "恭喜获得人物修为值", {"w_exp", "", 50}, nullptr, {}},
      {5005, {{"t_ids", {20031, 20032}}}, "恭喜获得宝物", {"treasure", "20031", 1}, nullptr, {}},
      {5007, {{"add_point", 3}}, nullptr, {}, "恭喜获得3点资质",
       [](QuantityDialog& t) { EXPECT_EQ(t.store()["playerInfo"]["body_point"], 5); }},
      {5011, {{"sp_skill_id", 4}}, nullptr, {}, "萧青萝的特技发生了变化，当前特技为：\n闪避",
       [](QuantityDialog& t) { EXPECT_EQ(t.store()["info"]["babysInfo"]["1"]["sp_skill"], 4); }},
      {5012, {{"attr_v", 6}}, nullptr, {}, "恭喜萧青萝获得体+6点的提升",
       [](QuantityDialog& t) {
         // hp rises by the reply's 6 from 50 to 56. real_hp started at 40 and is expected at 56,
         // not 46, so it takes the new hp instead of adding to its own value.
         EXPECT_EQ(t.store()["playerInfo"]["hp"], 56);
         EXPECT_EQ(t.store()["playerInfo"]["real_hp"], 56);
       }},
      {5015, {{"attr_v", 2}}, nullptr, {}, "恭喜萧青萝获得智+2点的提升",
       [](QuantityDialog& t) {
         // The player had no int, so the 2 is added to zero, and real_int follows it.
         EXPECT_EQ(t.store()["playerInfo"]["int"], 2);
         EXPECT_EQ(t.store()["playerInfo"]["real_int"], 2);
       }},
      {5025, Json::object(), nullptr, {}, "使用成功，化功冷却时间减少了4个小时", {}},
      {5028, {{"award", {{"award", "coin"}, {"num", 9}}}}, "福袋使用成功,获得物品", {"coin", "", 9}, nullptr, {}},
      {5034, {{"award", "item"}, {"id", 1001}, {"num", 2}}, "宝箱使用成功,获得丹药", {"item", "1001", 2}, nullptr, {}},
      {5035, {{"mid", 3}}, "使用成功,获得经脉书", {"meridians", "3", 1}, nullptr, {}},
      {5046, {{"9001", 2}, {"9002", 1}}, nullptr, {}, "服饰宝箱使用成功，获得：\n云锦+2个\n丝线+1个\n",
       [](QuantityDialog& t) {
         // One was held and the box gives two. The reply is a plain map of item id to count, and
         // both entries are booked, unlike the items list of 5048.
         EXPECT_EQ(t.stack(9001), 3);
         EXPECT_EQ(t.stack(9002), 1);
       }},
      {5047, {{"fid", {4, 2}}}, "传家宝使用成功,获得物品", {"fid", "4", 2}, nullptr, {}},
      {5048, {{"items", {{7001, 5}, {7002, 1}}}}, "传家宝使用成功,获得物品", {"item", "7001", 5}, nullptr,
       [](QuantityDialog& t) { EXPECT_EQ(t.stack(7002), 0) << "only the first pair"; }},
      {5050, {{"egg", {2, 1}}}, "传家宝使用成功,获得宠物蛋", {"egg", "2", 1}, nullptr, {}},
      {5051, {{"add_coin", 70}}, "传家宝使用成功,获得铜钱", {"coin", "", 70}, nullptr, {}},
      {9001, {{"award", "coin"}, {"num", 5}}, nullptr, {}, nullptr, {}},  // no use of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    SetUp();
    // Read after SetUp() and before the use; it doubles as the maximum given to the dialog, so the
    // entry of 1 is within range for each item.
    long long before = stack(c.item);
    open(1, c.item, before);
    enter("1");
    ASSERT_TRUE(app.http().ok("UseSundries", c.reply));
    // The used item comes off whatever the reply says, even for 9001, whose reply is otherwise
    // ignored.
    EXPECT_EQ(stack(c.item), before - 1);
    EXPECT_EQ(popupOpen(), c.popup != nullptr);
    if (c.popup) {
      EXPECT_EQ(HuoDeWuPing::getInstance().text(), c.popup);
      EXPECT_EQ(HuoDeWuPing::getInstance().award(), c.award);
    }
    EXPECT_EQ(boxText(), c.message ? c.message : "");
    if (c.check) c.check(*this);
    if (TiShi::getInstance().isOpen()) closeBox();
    closePopup();
  }
}

TEST_F(QuantityDialog, AReplyLackingWhatTheItemReadsOnlyTakesTheStack) {
  struct Case {
    // Items appear more than once because the data can be absent, empty or of the wrong type:
    // t_ids is left out, an empty array, or a string. 5047 gets a pair with only its first half.
    long long item;
    Json reply;
  } cases[] = {
      {5005, Json::object()}, {5005, {{"t_ids", Json::array()}}}, {5005, {{"t_ids", "x"}}},
      {5028, Json::object()}, {5028, {{"award", 5}}},             {5034, Json::array()},
      {5046, Json::array()},  {5046, "x"},                        {5048, {{"items", {5}}}},
      {5047, {{"fid", {4}}}}, {5050, Json::object()},             {5011, Json::object()},
      {5012, Json::object()}, {5007, {{"add_point", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " " + c.reply.dump());
    SetUp();
    long long before = stack(c.item);
    // A copy taken before the use, so that a gain of hp or body_point booked from a malformed
    // reply would show as a difference.
    Json player = store()["playerInfo"];
    open(1, c.item, before);
    enter("1");
    ASSERT_TRUE(app.http().ok("UseSundries", c.reply));
    EXPECT_EQ(stack(c.item), before - 1);
    EXPECT_FALSE(popupOpen());
    // 5046 alone may raise its box here, since its message is built from a list that can turn out
    // empty. The other items must stay silent.
    EXPECT_FALSE(TiShi::getInstance().isOpen() && c.item != 5046);
    EXPECT_EQ(store()["playerInfo"], player);
    if (TiShi::getInstance().isOpen()) closeBox();
  }
}

TEST_F(QuantityDialog, BadRepliesOfTheOtherModesBookNothingTwice) {
  // Pet box whose reply names no book: one item off, no book, no popup.
  open(9, 2, 3);
  enter("1");
  ASSERT_TRUE(app.http().ok("PetSkillBox", Json::object()));
  // The box is spent although no book was named: 3 - 1 leaves 2, and pet_book keeps its empty
  // array.
  EXPECT_EQ(store()["info"]["pet_item"], Json::parse(R"({"2": 2})"));
  EXPECT_EQ(store()["info"]["pet_book"], Json::array());
  EXPECT_FALSE(popupOpen());
  // A gem reply without totals keeps the coin and the gems.
  open(8, 1, 2, {{"lv", 1}});
  enter("1");
  // coin is not a number and gem_list is absent. Since this mode overwrites totals, taking either
  // at face value would wipe the player's coin or gems.
  ASSERT_TRUE(app.http().ok("GemUp", {{"coin", "x"}}));
  EXPECT_EQ(store()["playerInfo"]["coin"], 100);
  EXPECT_EQ(store()["info"]["gem_list"], Json::parse(R"({"1": {"1": 7}})"));
  closeBox();
  // A sale whose count is negative never adds to the stack.
  open(4, 5002, 4);
  enter("1");
  // Subtracting -50 from 4 would make 54, so the stack must stay at 4.
  ASSERT_TRUE(app.http().ok("ItemSell", {{"coin", 0}, {"item_id", 5002}, {"item_num", -50}}));
  EXPECT_EQ(stack(5002), 4);
  closeBox();
}

// Confirms without typing, so it relies on the dialog putting "1" back after each reply. The stack
// goes 2, 1, 0, and the dialog closes on the last use, when the original maximum of 3 is spent.
TEST_F(QuantityDialog, ASingleUseItemHeldThreeTimesIsUsedThreeTimesFromOneOpening) {
  open(1, 5010, 3);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(field("use_num_txt")->text(), "1");
    EXPECT_EQ(field("show_num_txt")->text(), "1");
    ASSERT_TRUE(app.tap("top/ShiYongDaoJu/SYDJ_MC/yes_bt"));
    ASSERT_TRUE(app.http().ok("UseSundries", {{"t_ids", {20031}}}));
    closePopup();
    EXPECT_EQ(stack(5010), 3 - i);
    EXPECT_EQ(dialog().isOpen(), i < 3);
  }
}

// Pet boxes held several times are opened one at a time from one opening: each confirm
// sends one, each reply takes one box off and books the one book it names, with its popup.
TEST_F(QuantityDialog, PetBoxesAreOpenedOneAtATimeAndEachIsBookedExactly) {
  open(9, 2, 3);
  EXPECT_EQ(field("show_num_txt")->text(), "1");
  EXPECT_EQ(field("use_num_txt")->text(), "1");
  // Here the ids come as strings, where the mode table sends the number 41; both must end up under
  // the same key. The repeated "41" checks that a second copy raises the count.
  const char* books[] = {"41", "42", "41"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(app.tap("top/ShiYongDaoJu/SYDJ_MC/yes_bt"));
    const auto* req = app.http().find("PetSkillBox");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->field("num"), "1");
    ASSERT_TRUE(app.http().ok("PetSkillBox", books[i]));
    // After the third box the key is gone from pet_item, as checked below, so this relies on jint
    // reading a missing key as 0.
    EXPECT_EQ(rt::jint(store()["info"]["pet_item"], "2"), 2 - i);
    EXPECT_EQ(HuoDeWuPing::getInstance().award(), (AwardRecord{"pbook", books[i], 1}));
    // Stays open while boxes remain from the maximum of 3 and closes with the last reply.
    EXPECT_EQ(dialog().isOpen(), i < 2);
    closePopup();
  }
  EXPECT_EQ(store()["info"]["pet_book"], Json::parse(R"({"41": 2, "42": 1})"));
  EXPECT_FALSE(store()["info"]["pet_item"].contains("2"));
  EXPECT_EQ(shell().count("loadUserInfo"), 0u) << "every box booked as it was opened";
}

// A reply that comes after the dialog was cancelled, or opened again for something else,
// books what it carries on what it was asked for; it shows nothing and leaves the new
// opening alone.
TEST_F(QuantityDialog, AReplyAfterTheDialogClosedIsBookedWithoutShowing) {
  const ModeCase cases[] = {
      {"market sale, closed", 4, 5002, 4, {}, "3", "ItemSell", {}, {{"coin", 60}, {"item_id", 5002}, {"item_num", 3}},
       [](QuantityDialog& t) {
         EXPECT_EQ(t.stack(5002), 1);
         EXPECT_EQ(t.store()["playerInfo"]["coin"], 160);
       }},
      {"fruit sale, opened again", 6, 3, 10, {}, "4", "GardenSale", {}, {{"coin", 80}, {"item_id", 3}, {"item_num", 4}},
       [](QuantityDialog& t) {
         EXPECT_EQ(t.store()["info"]["garden_fruit"]["3"], 6);
         EXPECT_EQ(t.store()["playerInfo"]["coin"], 180);
       },
       true},
      {"crystals, closed", 2, 7001, 2, {}, "2", "EquipCrystaltCombine", {}, {{"num", 2}, {"crystalt_id", 7002}},
       [](QuantityDialog& t) {
         EXPECT_EQ(t.stack(7001), 1);
         EXPECT_EQ(t.stack(7002), 2);
         EXPECT_EQ(testing_support::craftCard(), 0) << "no card";
       }},
      {"red packet, opened again", 1, 5002, 4, {}, "2", "UseSundries", {}, {{"point", 30}},
       [](QuantityDialog& t) { EXPECT_EQ(t.stack(5002), 2); }, true},
      {"gem combine, closed", 8, 1, 2, {{"lv", 1}, {"up_coin", 100}}, "2", "GemUp", {},
       {{"coin", 30}, {"gem_list", {{"1", {{"1", 1}, {"2", 2}}}}}},
       [](QuantityDialog& t) {
         EXPECT_EQ(t.store()["playerInfo"]["coin"], 30);
         EXPECT_EQ(t.store()["info"]["gem_list"], Json::parse(R"({"1": {"1": 1, "2": 2}})"));
       }},
      {"pet box, closed", 9, 2, 3, {}, "1", "PetSkillBox", {}, 41,
       [](QuantityDialog& t) {
         EXPECT_EQ(t.store()["info"]["pet_item"], Json::parse(R"({"2": 2})"));
         EXPECT_EQ(t.store()["info"]["pet_book"], Json::parse(R"({"41": 1})"));
         // The opener's callback still runs after the close; only the dialog's own display is held
         // back.
         EXPECT_EQ(t.seen.back(), "done 41") << "the opener's lists follow";
       }},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    app.http().pending.clear();
    open(c.mode, c.id, c.max, c.para);
    enter(c.typed);
    ASSERT_NE(app.http().find(c.command), nullptr);
    // Closed while the request is out (the request overlay covers its own buttons).
    dialog().close();
    // The new opening is on another item and partly in the same mode, so a late reply that read
    // the dialog's present item or count would be booked wrongly: for the red packet 4 - 2 must
    // leave 2 of 5002.
    if (c.reopen) open(1, 5010, 3);
    ASSERT_TRUE(app.http().ok(c.command, c.reply));
    c.check(*this);
    EXPECT_EQ(boxText(), "") << "nothing told";
    EXPECT_FALSE(popupOpen()) << "no popup";
    EXPECT_EQ(dialog().isOpen(), c.reopen) << "the new opening stays";
    if (c.reopen) {
      // The preset of the new opening is untouched. Closing by hand then gives the next case a
      // clean start.
      EXPECT_EQ(field("use_num_txt")->text(), "1");
      dialog().close();
    }
  }
}

TEST_F(QuantityDialog, CancelClosesWithoutSending) {
  app.audio().lengths["sound_dj1"] = 100;
  open(1, 5010, 3);
  // tapSounds() does the tap as well as listening for the click: the reply below can only be
  // delivered because this sent the request.
  EXPECT_FALSE(testing_support::tapSounds(app, app.find("top/ShiYongDaoJu/SYDJ_MC/yes_bt"))) << "OK plays no click";
  ASSERT_TRUE(app.http().ok("UseSundries", {{"t_ids", {20031}}}));
  closePopup();
  // One use of three leaves the dialog open, so it is closed by hand before the cancel half
  // begins.
  ASSERT_TRUE(dialog().isOpen());
  dialog().close();
  open(1, 5002, 4);
  // No clearing needed, since 5002 opens with an empty field. A valid count is typed so that a
  // Cancel that sent anything would leave a request behind.
  field("use_num_txt")->typeText("2");
  EXPECT_FALSE(testing_support::tapSounds(app, app.find("top/ShiYongDaoJu/SYDJ_MC/no_bt"))) << "Cancel plays no click";
  EXPECT_FALSE(dialog().isOpen());
  // Meaningful because the first half's request was answered, which leaves nothing of its own
  // pending.
  EXPECT_TRUE(app.http().pending.empty());
}

// The pair goes straight to the harness as its two sizes. Not built on the screen fixture, so that
// the test owns the app and can follow it from creation to the check.
class QuantityDialogLifetime : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(QuantityDialogLifetime, NothingOutlivesTheClose) {
  testing_support::TestApp app(GetParam().first, GetParam().second);
  // Without the screen fixture, the symbols, layers, shell and player data have to be set up here
  // before the dialog is first shown.
  testing_support::loadUiSymbols();
  testing_support::addLayers();
  testing_support::RecordingAppShell appShell;
  QingLuo::data = std::make_shared<LocalData>();
  QingLuo::data->data["items"] = Json::parse(R"([{"id": 5002, "num": 4}])");
  rt::DisplayObjectContainer& top = *GameGlobals::top;
  auto& d = ShiYongDaoJu::getInstance();
  // Two ways out of the same opening: Cancel, and a confirmed use whose reply closes the dialog.
  // Each entry gives a name, how to get the screen, how to open it and how to close it.
  const std::vector<testing_support::LifetimeScreen> screens = {
      {"cancelled", [&d] { return &d; }, [&] { d.show(top, 1, 5002, 4); },
       [](testing_support::TestApp& a) { a.tap("top/ShiYongDaoJu/SYDJ_MC/no_bt"); }},
      {"used", [&d] { return &d; }, [&] { d.show(top, 1, 5002, 4); },
       [](testing_support::TestApp& a) {
         static_cast<rt::TextField*>(a.find("top/ShiYongDaoJu/SYDJ_MC/use_num_txt"))->typeText("2");
         a.tap("top/ShiYongDaoJu/SYDJ_MC/yes_bt");
         // An empty reply is enough to complete the use and close the dialog, and it brings no
         // reward to show.
         a.http().ok("UseSundries", Json::object());
       }},
  };
  testing_support::expectNothingOutlivesTheClose(app, screens);
  QingLuo::data.reset();
}

// Runs the lifetime test once for each of the three sizes; a parameterised test needs such an
// instantiation to run at all.
INSTANTIATE_TEST_SUITE_P(Sizes, QuantityDialogLifetime,
                         ::testing::Values(std::make_pair(640, 960), std::make_pair(1080, 2160), std::make_pair(1536, 2048)));

}  // namespace
