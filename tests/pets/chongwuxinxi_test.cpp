// The pet detail through the harness: the figures it shows, each cultivation command with
// what it books, the study with its book picker, the partner checks of a merge and an
// awakening, the new name and the release.
#include "pets/ChongWuXinXi.h"

#include <gtest/gtest.h>

#include "Item/PetBookItem.h"
#include "Item/PetBox.h"
#include "Item/PetInfoItem.h"
#include "core/XiuGaiMingZi.h"
#include "gevent/GameEvent.h"
#include "pets/ChongWu.h"
#include "pets/pet_fixture.h"
#include "support/Clicks.h"

namespace {

using rt::Json;
using namespace pet_test;

// The helpers tap, at, text, frame and shown prepend this stage path, so the paths in the tests
// are relative to the detail's own clip. Things outside it, such as a row of the picker, are
// reached through app.tapObject instead.
const std::string kXx = "top/ChongWuXinXi/CWXX_MC/";

class PetDetail : public PetTest {
 protected:
  ChongWuXinXi& popup() { return ChongWuXinXi::getInstance(); }
  // The record is passed in directly and need not be in petList(): the figure cases open records
  // built on the spot.
  void open(const Json& pet) {
    popup().show(top(), pet);
    run(600);
  }
  // A string literal binds to this overload before the Json one, so open("12") means the pet
  // stored under that key and not a Json string.
  void open(const char* id = "11") { open(petList()["data"][id]); }
  bool tap(const std::string& path) { return app.tap(kXx + path); }
  rt::DisplayObject* at(const std::string& path) { return app.find(kXx + path); }
  // The cast is unchecked and the result is used at once, so the path must exist and name a text
  // field; a wrong path crashes the run instead of failing an expectation.
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(at(path))->text(); }
  int frame(const std::string& path) { return static_cast<rt::MovieClip*>(at(path))->currentFrame(); }
  bool shown(const std::string& path) { return testing_support::TestApp::shown(at(path)); }
  // Writes the field directly, past the stepper buttons, which is how a count such as "" or "0000"
  // gets in.
  void typeCount(const std::string& n) { static_cast<rt::TextField*>(at("use_mc/num_mc/num_txt"))->setText(n); }
  // A reference into the live record: assigning to it sets the stock before a command, and reading
  // it afterwards shows what the popup booked.
  Json& items() { return info()["pet_item"]; }
  // The picker's pet in nest `i`, tapped.
  bool pickNest(size_t i) {
    // Nests count from 0 in the order of the stored pets, so 0 is pet 11 and 1 is pet 12, and
    // records added under 13 and 14 come at 2 and 3.
    run(600);
    return app.tapObject(ChongWu::getInstance().list(1).row<PetInfoItem>(i)->art());
  }
};

