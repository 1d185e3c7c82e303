// The costume screen through the harness: the cells of the child's sex and its
// accessories from the snapshot, making with its cloth check, wearing, refining,
// buying and taking off, the tabs and pages, and the pause of the poll.
#include <gtest/gtest.h>

#include "Item/DressItem.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "inventory/CangKu.h"
#include "inventory/RenWuXinXi.h"
#include "inventory/ZhuangBan.h"
#include "support/Screens.h"

using namespace testing_support;
using rt::Json;

namespace {

// Six rows have sex 1 and two have sex 2. Row 7 stands second on purpose: cells are filled by sex
// and not by table position, so for sex 1 cell 1 holds costume 2.
const char* kDress = R"([
  {"id": 1, "name": "书生", "lv": 0, "sex": 1, "img": 1}, {"id": 7, "name": "村姑", "lv": 0, "sex": 2, "img": 1},
  {"id": 2, "name": "侠客", "lv": 1, "sex": 1, "img": 2}, {"id": 3, "name": "刀客", "lv": 2, "sex": 1, "img": 3},
  {"id": 4, "name": "公子", "lv": 3, "sex": 1, "img": 4}, {"id": 5, "name": "道长", "lv": 4, "sex": 1, "img": 5},
  {"id": 6, "name": "将军", "lv": 4, "sex": 1, "img": 6}, {"id": 8, "name": "侠女", "lv": 1, "sex": 2, "img": 2}
])";

// The store starts with child 1 owning costumes 3 and 5 and accessories 2 and 4. Flag 1 means
// worn, flag 0 owned but not worn, and a missing key not owned. Cells count from 0 and ids from 1,
// so for child 1 dress(2) is the worn costume 3, dress(4) the spare costume 5, face(1) the worn
// accessory 2 and face(3) the spare accessory 4.
class CostumeTest : public ScreenTest {
 protected:
  CostumeTest() {
    QingLuo::data = std::make_shared<LocalData>();
    store() = Json::parse(R"({
      "playerInfo": {"sex": 1, "lv": 6, "nickname": "萧青萝"},
      "info": {"curBaby": "1", "babysInfo": {"1": {"sex": 1}, "2": {"sex": 2}}},
      "babyFixInfo": {"1": {"dress": {"3": {"flag": 1, "attr": ["skillSubRate:int_5", "attr:str_12"]}, "5": {"flag": 0}},
                            "emoji": {"2": {"flag": 1}, "4": {"flag": 0}}},
                      "2": {"dress": [], "emoji": []}},
      "items": [{"id": 9001, "num": 10}, {"id": 9002, "num": 10}, {"id": 9003, "num": 10}, {"id": 9004, "num": 10},
                {"id": 9005, "num": 10}]
    })");
    GameGlobals::dress = Json::parse(kDress);
    Json emoji = Json::array();
    // Price and attribute follow from the id, so a wrong row shows up in the text: accessory 1
    // costs 10 and reads 力+1, accessory 4 would cost 40 and read 力+4.
    for (int i = 1; i <= 8; ++i) emoji.push_back({{"id", i}, {"name", "脸" + std::to_string(i)}, {"money", 10 * i}, {"img", i},
                                                  {"attr", "attr:str_" + std::to_string(i)}});
    GameGlobals::config["emoji"] = emoji;
    GameGlobals::config["base"] = Json::parse(R"([{"key": "dress_need", "value": "3_5007"}])");
    app.audio().lengths["sound_dj1"] = 100;
  }
  // Returns the live data and not a copy, so a test can change it before open() and read
  // afterwards what a reply has written.
  Json& store() { return QingLuo::data->data; }
  ZhuangBan& screen() { return ZhuangBan::getInstance(); }
  // Runs past the opening movement, so that the buttons are in place for the taps that follow.
  void open() {
    screen().show(top());
    run(600);
  }
  DressItem& dress(int i) { return screen().dressCell(i); }
  DressItem& face(int i) { return screen().faceCell(i); }
  long long cloth(long long id) { return SignedIn::bag("test").count(id); }
  // ASSERT_TRUE leaves just this helper when it fails; the calling test goes on with its next
  // line.
  void yes() { ASSERT_TRUE(app.tap(tishi("yes_bt"))); }
  std::string page() { return dynamic_cast<rt::TextField*>(app.find("top/ZhuangBan/FZJM_MC/page_txt"))->text(); }
};

