// The bag's actions through the harness: the use, study, compose and convert buttons
// of the row lists, what each refuses locally, the commands and what their replies
// book, the wear rules of the pickers, the detail when browsing, and the buy button.
#include <gtest/gtest.h>

#include "Item/ThingBox.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/ShiYongDaoJu.h"
#include "inventory/ZhuangBei.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "martial/NeiGong.h"
#include "support/CraftCards.h"
#include "support/RecordingScreens.h"
#include "support/Screens.h"

namespace {

using rt::Json;
using testing_support::tishi;

// Most tests send a row event straight to a category's list, answer the pending request by hand,
// and then look at the store, the message box and the dialogs.
class BagActions : public testing_support::ScreenTest {
 public:
  void SetUp() override {
    // Only the items whose names appear in texts or on cards are listed here.
    GameGlobals::itemInfo = Json::parse(R"([{"id": 7001, "name": "绿玄晶"}, {"id": 5002, "name": "红包"},
                                            {"id": 8004, "name": "武器图纸"}, {"id": 21013, "name": "铁盔"},
                                            {"id": 24015, "name": "赤霄剑"}])");
    GameGlobals::config["inner_skill_fragment"] = Json::parse(R"([{"id": 102, "need_num": 10, "need_item_num": 1}])");
    GameGlobals::config["meridians_book"] = Json::parse(R"([{"id": 2, "need_num": 8}])");
    QingLuo::data = std::make_shared<LocalData>();
    store()["playerInfo"] = {{"nickname", "萧青萝"}};
    store()["info"] = {{"curBaby", "1"}};
    store()["items"] = Json::parse(R"([{"id": 6013, "num": 80}, {"id": 7001, "num": 9}])");
    store()["playerInnerBooks"] = Json::parse(R"([{"id": 101, "num": 2}])");
    store()["innerFragments"] = Json::parse(R"([{"id": 102, "num": 12}])");
    store()["MeridiansFragments"] = Json::parse(R"([{"id": 2, "num": 9}])");
    // The bag's model is built from the store, so this comes after the lists have been filled in.
    model().setData();
  }
  // The store is global, so it is dropped here and cannot leak into the next test.
  void TearDown() override { QingLuo::data.reset(); }
  Json& store() { return QingLuo::data->data; }
  CangKu& bag() { return CangKu::getInstance(); }
  Bag& model() { return SignedIn::bag("test"); }
  // A row event of category n, as the row list sends it.
  void rowEvent(int n, const char* type, const Json& a, const Json& b = {}, const Json& c = {}) {
    // Dispatching on the list runs the bag's own handler without needing a visible row. The
    // meaning of a, b and c depends on the event: a use event sends the record and its type, an
    // equip event the template, the record and the type.
    bag().list(n)->dispatchEvent(GameEvent(type, a, b, c));
  }
  void browse() {
    bag().show(top());
    run(600);
  }
  // Gives an empty text when no box is open, so one comparison can also check that nothing was
  // asked.
  std::string boxText() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  // A failed ASSERT inside a helper ends only the helper; the calling test goes on.
  void yes() { ASSERT_TRUE(app.tap(tishi("yes_bt"))); }
  ShiYongDaoJu& dialog() { return ShiYongDaoJu::getInstance(); }
};

// The count needed grows with the grade: 6011 is sent from 40 on and refused at 39, 6013 from 80,
// 6015 from 120. A refusal happens locally, with a message and without a request.
TEST_F(BagActions, EquipmentFragmentsNeedTheirGradesCount) {
  struct Case {
    long long id, num;
    bool sent;
  } cases[] = {{6011, 39, false}, {6011, 40, true}, {6012, 59, false}, {6013, 79, false},
               {6013, 80, true},  {6014, 99, false}, {6015, 119, false}, {6015, 120, true}};
  browse();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " x" + std::to_string(c.num));
    // Requests stay pending until answered, so one sent by an earlier row would otherwise be found
    // again here.
    app.http().pending.clear();
    rowEvent(6, GameEvent::COMPOSE_THIS, {{"id", c.id}, {"num", c.num}}, "ThingEquipFragment");
    if (c.sent) {
      ASSERT_NE(app.http().find("EquipCombine"), nullptr);
      EXPECT_EQ(app.http().find("EquipCombine")->field("item_id"), std::to_string(c.id));
    } else {
      EXPECT_EQ(app.http().count("EquipCombine"), 0u);
      EXPECT_EQ(boxText(), "碎片不足，需要" + std::to_string(CangKu::fragmentsNeeded(c.id)) + "个碎片才能合成装备哦!");
      yes();
    }
  }
  EXPECT_EQ(CangKu::fragmentsNeeded(6013), 80);
}