TEST_F(PetDetail, TheViewShowsTheRecordsFigures) {
  struct Case {
    Json pet;
    const char *exp, *base, *point, *jueLv, *jueAdd, *score;
    int jueFrame;
  };
  // Experience is shown against 200 per level: 800 at level 4, 200 at level 1. The point text is
  // body over 1000 with three decimals, so 5 reads 0.005. Two gains of 5 give 2/3 and 10%. Gains
  // without a "v" still count towards 7/9 but add 0%, and frame 6 serves both for no awakening and
  // for seven.
  const Case cases[] = {
      // level 4 of 3 stars: 300 + 18.5 × 3 cut once = 355 (cut per level it would be 354)
      {pet(11, 101, 3, 4, 3, {{"gain", Json::array({{{"v", 5}}, {{"v", 5}}})}, {"score", 880}}), "40/800", "355", "1.234",
       "2/3", "攻击+10%", "880", 2},
      {pet(12, 102, 3, 1, 3, {{"body", 5}}), "40/200", "300", "0.005", "0/3", "", "暂无", 6},
      {pet(13, 103, 1, 10, 1, {{"body", 1000}, {"gain", "none"}}), "已满级", "176", "1.000", "", "", "暂无", 6},
      {pet(14, 999, 9, 1, 7, {{"gain", Json::array({1, 2, 3, 4, 5, 6, 7})}}), "40/200", "0", "1.234", "7/9", "攻击+0%", "暂无", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pet.dump());
    open(c.pet);
    EXPECT_EQ(text("exp_txt"), c.exp);
    EXPECT_EQ(text("base_hurt_txt"), c.base);
    EXPECT_EQ(text("point_txt"), c.point);
    EXPECT_EQ(text("jue_lv_txt"), c.jueLv);
    EXPECT_EQ(text("jue_add_txt"), c.jueAdd);
    EXPECT_EQ(frame("jue_mc"), c.jueFrame);
    EXPECT_EQ(text("score_txt"), c.score);
    // Closed before the next case, so that the figures come from a new show and not from texts
    // left over by the last record.
    popup().clickBack();
  }
  open();
  EXPECT_EQ(text("name_txt"), "赤焰狐");
  EXPECT_EQ(text("myName_txt"), "赤焰狐") << "no name of its own: the species name";
  EXPECT_EQ(text("character_txt"), "暴躁");
  EXPECT_TRUE(shown("up_mc"));
  // A filled skill slot stands on frame 2 and an empty one on frame 1. The picture inside has
  // frames of its own, which is why it is checked separately, for its frame and for being shown.
  EXPECT_EQ(frame("j_2"), 2);
  EXPECT_EQ(frame("j_2/img_mc"), 4);
  EXPECT_EQ(text("j_2/name_txt"), "御风术");
  EXPECT_EQ(frame("j_3"), 1);
  EXPECT_TRUE(shown("j_2/img_mc"));
  EXPECT_FALSE(shown("j_3/img_mc")) << "an empty slot shows no skill picture";
  ASSERT_TRUE(tap("j_2"));
  EXPECT_TRUE(shown("jn_show_mc"));
  EXPECT_EQ(text("jn_show_mc/tj_txt"), "闪避8%");
  popup().clickBack();
  open("12");
  EXPECT_EQ(text("myName_txt"), "小火");
  EXPECT_FALSE(shown("up_mc"));
}

// No control of the popup plays a click of its own, whatever it opens.
TEST_F(PetDetail, NoControlClicks) {
  struct Case {
    const char* control;
    const char* through;  // the button that opens the control's panel, or ""
  };
  // A control inside a panel can be tapped when that panel is open, so its row names the button
  // that opens it; "" means the control sits on the detail itself.
  const Case cases[] = {{"j_1", ""},
                        {"jn_show_mc/back", "j_1"},
                        {"jn_show_mc/close_mc", "j_1"},
                        {"w_1", ""},
                        {"use_mc/num_mc/add_bt", "w_1"},
                        {"use_mc/num_mc/act_bt", "w_1"},
                        {"use_mc/use_bt", "w_1"},
                        {"use_mc/back", "w_1"},
                        {"study_bt", ""},
                        {"study_mc/use_bt", "study_bt"},
                        {"study_mc/back", "study_bt"},
                        {"lianHe_bt", ""},
                        {"jue_bt", ""},
                        {"modify_bt", ""},
                        {"free_bt", ""},
                        {"back", ""}};
  app.audio().lengths["sound_dj1"] = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    open();
    if (*c.through) { ASSERT_TRUE(tap(c.through)); }
    run(600);
    // Boxes are cleared before the measured tap as well as after it, since one lying on top could
    // take the tap meant for the control.
    testing_support::dismissBoxAndHelp(app);
    EXPECT_FALSE(testing_support::tapSounds(app, at(c.control), c.control));
    run(600);
    testing_support::dismissBoxAndHelp(app);
    // The panels first: closing the popup takes the detail off the stage with them.
    for (const char* panel : {"jn_show_mc", "use_mc", "study_mc", "lianHe_mc", "jueXing_mc"})
      if (auto* shown = at(panel)) shown->visible = false;  // the back control closes the screen itself
    // The naming dialog is a singleton opened by modify_bt. Left open, it would carry over into
    // the next control's turn.
    if (XiuGaiMingZi::getInstance().isOpen()) XiuGaiMingZi::getInstance().clickClose();
    // The "back" row has closed the popup by its own tap, hence the check before closing it here.
    if (popup().isOpen()) popup().clickBack();
  }
}