TEST_F(CostumeTest, CellsShowTheCostumesOfTheChildsSexAndItsMarks) {
  open();
  // The flag is false while the screen is open, which pauses the poll. The tests that close the
  // screen check that it is true again.
  EXPECT_FALSE(GameGlobals::isString);
  const char* names[] = {"书生", "侠客", "刀客", "公子", "道长", "将军"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(rt::jstr(dress(i).row(), "name"), names[i]) << i;
  EXPECT_EQ(dress(0).state(), DressItem::kMake);
  // Refining is offered for owned costumes, so a cell that still says "make" hides the button.
  EXPECT_FALSE(TestApp::shown(&dress(0).refineButton()));
  EXPECT_EQ(dress(2).state(), DressItem::kDressWorn);
  // The key int reads as 金防 with a percent sign because its prefix is skillSubRate; with the
  // prefix attr the same kind of key gives a plain plus value, as on the next line.
  EXPECT_EQ(dress(2).line(1), "金防5%");
  EXPECT_EQ(dress(2).line(2), "力+12");
  // Costume 3 has two attributes, so its third line must be empty.
  EXPECT_EQ(dress(2).line(3), "");
  EXPECT_EQ(dress(4).state(), DressItem::kWear);
  EXPECT_TRUE(TestApp::shown(&dress(4).refineButton()));
  EXPECT_EQ(face(1).state(), DressItem::kFaceWorn);
  EXPECT_EQ(face(3).state(), DressItem::kWear);
  EXPECT_EQ(face(0).state(), DressItem::kBuy);
  EXPECT_EQ(face(0).line(5), "力+1");
  // The shared table rows carry no marks.
  EXPECT_FALSE(GameGlobals::dress[0].contains("isBuy"));
  // Ownership marks belong on the cells' own copies of the rows. Written into the shared table,
  // they would still be there when another child's screen is filled.
  EXPECT_FALSE(GameGlobals::config["emoji"][0].contains("isBuy"));
}

TEST_F(CostumeTest, TheOtherChildSeesItsOwnSexAndNothingOwned) {
  // Switches to the child whose dress and emoji are stored as [], the form of an empty map;
  // reading them must give "nothing owned". The player's sex is changed too, so that it agrees
  // with this child's entry in babysInfo.
  store()["info"]["curBaby"] = "2";
  store()["playerInfo"]["sex"] = 2;
  open();
  EXPECT_EQ(rt::jstr(dress(0).row(), "name"), "村姑");
  EXPECT_EQ(rt::jstr(dress(1).row(), "name"), "侠女");
  EXPECT_EQ(dress(0).state(), DressItem::kMake);
  // Two costumes of this sex: the other four cells stay empty.
  for (int i = 2; i < 6; ++i) EXPECT_FALSE(dress(i).visible) << i;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(face(i).state(), DressItem::kBuy) << i;
}

// Ten of each cloth are needed, and the first short one in list order is named. With {10, 10, 9,
// 3, 0} three are short, but the message speaks of 紫匹 alone. In the last row the 12 of the first
// cloth do not make up for the 9 of the last.
TEST_F(CostumeTest, MakingChecksEachClothInOrder) {
  struct Case {
    std::vector<long long> counts;
    const char* stop;  // "" sends
  } cases[] = {
      {{10, 10, 10, 10, 10}, ""},
      {{10, 10, 9, 3, 0}, "紫匹不足,请前往出游获得材料"},
      {{9, 10, 10, 10, 10}, "素缟不足,请前往出游获得材料"},
      {{12, 10, 10, 10, 9}, "皇缎不足,请前往出游获得材料"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stop);
    for (size_t k = 0; k < 5; ++k) store()["items"][k]["num"] = c.counts[k];
    // Makes the bag take up the counts just written to the store, before the screen asks for them.
    SignedIn::bag("test").setData();
    open();
    ASSERT_TRUE(app.tapObject(&dress(0).stateButton()));
    // The question lists stock against need for all five cloths even when some are short; the
    // check that stops the request comes after the yes.
    EXPECT_EQ(TiShi::getInstance().text(), "素缟:  " + std::to_string(c.counts[0]) + "/10\n蓝绸:  " +
                                               std::to_string(c.counts[1]) + "/10\n紫匹:  " + std::to_string(c.counts[2]) +
                                               "/10\n云锦:  " + std::to_string(c.counts[3]) + "/10\n皇缎:  " +
                                               std::to_string(c.counts[4]) + "/10");
    yes();
    // A shortage must be caught before sending, so those rows leave no DressBuy behind.
    EXPECT_EQ(app.http().count("DressBuy"), *c.stop ? 0u : 1u);
    if (*c.stop) {
      EXPECT_EQ(TiShi::getInstance().text(), c.stop);
      // Closes the shortage message, which would otherwise still be open in the next row.
      yes();
    }
    // The first row's request is never answered. Dropping it lets the next count start from 0, and
    // costume 1 stays unmade for the following rows.
    app.http().pending.clear();
    screen().back();
  }
}

TEST_F(CostumeTest, TheGoOutButtonOfAShortClothClosesBothScreens) {
  // Index 1 is the second cloth, 9002, so the yes below leads to the shortage message and not to a
  // request.
  store()["items"][1]["num"] = 0;
  SignedIn::bag("test").setData();
  RenWuXinXi::getInstance().show(top());
  open();
  ASSERT_TRUE(app.tapObject(&dress(0).stateButton()));
  yes();
  // This button belongs to the shortage message. It has to close the costume screen and the
  // character screen beneath it before the player goes out.
  ASSERT_TRUE(app.tap(tishi("zl_1")));
  EXPECT_FALSE(screen().isOpen());
  EXPECT_FALSE(RenWuXinXi::getInstance().isOpen());
  EXPECT_TRUE(GameGlobals::isString);
  EXPECT_EQ(appShell.count("goOut"), 1u);
}

TEST_F(CostumeTest, AMadeCostumeTurnsToWearAndReloadsButStaysOpen) {
  open();
  ASSERT_TRUE(app.tapObject(&dress(0).stateButton()));
  yes();
  const auto* req = app.http().find("DressBuy");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("id"), "1");
  // The reply carries a map of costumes, not just the new one. Flag 0 for costume 1 means made but
  // not put on, hence the wear button below.
  ASSERT_TRUE(app.http().ok("DressBuy", Json::parse(R"({"1": {"flag": 0, "attr": []}, "3": {"flag": 1}})")));
  EXPECT_EQ(TiShi::getInstance().text(), "恭喜，制作成功，您现在可以使用该套服装了");
  EXPECT_EQ(dress(0).state(), DressItem::kWear);
  EXPECT_TRUE(TestApp::shown(&dress(0).refineButton()));
  EXPECT_TRUE(store()["babyFixInfo"]["1"]["dress"].contains("1"));
  // Making reloads the player once but leaves the screen open, unlike wearing, which closes it.
  EXPECT_EQ(appShell.count("loadUserInfo"), 1u);
  EXPECT_TRUE(screen().isOpen());
}