// The new piece comes from the reply and is appended to the equipment list. The 80 fragments spent
// equal the 80 held, so the model's count falls to 0.
TEST_F(BagActions, ACombinedPieceIsBookedAndShown) {
  browse();
  rowEvent(6, GameEvent::COMPOSE_THIS, {{"id", 6013}, {"num", 80}}, "ThingEquipFragment");
  Json piece = {{"eid", 900}, {"tpl_eid", 21013}};
  ASSERT_TRUE(app.http().ok("EquipCombine", {{"equipInfo", piece}, {"item_id", 6013}, {"num", 80}}));
  EXPECT_EQ(store()["EquipList"].back(), piece);
  EXPECT_EQ(model().count(6013), 0);
  EXPECT_EQ(testing_support::craftCard(), shijian::frame::ComposeEquip);
  EXPECT_EQ(testing_support::craftCardText("name_txt"), "铁盔");
}

// Four crystals make one of the next grade, and the dialog's limit counts results, not crystals: 9
// / 4 gives 2, with one crystal left over. With 3 nothing can be made, so a message appears and
// the dialog stays shut.
TEST_F(BagActions, CrystalsCombineByFours) {
  browse();
  rowEvent(7, GameEvent::COMPOSE_THIS, {{"id", 7001}, {"num", 3}}, "ThingCrystalt");
  EXPECT_EQ(boxText(), "玄晶不足，需要4个才能合成更高阶的玄晶哦!");
  yes();
  EXPECT_FALSE(dialog().isOpen());
  rowEvent(7, GameEvent::COMPOSE_THIS, {{"id", 7001}, {"num", 9}}, "ThingCrystalt");
  EXPECT_EQ(boxText(), "每4个绿玄晶可以合成一颗更高阶的玄晶！");
  yes();
  ASSERT_TRUE(dialog().isOpen());
  EXPECT_EQ(dialog().type, 2);
  EXPECT_EQ(dialog().itemId, 7001);
  EXPECT_EQ(dialog().maxNum, 2);
}

// Both kinds ask first, then send their own command. A reply that is a list replaces the stored
// pages as a whole; nothing is subtracted locally.
TEST_F(BagActions, PagesCombineIntoTheServersList) {
  struct Case {
    const char* type;
    int category;
    long long id;
    // The expected question carries the numbers from the config set in SetUp: 10 pages and 1 book
    // for skill 102, 8 pages for meridians book 2.
    const char* question;
    const char* command;
    const char* key;
    const char* title;
    const char* kind;
  } cases[] = {
      {"InnerFragment", 13, 102, "需要10个残页和1本北冥奇书可合成心法，确定吗?", "InnerFragmentCombine", "innerFragments",
       "恭喜合成成功，获得心法", "book"},
      {"MeridiansFragment", 15, 2, "需要8个残页可合成奇书，确定吗?", "MeridiansFragmentCombine", "MeridiansFragments",
       "恭喜合成成功，获得经脉奇书，请至人物-经脉界面领悟学习奇书", "meridians"},
  };
  browse();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    rowEvent(c.category, GameEvent::COMPOSE_THIS, {{"id", c.id}, {"num", 12}}, c.type);
    EXPECT_EQ(boxText(), c.question);
    yes();
    ASSERT_NE(app.http().find(c.command), nullptr);
    EXPECT_EQ(app.http().find(c.command)->field("id"), std::to_string(c.id));
    // A reply that is no list keeps the stored pages and opens nothing.
    const Json before = store()[c.key];
    ASSERT_TRUE(app.http().ok(c.command, {{"x", 1}}));
    EXPECT_EQ(store()[c.key], before);
    EXPECT_EQ(HuoDeWuPing::getInstance().parent(), nullptr);
    // The first request has been answered, so the whole path is walked again to get a new one.
    rowEvent(c.category, GameEvent::COMPOSE_THIS, {{"id", c.id}, {"num", 12}}, c.type);
    yes();
    Json pages = Json::parse(R"([{"id": 5, "num": 1}])");
    ASSERT_TRUE(app.http().ok(c.command, pages));
    EXPECT_EQ(store()[c.key], pages);
    EXPECT_EQ(HuoDeWuPing::getInstance().text(), c.title);
    EXPECT_EQ(HuoDeWuPing::getInstance().award(), (AwardRecord{c.kind, std::to_string(c.id), 1}));
    // Closed before the next kind, whose first half expects no award window to be on screen.
    app.tap("top/HuoDeWuPing/HDWP_MC/close_mc");
  }
}