TEST_F(PetDetail, EachItemCommandStoresTheRecordAndBooksItsItems) {
  struct Case {
    int panel;
    const char* count;  // typed into the stepper, "" for the panels without it
    const char* command;
    Json items;  // before
    // Three commands answer with the bare record. PetDown wraps it in info, because its reply also
    // has to say how many pills came back in num.
    Json reply;  // the new record, or {info, num}
    const char* message;
    Json after;
  };
  Json fed = pet(11, 101, 3, 5, 3, {{"lv", 5}});
  // The stocks trace as follows: 3 of 3 pills used removes the key 1001 altogether; 9 less 7
  // leaves 2 of 1006; one 1002 goes and the unrelated 1001 stays; one of two 1003 goes while the 8
  // pills of the reply are added under 1001.
  const Case cases[] = {
      {1, "3", "PetUp", {{"1001", 3}}, fed, "内丹使用成功，宠物增加了300点经验", Json::object()},
      {2, "7", "PetBodyUp", {{"1006", 9}}, fed, "资质丹使用成功，宠物增加了0.007点资质", {{"1006", 2}}},
      {3, "", "PetRefine", {{"1002", 1}, {"1001", 1}}, fed, "宠物驯养成功", {{"1001", 1}}},
      {4, "", "PetDown", {{"1003", 2}}, {{"info", fed}, {"num", 8}}, "宠物已经归元，获得内丹8颗", {{"1003", 1}, {"1001", 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // The stock is replaced before the popup opens, so that each command starts from its own items
    // and not from what the last one left.
    items() = c.items;
    open();
    ASSERT_TRUE(tap("w_" + std::to_string(c.panel)));
    run(600);
    if (*c.count) typeCount(c.count);
    ASSERT_TRUE(tap("use_mc/use_bt"));
    // The panels without a stepper ask for confirmation first and send the command when the box is
    // answered; those with a typed count send at once.
    if (!*c.count) {
      ASSERT_TRUE(answerBox());
    }
    ASSERT_TRUE(app.http().find(c.command));
    EXPECT_EQ(app.http().find(c.command)->field("id"), "11");
    if (*c.count) {
      EXPECT_EQ(app.http().find(c.command)->field("num"), c.count);
    }
    ASSERT_TRUE(app.http().ok(c.command, c.reply));
    EXPECT_EQ(boxText(), c.message);
    // The replies list no stock, so the result compared here is the popup's own booking.
    EXPECT_EQ(items(), c.after);
    EXPECT_EQ(rt::jint(petList()["data"]["11"], "lv"), 5);
    EXPECT_EQ(text("lv_txt"), "5");
    EXPECT_FALSE(shown("use_mc"));
    ASSERT_TRUE(answerBox());
    // Put back to level 4 so that the next command has to store its own reply for the level 5
    // checks to hold.
    petList()["data"]["11"]["lv"] = 4;
    popup().clickBack();
  }
}

TEST_F(PetDetail, TheStepperAndAnEmptyCountSendNothing) {
  open();
  ASSERT_TRUE(tap("w_2"));
  run(600);
  EXPECT_EQ(text("use_mc/item_name_txt"), "五行资质丹-火");
  EXPECT_EQ(frame("use_mc/item_mc"), 6);
  EXPECT_EQ(text("use_mc/jn_1_2"), "御风术");
  // Minus at 0 stays at 0. Three plus and one minus then give 2, which shows that the first minus
  // was not remembered as -1.
  ASSERT_TRUE(tap("use_mc/num_mc/act_bt"));
  EXPECT_EQ(text("use_mc/num_mc/num_txt"), "0");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tap("use_mc/num_mc/add_bt"));
  ASSERT_TRUE(tap("use_mc/num_mc/act_bt"));
  EXPECT_EQ(text("use_mc/num_mc/num_txt"), "2");
  // "0000" is neither empty nor equal to "0", so the typed text has to be judged by its value and
  // not compared as a string.
  for (const char* typed : {"", "0", "0000"}) {
    SCOPED_TRACE(typed);
    typeCount(typed);
    ASSERT_TRUE(tap("use_mc/use_bt"));
    EXPECT_EQ(boxText(), "请输入正确的资质丹数量");
    EXPECT_EQ(app.http().sentCount("PetBodyUp"), 0u);
    ASSERT_TRUE(answerBox());
  }
  // A refusal keeps the panel, the record and the items.
  typeCount("2");
  ASSERT_TRUE(tap("use_mc/use_bt"));
  ASSERT_TRUE(app.http().refuse("PetBodyUp", 1, "资质丹不足"));
  ASSERT_TRUE(answerBox());
  EXPECT_TRUE(shown("use_mc"));
  // The stock has no 1006, the item that PetBodyUp uses up, and still the stepper counted and the
  // command went out: the shortage is told by the server's refusal, not found by the popup.
  EXPECT_EQ(info()["pet_item"], Json({{"1001", 3}, {"2001", 2}}));
}

TEST_F(PetDetail, StudyTakesTheBookPickedOnThePetScreen) {
  open();
  ASSERT_TRUE(tap("study_bt"));
  run(600);
  ASSERT_TRUE(tap("study_mc/use_bt"));
  EXPECT_EQ(boxText(), "请先选择要学习的技能书") << "no book picked since the panel opened";
  ASSERT_TRUE(answerBox());
  EXPECT_EQ(app.http().sentCount("PetStudy"), 0u);

  // The book picture opens the pet screen as a picker, on its book tab. Tapping a book there
  // reports the choice back and closes the screen.
  ASSERT_TRUE(tap("study_mc/skill_img"));
  ChongWu& picker = ChongWu::getInstance();
  ASSERT_TRUE(picker.isOpen());
  EXPECT_EQ(picker.tab(), 4);
  run(600);
  ASSERT_TRUE(app.tapObject(picker.list(4).row<PetBookItem>(0)));
  EXPECT_FALSE(picker.isOpen());
  EXPECT_EQ(text("study_mc/skill_name_txt"), "裂石爪");
  EXPECT_EQ(static_cast<double>(at("study_mc/skill_img")->alpha), 1.0);
  ASSERT_TRUE(tap("study_mc/use_bt"));
  EXPECT_EQ(boxText(), "注意！学习技能时，会覆盖同类型技能，确定要学习吗？");
  ASSERT_TRUE(answerBox());
  EXPECT_EQ(app.http().find("PetStudy")->field("skill_id"), "4");
  ASSERT_TRUE(app.http().ok("PetStudy", pet(11, 101, 3, 4, 3, {{"skills", Json::array({1, 2, 4})}})));
  EXPECT_EQ(boxText(), "宠物技能学习成功");
  // The one book in the stock is used up, so its key disappears instead of staying with a count of
  // 0. The reply carries just the pet.
  EXPECT_EQ(info()["pet_book"], Json::object());
  EXPECT_EQ(text("j_3/name_txt"), "裂石爪");
  EXPECT_FALSE(shown("study_mc"));
  ASSERT_TRUE(answerBox());

  // A known skill is refused before anything is sent; reopening clears the chosen book.
  ASSERT_TRUE(tap("study_bt"));
  run(600);
  EXPECT_EQ(text("study_mc/skill_name_txt"), "");
  ASSERT_TRUE(tap("study_mc/skill_img"));
  // The book stock is empty by now, so no row could be tapped. The picker's event is sent by hand
  // with skill 2, which the pet already has in its second slot.
  GameEvent known(GameEvent::CLICK_STUDY, 2);
  picker.dispatchEvent(known);
  ASSERT_TRUE(tap("study_mc/use_bt"));
  EXPECT_EQ(boxText(), "该宠物已有此技能，不能重复学习");
  // sentCount includes requests already answered, so the 1 is the study sent earlier and the
  // refused one added nothing.
  EXPECT_EQ(app.http().sentCount("PetStudy"), 1u);
}

TEST_F(PetDetail, PartnersAreCheckedAndAHigherStarAsksTwice) {
  petList()["data"]["13"] = pet(13, 103, 3, 1, 1);  // another element
  petList()["data"]["14"] = pet(14, 101, 5, 1, 3);  // a higher star
  petList()["num"] = 5;
  struct Case {
    const char* button;
    const char* panel;
    size_t nest;
    const char* refusal;  // "" when taken
  };
  // Both panels refuse the main pet itself. Beyond that the awakening wants the same star and
  // type, while the merge does not: pet 13 at index 2 is turned down by jue_bt and taken by
  // lianHe_bt.
  const Case cases[] = {
      {"lianHe_bt", "lianHe_mc", 0, "副宠不能选择与主宠同一个宠物"},
      {"jue_bt", "jueXing_mc", 0, "副宠不能选择与主宠同一个宠物"},
      {"jue_bt", "jueXing_mc", 2, "副宠必须同主宠同一星级同一类型"},
      {"jue_bt", "jueXing_mc", 3, "副宠必须同主宠同一星级同一类型"},
      {"lianHe_bt", "lianHe_mc", 2, ""},
      {"jue_bt", "jueXing_mc", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.nest));
    open();
    ASSERT_TRUE(tap(c.button));
    // This static flag is on while a partner panel is open. Leaving the panel by its back control
    // has to clear it, as checked at the end of the loop.
    EXPECT_TRUE(ChongWuXinXi::isSelectPet);
    run(600);
    ASSERT_TRUE(tap(std::string(c.panel) + "/lian_mc/add_bt"));
    ASSERT_TRUE(pickNest(c.nest));
    EXPECT_EQ(boxText(), c.refusal);
    EXPECT_EQ(ChongWu::getInstance().isOpen(), *c.refusal != 0) << "a refusal leaves the picker open";
    EXPECT_EQ(shown(std::string(c.panel) + "/lian_mc/pet_2"), *c.refusal == 0);
    if (*c.refusal) {
      ASSERT_TRUE(answerBox());
      // The picker that a refusal leaves open is closed by hand, so that the panel's own back
      // control can be tapped next.
      ChongWu::getInstance().clickBack();
    }
    ASSERT_TRUE(tap(std::string(c.panel) + "/back"));
    EXPECT_FALSE(ChongWuXinXi::isSelectPet);
    popup().clickBack();
  }

  for (size_t nest : {1, 3}) {
    SCOPED_TRACE(nest);
    open();
    ASSERT_TRUE(tap("lianHe_bt"));
    run(600);
    ASSERT_TRUE(tap("lianHe_mc/lian_mc/use_bt"));
    EXPECT_EQ(boxText(), "请选择需要合成的副宠");
    ASSERT_TRUE(answerBox());
    ASSERT_TRUE(tap("lianHe_mc/lian_mc/add_bt"));
    ASSERT_TRUE(pickNest(nest));
    ASSERT_TRUE(tap("lianHe_mc/lian_mc/use_bt"));
    EXPECT_EQ(boxText(), "注意！已觉醒宠物炼合时，觉醒等级将归零;炼合后副宠将消失，主宠的技能和星等可能会发生改变，确定炼合吗？");
    ASSERT_TRUE(answerBox());
    // Pet 14 has five stars against the main pet's three, so a second question follows the first,
    // and the merge is sent after both are answered. Pet 12 at index 1 goes out after one.
    if (nest == 3) {
      EXPECT_EQ(boxText(), "注意！！！\n当前副宠的星等高于主宠，确定炼合吗？");
      EXPECT_EQ(app.http().count("PetCompose"), 0u);
      ASSERT_TRUE(answerBox());
    }
    ASSERT_TRUE(app.http().find("PetCompose"));
    EXPECT_EQ(app.http().find("PetCompose")->field("id2"), nest == 1 ? "12" : "14");
    // A refusal is used on purpose in this loop: a merge that succeeds would remove the partner
    // and shift the nests for the second pass.
    ASSERT_TRUE(app.http().refuse("PetCompose", 1, "不能炼合"));
    ASSERT_TRUE(answerBox());
    ASSERT_TRUE(tap("lianHe_mc/back"));
    popup().clickBack();
  }
}

TEST_F(PetDetail, AMergeRemovesThePartnerAndShowsTheResult) {
  open();
  ASSERT_TRUE(tap("lianHe_bt"));
  run(600);
  ASSERT_TRUE(tap("lianHe_mc/lian_mc/add_bt"));
  ASSERT_TRUE(pickNest(1));
  ASSERT_TRUE(tap("lianHe_mc/lian_mc/use_bt"));
  ASSERT_TRUE(answerBox());
  ASSERT_TRUE(app.http().ok("PetCompose", pet(11, 101, 4, 4, 3, {{"skills", Json::array({1, 2, 4})}})));
  EXPECT_EQ(boxText(), "炼合成功，主宠已发生了变化哦");
  // The reply holds the main pet alone, so taking the partner out of the stored pets is the
  // popup's work.
  EXPECT_FALSE(petList()["data"].contains("12"));
  EXPECT_EQ(rt::jint(petList()["data"]["11"], "star"), 4);
  EXPECT_TRUE(shown("lianHe_mc/compte_mc"));
  EXPECT_FALSE(shown("lianHe_mc/lian_mc"));
  EXPECT_EQ(text("lianHe_mc/compte_mc/jn_1_3"), "裂石爪");
  // The pet screen behind the popup has to be refreshed too; otherwise the nest would go on
  // showing a pet that no longer exists.
  EXPECT_EQ(ChongWu::getInstance().list(1).row<PetInfoItem>(1)->hasPet(), false);
}

TEST_F(PetDetail, AnAwakeningBooksItsCostOnlyOnSuccess) {
  QingLuo::data->data["items"] = Json::array({{{"id", 5043}, {"num", 3}}});
  open();
  ASSERT_TRUE(tap("jue_bt"));
  run(600);
  EXPECT_EQ(text("jueXing_mc/lian_mc/show_txt"), "3星宠物可以觉醒3次，每次增加基础伤害8%");
  EXPECT_EQ(text("jueXing_mc/lian_mc/pet_1/jx_txt"), "觉醒：Lv2");
  ASSERT_TRUE(tap("jueXing_mc/lian_mc/add_bt"));
  ASSERT_TRUE(pickNest(1));
  // The refused round comes first and the accepted one reuses the same panel without picking
  // again, so a refusal must keep the chosen partner as well as the coins and the items.
  for (bool accepted : {false, true}) {
    SCOPED_TRACE(accepted);
    ASSERT_TRUE(tap("jueXing_mc/lian_mc/use_bt"));
    EXPECT_EQ(boxText(), "注意！觉醒副宠将会消失，同时需要消耗铜钱30000、琼浆玉露2个，确定要觉醒吗？");
    ASSERT_TRUE(answerBox());
    const auto* sent = app.http().find("GainAct");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("id1"), "11");
    EXPECT_EQ(sent->field("id2"), "12");
    EXPECT_EQ(sent->field("type"), "3");
    if (!accepted) {
      ASSERT_TRUE(app.http().refuse("GainAct", 1, "铜钱不足"));
      EXPECT_EQ(coin(), 50000);
      EXPECT_EQ(QingLuo::data->data["items"], Json::array({{{"id", 5043}, {"num", 3}}}));
      ASSERT_TRUE(answerBox());
      continue;
    }
    // The third gain differs from the first two, so the total must be a sum: 5 + 5 + 8 = 18, and
    // not three times one value. The cost is booked here as well: 50000 - 30000 = 20000 coins, and
    // 3 - 2 = 1 item.
    ASSERT_TRUE(app.http().ok("GainAct", pet(11, 101, 3, 4, 3, {{"gain", Json::array({{{"v", 5}}, {{"v", 5}}, {{"v", 8}}})}})));
    EXPECT_EQ(boxText(), "觉醒成功");
    EXPECT_EQ(coin(), 20000);
    EXPECT_EQ(QingLuo::data->data["items"], Json::array({{{"id", 5043}, {"num", 1}}}));
    EXPECT_FALSE(petList()["data"].contains("12"));
    EXPECT_EQ(text("jue_add_txt"), "攻击+18%");
    EXPECT_FALSE(shown("jueXing_mc"));
    EXPECT_FALSE(ChongWuXinXi::isSelectPet);
  }
}