TEST_F(CostumeTest, ARefusedMakeChangesNothing) {
  open();
  ASSERT_TRUE(app.tapObject(&dress(0).stateButton()));
  yes();
  // After a refusal both the cell and the stored map must be as before, so the player can try
  // again.
  ASSERT_TRUE(app.http().refuse("DressBuy", 1, "err"));
  EXPECT_EQ(dress(0).state(), DressItem::kMake);
  EXPECT_FALSE(store()["babyFixInfo"]["1"]["dress"].contains("1"));
  EXPECT_TRUE(screen().isOpen());
}

TEST_F(CostumeTest, WearingACostumeReloadsAndClosesBothScreens) {
  RenWuXinXi::getInstance().show(top());
  open();
  ASSERT_TRUE(app.tapObject(&dress(2).stateButton()));
  // One request is already waiting once the screens are open, so a size of 1 shows that the tap on
  // the worn costume added none.
  EXPECT_EQ(app.http().pending.size(), 1u) << "a worn costume's button does nothing";
  ASSERT_TRUE(app.tapObject(&dress(4).stateButton()));
  const auto* req = app.http().find("DressTakeOn");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("id"), "5");
  // The reply moves flag 1 from costume 3 to costume 5, and the stored map must follow it.
  ASSERT_TRUE(app.http().ok("DressTakeOn", Json::parse(R"({"3": {"flag": 0}, "5": {"flag": 1}})")));
  EXPECT_EQ(TiShi::getInstance().text(), "使用服装成功");
  EXPECT_EQ(rt::jint(store()["babyFixInfo"]["1"]["dress"]["5"], "flag"), 1);
  EXPECT_EQ(appShell.count("loadUserInfo"), 1u);
  EXPECT_FALSE(screen().isOpen());
  EXPECT_FALSE(RenWuXinXi::getInstance().isOpen());
  EXPECT_TRUE(GameGlobals::isString);
}