// Unlike combining, converting is not refused below a full group: 45 fragments open the dialog
// although the rate is 60 for 5 crystals. The limit is the number of fragments held, not the
// number of groups.
TEST_F(BagActions, ConvertingOpensTheDialogUnderItsRate) {
  browse();
  rowEvent(6, GameEvent::COMPOSE_EQUIP_CRYSTAL, {{"id", 6012}, {"num", 45}}, "ThingEquipFragment");
  ASSERT_TRUE(dialog().isOpen());
  EXPECT_EQ(dialog().type, 5);
  EXPECT_EQ(dialog().maxNum, 45);
  EXPECT_EQ(boxText(), "每60个碎片可兑换成5个等颜色的玄晶");
}

// The row's type and id decide between three outcomes: the amount dialog in its mode 1 or 6, a
// question before use, or nothing at all, as for a fruit while the furnace is open.
TEST_F(BagActions, TheUseButtonByRowType) {
  struct Case {
    const char* name;
    const char* type;
    Json record;
    bool furnace;
    int mode;  // 0: no dialog
    const char* question;
  } cases[] = {
      {"an item", "Thing", {{"id", 5002}, {"num", 4}}, false, 1, nullptr},
      {"a blueprint", "Thing", {{"id", 8004}, {"num", 1}}, false, 0, "需要图纸和红色玄晶200颗打造一件红色武器，确定吗？"},
      {"a fruit", "fruit", {{"id", 3}, {"num", 10}}, false, 6, nullptr},
      {"a fruit with the furnace open", "fruit", {{"id", 3}, {"num", 10}}, true, 0, nullptr},
      {"a war soul", "ThingSoul", {{"id", 30}}, false, 0, "使用后一天内有效，确定使用吗？"},
  };
  browse();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set on every round, so the one row with the furnace open does not influence those after it.
    testing_support::recordedScreens().setOpen(ScreenId::Furnace, c.furnace);
    dialog().close();
    rowEvent(0, GameEvent::CLICK_USE, c.record, c.type);
    EXPECT_EQ(dialog().isOpen(), c.mode != 0);
    if (c.mode) {
      EXPECT_EQ(dialog().type, c.mode);
      EXPECT_EQ(dialog().itemId, c.record["id"]);
      // The dialog must also remember how many the row held, here 4 or 10.
      EXPECT_EQ(dialog().old_max, c.record["num"]);
    }
    EXPECT_EQ(boxText(), c.question ? c.question : "");
    if (c.question) app.tap(tishi("no_bt"));
    EXPECT_TRUE(app.http().pending.empty()) << "Cancel sends nothing";
  }
}

// The reply brings the finished piece but no counts for the blueprint or the crystals. After the
// piece is booked and its card shown, the shell is therefore asked for loadUserEvent.
TEST_F(BagActions, ABlueprintForgesTheRedPieceAndPollsForWhatItSpent) {
  browse();
  rowEvent(0, GameEvent::CLICK_USE, {{"id", 8004}, {"num", 1}}, "Thing");
  yes();
  const auto* req = app.http().find("UseSundries");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("id"), "8004");
  EXPECT_EQ(req->field("num"), "1");
  Json piece = {{"eid", 901}, {"tpl_eid", 24015}};
  ASSERT_TRUE(app.http().ok("UseSundries", {{"equipInfo", piece}}));
  EXPECT_EQ(store()["EquipList"].back(), piece);
  EXPECT_EQ(testing_support::craftCard(), shijian::frame::ComposeEquip);
  EXPECT_EQ(testing_support::craftCardText("name_txt"), "赤霄剑");
  EXPECT_EQ(appShell.calls.back(), "loadUserEvent");
}