TEST_F(PetDetail, OneStarRefusesAndAStarWithoutItsRowSendsNothing) {
  open(pet(13, 103, 1, 1, 1));
  ASSERT_TRUE(tap("jue_bt"));
  EXPECT_EQ(boxText(), "一星宠物无法觉醒");
  EXPECT_FALSE(ChongWuXinXi::isSelectPet);
  ASSERT_TRUE(answerBox());
  popup().clickBack();

  // Five stars have no awakening row in these tables, which leaves the number before the percent
  // sign blank. Pets 15 and 16 match in star, so the partner is accepted and the missing row is
  // what stops the command.
  petList()["data"]["15"] = pet(15, 101, 5, 1, 3);
  petList()["data"]["16"] = pet(16, 102, 5, 1, 3);
  petList()["num"] = 5;
  open("15");
  ASSERT_TRUE(tap("jue_bt"));
  run(600);
  EXPECT_EQ(text("jueXing_mc/lian_mc/show_txt"), "5星宠物可以觉醒5次，每次增加基础伤害%");
  ASSERT_TRUE(tap("jueXing_mc/lian_mc/add_bt"));
  ASSERT_TRUE(pickNest(3));
  ASSERT_TRUE(tap("jueXing_mc/lian_mc/use_bt"));
  EXPECT_FALSE(TiShi::getInstance().isOpen());
  EXPECT_EQ(app.http().sentCount("GainAct"), 0u);
}