TEST_F(CostumeTest, RefiningShowsTheFirstFourTextsAndBooksTheCloth) {
  open();
  ASSERT_TRUE(app.tapObject(&dress(2).refineButton()));
  EXPECT_EQ(TiShi::getInstance().text(), "精炼衣服可获得随机属性，需要素缟、蓝绸、紫匹、云锦、皇缎各3件，确定吗？");
  yes();
  // Five attributes come back but four are shown: the fourth, wil_1, is the last in the message,
  // and int_9 appears nowhere on the screen.
  ASSERT_TRUE(app.http().ok("DressAttr", Json::parse(R"({"3": {"flag": 1, "attr":
      ["attr:hp_30", "skillSubRate:str_4", "attr:dex_2", "attr:wil_1", "attr:int_9"]}})")));
  EXPECT_EQ(dress(2).line(1), "体+30");
  EXPECT_EQ(dress(2).line(2), "火防4%");
  EXPECT_EQ(dress(2).line(4), "耐+1");
  EXPECT_EQ(TiShi::getInstance().text(), "精炼完成\n\n体+30\n火防4%\n敏+2\n耐+1\n");
  // The reply says nothing about cloth, so the client takes the cost off itself: 10 - 3 = 7 for
  // all five.
  for (long long id = 9001; id <= 9005; ++id) EXPECT_EQ(cloth(id), 7) << id;
  // The store keeps all five attributes; the limit of four applies to the display.
  EXPECT_EQ(rt::jarr(store()["babyFixInfo"]["1"]["dress"]["3"], "attr").size(), 5u);
}

TEST_F(CostumeTest, BuyingAnAccessoryLeavesTheCurrencyToTheNextLoad) {
  store()["info"]["yb_num"] = 500;
  open();
  // The accessory cells are on the second tab, so it must be chosen before one of them is tapped.
  ASSERT_TRUE(app.tap("top/ZhuangBan/FZJM_MC/sj_bt"));
  ASSERT_TRUE(app.tapObject(&face(0).stateButton()));
  EXPECT_EQ(TiShi::getInstance().text(), "是否花费10元宝购买该配饰？");
  yes();
  ASSERT_TRUE(app.http().ok("EmojiBuy", Json::parse(R"({"1": {"flag": 0}, "2": {"flag": 1}})")));
  EXPECT_EQ(TiShi::getInstance().text(), "恭喜，购买成功，您现在可以使用该配饰了");
  EXPECT_EQ(face(0).state(), DressItem::kWear);
  // The price of 10 is not taken off here, and no reload is asked for, so the old 500 stays until
  // the player is loaded again.
  EXPECT_EQ(rt::jint(store()["info"], "yb_num"), 500);
  EXPECT_EQ(appShell.count("loadUserInfo"), 0u);
  EXPECT_TRUE(store()["babyFixInfo"]["1"]["emoji"].contains("1"));
  EXPECT_TRUE(screen().isOpen());
}

// The server sends an empty map as []; a reply that is no map at all (none, a text, a
// number, a list of things) keeps the costumes and accessories the child owns.
TEST_F(CostumeTest, AReplyThatIsNoMapKeepsTheStoredOne) {
  // A copy taken before the first reply, so later changes to the store cannot alter what it is
  // compared with.
  const Json kept = store()["babyFixInfo"]["1"];
  open();
  const Json replies[] = {Json(), Json("x"), Json(7), Json::array({1, 2})};
  const int unowned[] = {0, 2, 4, 5};  // accessories 1, 3, 5 and 6, each bought once
  for (size_t i = 0; i < 4; ++i) {
    const Json& reply = replies[i];
    SCOPED_TRACE(reply.dump());
    ASSERT_TRUE(app.tapObject(&dress(2).refineButton()));
    yes();
    ASSERT_TRUE(app.http().ok("DressAttr", reply));
    // Dismisses the result message, so that the tab behind it can be tapped.
    yes();
    ASSERT_TRUE(app.tap("top/ZhuangBan/FZJM_MC/sj_bt"));
    ASSERT_TRUE(app.tapObject(&face(unowned[i]).stateButton()));
    yes();
    ASSERT_TRUE(app.http().ok("EmojiBuy", reply));
    yes();
    // Compares the child's whole entry, so a bad reply to either command may not touch costumes or
    // accessories.
    EXPECT_EQ(store()["babyFixInfo"]["1"], kept);
    // Goes back to the costumes, where the next round starts with the refine button.
    ASSERT_TRUE(app.tap("top/ZhuangBan/FZJM_MC/fz_bt"));
  }
  EXPECT_TRUE(screen().isOpen());
}