// The reply carries no data, so nothing is booked from it; the success text appears and the shell
// is asked to load the account again.
TEST_F(BagActions, AWarSoulIsUsedForADayAndTheAccountReloads) {
  browse();
  rowEvent(19, GameEvent::CLICK_USE, {{"id", 30}}, "ThingSoul");
  yes();
  ASSERT_NE(app.http().find("SoulUse"), nullptr);
  EXPECT_EQ(app.http().find("SoulUse")->field("id"), "30");
  ASSERT_TRUE(app.http().ok("SoulUse"));
  EXPECT_EQ(boxText(), "使用成功，有效期24小时，赶紧去找你的小伙伴们切磋吧");
  EXPECT_EQ(appShell.calls.back(), "loadUserInfo");
}

TEST_F(BagActions, StudyingABookMakesItAnInnerSkill) {
  browse();
  testing_support::recordedScreens().setOpen(ScreenId::Market, true);
  // A study event carries the bare book id, not a record.
  rowEvent(9, GameEvent::CLICK_STUDY, 101);
  EXPECT_FALSE(TiShi::getInstance().isOpen()) << "nothing while the market is open";
  testing_support::recordedScreens().setOpen(ScreenId::Market, false);
  rowEvent(9, GameEvent::CLICK_STUDY, 101);
  EXPECT_EQ(boxText(), "当前少侠[萧青萝]将学习该心法，学习后该秘籍将会消失，确定吗？");
  yes();
  ASSERT_NE(app.http().find("InnerSkillStudy"), nullptr);
  EXPECT_EQ(app.http().find("InnerSkillStudy")->field("skill_id"), "101");
  ASSERT_TRUE(app.http().ok("InnerSkillStudy", {{"skill_id", 101}}));
  // One copy of the two is used up. The entry stays with num 1 and is not removed.
  EXPECT_EQ(store()["playerInnerBooks"], Json::parse(R"([{"id": 101, "num": 1}])"));
  // Asserted before back() is used, which needs a list that is not empty.
  ASSERT_TRUE(store()["playerInnerSkills"].is_array());
  EXPECT_EQ(store()["playerInnerSkills"].back()["id"], 101);
  EXPECT_EQ(boxText(), "恭喜，学习内功心法成功，请至内功界面查看及提升");
}