TEST_F(PetDetail, RecordsWithoutAnIdChangeNothing) {
  const Json before = info();
  open();
  ASSERT_TRUE(tap("w_1"));
  run(600);
  typeCount("1");
  // The replies count as successes but are an empty list, a record without an id and a plain
  // string. None may be stored, and no pill may be booked; comparing the whole of info() covers
  // the stock too.
  for (const Json& reply : {Json::array(), Json({{"lv", 9}}), Json("x")}) {
    SCOPED_TRACE(reply.dump());
    ASSERT_TRUE(tap("use_mc/use_bt"));
    ASSERT_TRUE(app.http().ok("PetUp", reply));
    EXPECT_EQ(info(), before);
    EXPECT_EQ(text("lv_txt"), "4");
    EXPECT_TRUE(shown("use_mc"));
  }
}

TEST_F(PetDetail, ARenameSendsTheNameAndARefusalKeepsTheDialog) {
  open();
  ASSERT_TRUE(tap("modify_bt"));
  XiuGaiMingZi& naming = XiuGaiMingZi::getInstance();
  ASSERT_TRUE(naming.isOpen());
  for (bool accepted : {false, true}) {
    // The dialog's event is sent directly, without typing. The name holds &, % and a space, which
    // have a meaning in form-encoded requests, so it must reach the field unchanged.
    GameEvent named(GameEvent::MODIFY_NAME, "火儿 & 50%");
    naming.dispatchEvent(named);
    const auto* sent = app.http().find("PetRename");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("name"), "火儿 & 50%");
    EXPECT_EQ(sent->field("id"), "11");
    if (!accepted) {
      ASSERT_TRUE(app.http().refuse("PetRename", 1, "名字已被使用"));
      ASSERT_TRUE(answerBox());
      // The second round sends its name through this same open dialog, so the popup has to go on
      // listening after a refusal.
      EXPECT_TRUE(naming.isOpen());
      continue;
    }
    ASSERT_TRUE(app.http().ok("PetRename", pet(11, 101, 3, 4, 3, {{"name", "火儿 & 50%"}})));
    EXPECT_FALSE(naming.isOpen());
    EXPECT_EQ(boxText(), "恭喜,名字修改成功！");
    EXPECT_EQ(text("myName_txt"), "火儿 & 50%");
    EXPECT_EQ(rt::jstr(petList()["data"]["11"], "name"), "火儿 & 50%");
  }
}