TEST_F(CostumeTest, WearingAndTakingOffAnAccessory) {
  struct Case {
    int cell;
    const char* command;
    const char* message;
  } cases[] = {{3, "EmojiTakeOn", "使用配饰成功"}, {1, "EmojiTakeOff", "配饰已卸下"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // The recorded calls outlast a row; without clearing them the second row would count two loads
    // instead of one.
    appShell.calls.clear();
    RenWuXinXi::getInstance().show(top());
    open();
    ASSERT_TRUE(app.tap("top/ZhuangBan/FZJM_MC/sj_bt"));
    ASSERT_TRUE(app.tapObject(&face(c.cell).stateButton()));
    EXPECT_FALSE(TiShi::getInstance().isOpen()) << "no question first";
    const auto* req = app.http().find(c.command);
    ASSERT_NE(req, nullptr);
    // Putting on must say which accessory; taking off sends no id.
    EXPECT_EQ(req->hasField("id"), c.cell == 3);
    ASSERT_TRUE(app.http().ok(c.command, Json::array()));
    EXPECT_EQ(TiShi::getInstance().text(), c.message);
    yes();
    // The empty list in the reply has replaced the stored map. The map is written back at the end
    // of the row, since the next one needs accessory 2 to be worn.
    EXPECT_TRUE(store()["babyFixInfo"]["1"]["emoji"].is_array());
    EXPECT_EQ(appShell.count("loadUserInfo"), 1u);
    EXPECT_FALSE(screen().isOpen());
    EXPECT_FALSE(RenWuXinXi::getInstance().isOpen());
    app.http().pending.clear();
    store()["babyFixInfo"]["1"]["emoji"] = Json::parse(R"({"2": {"flag": 1}, "4": {"flag": 0}})");
  }
}

TEST_F(CostumeTest, TabsAndPages) {
  open();
  EXPECT_EQ(page(), "第1页/1页");
  ASSERT_TRUE(app.tap("top/ZhuangBan/FZJM_MC/right_bt"));
  // On the last page the button must leave the page number alone; the same holds on page 2 of the
  // accessories.
  EXPECT_EQ(page(), "第1页/1页") << "one page of costumes";
  ASSERT_TRUE(app.tap("top/ZhuangBan/FZJM_MC/sj_bt"));
  EXPECT_EQ(dynamic_cast<rt::TextField*>(app.find("top/ZhuangBan/FZJM_MC/title_txt"))->text(), "饰件");
  EXPECT_EQ(dynamic_cast<rt::MovieClip*>(app.find("top/ZhuangBan/FZJM_MC/bt_bg2"))->currentFrame(), 2);
  EXPECT_FALSE(app.find("top/ZhuangBan/FZJM_MC/fuzhuang_mc")->visible);
  // Eight accessories need two pages, while the six costumes fit on one.
  EXPECT_EQ(page(), "第1页/2页");
  ASSERT_TRUE(app.tap("top/ZhuangBan/FZJM_MC/right_bt"));
  run(600);
  EXPECT_EQ(page(), "第2页/2页");
  // One page is 480 wide, so page 2 puts the strip at -480. The position is read after run(600),
  // when the slide has ended.
  EXPECT_DOUBLE_EQ(screen().faceStrip().x, -480);
  ASSERT_TRUE(app.tap("top/ZhuangBan/FZJM_MC/right_bt"));
  EXPECT_EQ(page(), "第2页/2页");
  ASSERT_TRUE(app.tap("top/ZhuangBan/FZJM_MC/left_bt"));
  run(600);
  EXPECT_EQ(page(), "第1页/2页");
  EXPECT_DOUBLE_EQ(screen().faceStrip().x, 0);
  // Leaves the accessories on page 2 before changing tabs, to show that the change puts their
  // strip back to 0 as well as resetting the page text.
  ASSERT_TRUE(app.tap("top/ZhuangBan/FZJM_MC/right_bt"));
  run(600);
  ASSERT_TRUE(app.tap("top/ZhuangBan/FZJM_MC/fz_bt"));
  EXPECT_EQ(page(), "第1页/1页");
  EXPECT_DOUBLE_EQ(screen().faceStrip().x, 0);
  ASSERT_TRUE(app.tap("top/ZhuangBan/FZJM_MC/back"));
  EXPECT_FALSE(screen().isOpen());
  EXPECT_TRUE(GameGlobals::isString);
}

// The prefix chooses the wording: skillSubRate gives a defence with a percent sign, while attr,
// and even the unknown x, give a name and a plus value. Text without the prefix:key_value form, or
// no text, leaves a bare "+" and must not fail.
TEST_F(CostumeTest, RefineTextsByKind) {
  struct Case {
    const char* attr;
    const char* text;
  } cases[] = {{"skillSubRate:int_5", "金防5%"}, {"skillSubRate:hp_3", "土防3%"}, {"attr:str_12", "力+12"},
               {"x:all_2", "全属性+2"},           {"", "+"},                   {"junk", "+"}};
  for (const Case& c : cases) EXPECT_EQ(DressItem::refineText(c.attr), c.text) << c.attr;
}

}  // namespace