// As a picker the bag compares the chosen piece with the slot being filled. The same piece is
// taken off. A different one that nobody wears starts a swap, whose first command is also the
// take-off. A piece that is already worn is refused, unless it is a treasure, which may move from
// slot 3 to slot 1.
TEST_F(BagActions, ThePickersWearRules) {
  // Worn by child 1, who is also the current child in SetUp's store.
  const Json sword = {{"eid", 50012}, {"tpl_eid", 24013}, {"flag", 1}, {"baby", 1}};
  struct Case {
    const char* name;
    const char* type;
    Json record;
    // Puts the panel into the state in which the player would have opened the picker; the bag
    // reads the slot's contents from there.
    std::function<void(ZhuangBei&)> panel;
    const char* command;  // nullptr: refused
  } cases[] = {
      {"the piece worn in that slot is taken off", "ThingEquip", sword,
       [&](ZhuangBei& p) { p.equips[4] = sword; }, "EquipTakeOff"},
      {"another unworn piece is swapped in", "ThingEquip", {{"eid", 50020}, {"tpl_eid", 24011}, {"flag", 0}},
       [&](ZhuangBei& p) { p.equips[4] = sword; }, "EquipTakeOff"},
      {"a piece the other child wears", "ThingEquip", {{"eid", 50013}, {"tpl_eid", 24012}, {"flag", 1}, {"baby", 2}},
       [&](ZhuangBei& p) { p.equips[4] = sword; }, nullptr},
      {"an empty slot takes an unworn piece", "ThingEquip", {{"eid", 50020}, {"tpl_eid", 24011}, {"flag", 0}},
       [](ZhuangBei&) {}, "EquipTakeOn"},
      {"an empty slot refuses a worn piece", "ThingEquip", {{"eid", 50013}, {"tpl_eid", 24012}, {"flag", 1}},
       [](ZhuangBei&) {}, nullptr},
      {"the treasure in the slot being filled is taken off", "ThingTreasure", {{"t_id", 7}, {"pos", 2}, {"baby", 1}},
       [](ZhuangBei& p) {
         p.treasures[2] = {{"t_id", 7}, {"pos", 2}};
         p.now_pos = 2;
       },
       "TreasureTakeOff"},
      {"a treasure worn in another slot moves", "ThingTreasure", {{"t_id", 7}, {"pos", 3}, {"baby", 1}},
       [](ZhuangBei& p) {
         p.treasures[3] = {{"t_id", 7}, {"pos", 3}};
         p.now_pos = 1;
       },
       "TreasureTakeOn"},
      {"the worn amulet is taken off", "Amulet", {{"t_id", 4}}, [](ZhuangBei& p) { p.equips[6] = {{"t_id", 4}}; },
       "AmuletTakeOff"},
      {"another amulet replaces it", "Amulet", {{"t_id", 5}}, [](ZhuangBei& p) { p.equips[6] = {{"t_id", 4}}; },
       "AmuletTakeOff"},
      {"an empty amulet slot", "Amulet", {{"t_id", 5}}, [](ZhuangBei&) {}, "AmuletTakeOn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.http().pending.clear();
    ZhuangBei& panel = ZhuangBei::getInstance();
    // The panel is shared by all rows of the table, so its slots are emptied before each one sets
    // its own.
    panel.equips = {};
    panel.treasures = {};
    panel.now_pos = 0;
    c.panel(panel);
    bool closed = false;
    // The bag category to open follows from the type: 8 for equipment, 12 for amulets, 10 for
    // treasures.
    int category = std::string(c.type) == "ThingEquip" ? 8 : std::string(c.type) == "Amulet" ? 12 : 10;
    bag().showAndNoSelect(top(), category);
    auto id = bag().addEventListener(GameEvent::CLOSE, [&](rt::Event&) { closed = true; });
    rowEvent(category, GameEvent::CLICK_EQUIP, Json::object(), c.record, c.type);
    if (c.command) {
      // Exactly one request: in a swap the take-on must not go out together with the take-off.
      EXPECT_EQ(app.http().pending.size(), 1u);
      EXPECT_NE(app.http().find(c.command), nullptr);
      EXPECT_FALSE(bag().isOpen());
    } else {
      EXPECT_TRUE(app.http().pending.empty());
      EXPECT_EQ(boxText(), "请先卸下该装备!");
      EXPECT_TRUE(bag().isOpen()) << "the bag stays open";
      yes();
      bag().close();
    }
    // Holds for both branches: neither the bag closing itself after a pick nor the direct close()
    // after a refusal sends CLOSE.
    EXPECT_FALSE(closed) << "no CLOSE";
    // The listener refers to a variable of this round, so it must be gone before the round ends.
    bag().removeEventListener(id);
  }
}

// The same click event as in the picker test, but the bag was opened with show(). It then opens
// the detail window, sends nothing and stays open.
TEST_F(BagActions, BrowsingShowsThePiece) {
  browse();
  Json tpl = {{"id", 24013}, {"name", "青锋剑"}};
  Json record = {{"eid", 50012}, {"tpl_eid", 24013}};
  rowEvent(8, GameEvent::CLICK_EQUIP, tpl, record, "ThingEquip");
  ZhuangBeiXinXi& detail = ZhuangBeiXinXi::getInstance();
  ASSERT_TRUE(detail.isOpen());
  EXPECT_EQ(detail.kind(), "ThingEquip");
  EXPECT_EQ(detail.record()["eid"], 50012);
  EXPECT_TRUE(app.http().pending.empty());
  EXPECT_TRUE(bag().isOpen());
}

// Categories 1 to 3 share market page 2, while 0 leads to page 1 and 4 to page 3. Buying closes
// the bag without a CLOSE event, just as a pick does.
TEST_F(BagActions, TheBuyPages) {
  struct Case {
    int category, page;
  } cases[] = {{0, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 3}};
  store()["items"] = Json::array();
  // The item list was replaced in the store directly, so the model has to be rebuilt from it.
  model().setData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    bool closed = false;
    bag().showAndNoSelect(top(), c.category, 0, true);
    run(600);
    auto id = bag().addEventListener(GameEvent::CLOSE, [&](rt::Event&) { closed = true; });
    ASSERT_TRUE(app.tap("top/CangKu/CK_MC/buy_bt"));
    EXPECT_EQ(testing_support::recordedScreens().calls.back(), "open Market " + std::to_string(c.page));
    EXPECT_FALSE(bag().isOpen());
    EXPECT_FALSE(closed);
    bag().removeEventListener(id);
  }
}

}  // namespace