// The naming dialog's own close only ends the listening: a name entered later in that
// dialog for something else renames no pet; asked again, the popup listens again.
TEST_F(PetDetail, TheNamingDialogsCloseEndsTheListening) {
  open();
  ASSERT_TRUE(tap("modify_bt"));
  XiuGaiMingZi& naming = XiuGaiMingZi::getInstance();
  ASSERT_TRUE(naming.isOpen());
  // Only the event is sent; the dialog itself stays open until clickClose below, so the name that
  // follows reaches a popup that has stopped listening.
  GameEvent closed(GameEvent::CLOSE);
  naming.dispatchEvent(closed);
  GameEvent named(GameEvent::MODIFY_NAME, "火儿");
  naming.dispatchEvent(named);
  EXPECT_EQ(app.http().find("PetRename"), nullptr);
  naming.clickClose();
  ASSERT_TRUE(tap("modify_bt"));
  naming.dispatchEvent(named);
  EXPECT_NE(app.http().find("PetRename"), nullptr);
}

TEST_F(PetDetail, AReleaseReplacesThePetsAndCloses) {
  items() = Json::object();
  ChongWu::getInstance().setData();
  open("12");
  ASSERT_TRUE(tap("free_bt"));
  EXPECT_EQ(boxText(), "宠物放生可获得一定的内丹，放生的宠物必须为1级，该操作不可逆转，确定放生吗？");
  ASSERT_TRUE(answerBox());
  EXPECT_EQ(app.http().find("PetFree")->field("id"), "12");
  // The info of this reply is the complete set of remaining pets and replaces the stored one. The
  // count comes as the text "3" and has to be booked as the number 3.
  ASSERT_TRUE(app.http().ok("PetFree", {{"info", {{"11", petList()["data"]["11"]}}}, {"num", "3"}}));
  EXPECT_EQ(boxText(), "该宠物放生成功，获得内丹3颗");
  EXPECT_FALSE(popup().isOpen());
  EXPECT_EQ(petList()["data"].size(), 1u);
  EXPECT_EQ(items(), Json({{"1001", 3}}));
  EXPECT_FALSE(ChongWu::getInstance().list(1).row<PetInfoItem>(1)->hasPet());
}

}  // namespace
