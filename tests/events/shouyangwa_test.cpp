// The adoption screen over the adoption card: the offer's texts, the two closings that
// send nothing, the adoption with a refusal, the naming with a refused name, where the
// accepted name is stored, and the congratulation that opens the family home.
#include <gtest/gtest.h>

#include <functional>

#include "core/TiShi.h"
#include "core/XiuGaiMingZi.h"
#include "events/ShouYangWa.h"
#include "events_fixture.h"
#include "sects/ShiJia.h"
#include "support/Clicks.h"

namespace events_test {
namespace {

class AdoptionTest : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    GameGlobals::breakBody = Json::parse(R"([{"lv": 1, "name": "凡夫"}, {"lv": 2, "name": "武徒"}])");
    GameGlobals::specialSkill = Json::parse(R"([{"id": 1, "name": "过目不忘", "desc": "学得快", "award_desc": "修为+10%"},
        {"id": 3, "name": "身轻如燕", "desc": "走得快", "award_desc": "速度+5"}])");
    store()["info"]["babysNum"] = 1;
  }
  static Json offer() { return {{"id", 9001}, {"sex", 2}, {"skill_id", 202}, {"body_lv", 2}, {"sp_skill", 3}}; }
  // The adoption card of a trip record, with its view button tapped.
  void offerCard() {
    store()["info"]["babysNum"] = 1;  // an account reload brings the sample's two children back
    queue(Json::array({{{"status", 1}, {"baby", 1}, {"list", Json::array({{{"type", 22}, {"data", offer()}}})}}}));
    play();
    ASSERT_EQ(frame(), shijian::frame::AdoptionOffer);
    ASSERT_TRUE(tapCard("show_child_bt"));
    ASSERT_TRUE(screen().isOpen());
  }
  ShouYangWa& screen() { return ShouYangWa::getInstance(); }
  XiuGaiMingZi& naming() { return XiuGaiMingZi::getInstance(); }
  std::string txt(const std::string& name) {
    return static_cast<rt::TextField*>(app.find("SYW_MC/" + name, &screen()))->text();
  }
  bool tapScreen(const std::string& button) {
    app.advance(600);
    return app.tap("SYW_MC/" + button, &screen());
  }
  // The screen's buttons play no click of their own.
  bool tapScreenSilently(const std::string& button) {
    app.advance(600);
    return !testing_support::tapSounds(app, app.find("SYW_MC/" + button, &screen()), button);
  }
  bool tapBox(const std::string& button) {
    app.advance(600);
    return app.tap("YXTS_MC/mcc/" + button, GameGlobals::top.get());
  }
  bool tapNaming(const std::string& button) {
    app.advance(600);
    return app.tap("XGMZ_MC/" + button, GameGlobals::top.get());
  }
  std::string nickname(const char* key) { return rt::jstr(store()["info"]["babysInfo"][key], "nickname"); }
  // Through the card, the adoption and its reload, the naming dialog, up to the accepted name's reply.
  void adoptAndName(const Json& reply, const std::function<void()>& reloaded = {}) {
    offerCard();
    ASSERT_TRUE(tapScreen("yes_bt"));
    ASSERT_TRUE(http().ok("BabyGet", {{"baby_id", 2}}));
    settle();
    if (reloaded) reloaded();
    ASSERT_TRUE(tapNaming("qd"));
    ASSERT_TRUE(http().ok("BabyName", reply));
  }
};

TEST_F(AdoptionTest, TheOfferShowsItsArtAptitudeAndSkill) {
  struct Case {
    Json offer;
    const char *art, *element, *aptitude, *skill, *desc, *award;
    int frame;
  } cases[] = {
      {offer(), "独孤九剑(五)", "金", "武徒", "身轻如燕", "走得快", "速度+5", 2},
      // Rows the tables lack: the first rows, and a sex that is no sex shows the boy.
      {{{"id", 1}, {"sex", 7}, {"skill_id", 101}, {"body_lv", 99}, {"sp_skill", 99}}, "太祖长拳(一)", "土", "凡夫",
       "过目不忘", "学得快", "修为+10%", 1},
      {Json::object(), "无id的武功()", "土", "凡夫", "过目不忘", "学得快", "修为+10%", 1},
  };
  for (const Case& c : cases) {
    screen().show(*GameGlobals::top, c.offer);
    EXPECT_EQ(txt("txt1"), c.art) << c.offer;
    EXPECT_EQ(txt("txt4"), c.element) << c.offer;
    EXPECT_EQ(txt("txt2"), c.aptitude) << c.offer;
    EXPECT_EQ(txt("txt3"), c.skill) << c.offer;
    EXPECT_EQ(txt("txt3_2"), c.desc) << c.offer;
    EXPECT_EQ(txt("txt3_3"), c.award) << c.offer;
    EXPECT_EQ(static_cast<rt::MovieClip*>(app.find("SYW_MC/baby", &screen()))->currentFrame(), c.frame) << c.offer;
  }
  EXPECT_EQ(GameGlobals::top->numChildren(), 1) << "one screen, refilled";
}

TEST_F(AdoptionTest, EitherCloseSendsNothingAndLeavesTheCard) {
  for (const char* button : {"no_bt", "close_mc"}) {
    offerCard();
    const size_t sentBefore = http().sentCount("BabyGet");
    EXPECT_TRUE(tapScreenSilently(button));
    EXPECT_FALSE(screen().isOpen()) << button;
    EXPECT_EQ(http().sentCount("BabyGet"), sentBefore) << button;
    EXPECT_TRUE(card().isOpen()) << button;
    EXPECT_EQ(frame(), shijian::frame::AdoptionOffer) << button;
    // The card still declines by itself.
    ASSERT_TRUE(tapCard("no_child_bt"));
    ASSERT_TRUE(tapBox("yes_bt"));
    ASSERT_EQ(http().find("BabyGet")->field("act"), "0");
    ASSERT_TRUE(http().ok("BabyGet"));
    app.advance(400);
    settle();
  }
}

TEST_F(AdoptionTest, AdoptingTakesTheCardAwayBeforeTheNameIsAsked) {
  offerCard();
  EXPECT_TRUE(tapScreenSilently("yes_bt"));
  ASSERT_EQ(http().find("BabyGet")->field("id"), "9001");
  EXPECT_EQ(http().find("BabyGet")->field("act"), "1");
  // A refusal leaves the screen and the card as they were; the player may try again.
  ASSERT_TRUE(http().refuse("BabyGet", 1, "err_args"));
  ASSERT_TRUE(tapBox("yes_bt"));
  EXPECT_TRUE(screen().isOpen());
  EXPECT_EQ(frame(), shijian::frame::AdoptionOffer);
  EXPECT_FALSE(naming().isOpen());
  EXPECT_EQ(http().find("UserInfo"), nullptr);

  ASSERT_TRUE(tapScreen("yes_bt"));
  ASSERT_TRUE(http().ok("BabyGet", {{"baby_id", 2}}));
  EXPECT_NE(http().find("UserInfo"), nullptr) << "the account is reloaded";
  EXPECT_TRUE(screen().isOpen()) << "beneath the naming dialog";
  EXPECT_TRUE(naming().isOpen());
  EXPECT_FALSE(naming().name().empty()) << "a suggested name";
  EXPECT_FALSE(card().isOpen() && frame() == shijian::frame::AdoptionOffer) << "the card is gone";
  settle();

  // Once the child is given, the adopt button only asks for its name again.
  naming().clickClose();
  ASSERT_TRUE(tapScreen("yes_bt"));
  EXPECT_EQ(http().find("BabyGet"), nullptr);
  EXPECT_TRUE(naming().isOpen());
}

TEST_F(AdoptionTest, ARefusedNameKeepsTheDialogAndAsksForTheSameChild) {
  offerCard();
  ASSERT_TRUE(tapScreen("yes_bt"));
  ASSERT_TRUE(http().ok("BabyGet", {{"baby_id", 2}}));
  settle();
  ASSERT_TRUE(tapNaming("qd"));
  auto* req = http().find("BabyName");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("baby"), "2");
  EXPECT_EQ(req->field("name"), naming().name());
  ASSERT_TRUE(http().refuse("BabyName", 1, "err_name"));
  ASSERT_TRUE(tapBox("yes_bt"));
  EXPECT_TRUE(naming().isOpen());
  EXPECT_TRUE(screen().isOpen());
  ASSERT_TRUE(tapNaming("qd"));
  ASSERT_NE(http().find("BabyName"), nullptr);
  EXPECT_EQ(http().find("BabyName")->field("baby"), "2");
}

TEST_F(AdoptionTest, TheAcceptedNameGoesToTheChildTheReplyNames) {
  struct Case {
    Json reply;
    const char* renamed;  // the child whose nickname changes, "" for none
    bool congratulation;
  } cases[] = {
      {{{"name", "林小月"}, {"baby", 2}}, "2", true},
      {{{"name", "林小月"}, {"baby", "2"}}, "2", true},
      {{{"name", "林小月"}, {"baby", 1}}, "1", false},
      {{{"name", "林小月"}}, "2", false},
      {{{"name", "林小月"}, {"baby", 5}}, "2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.dump());
    adoptAndName(c.reply);
    EXPECT_EQ(nickname("1"), std::string(c.renamed) == "1" ? "林小月" : kNick1);
    EXPECT_EQ(nickname("2"), std::string(c.renamed) == "2" ? "林小月" : kNick2);
    EXPECT_FALSE(naming().isOpen());
    EXPECT_FALSE(screen().isOpen());
    app.advance(600);
    EXPECT_EQ(TiShi::getInstance().isOpen(), c.congratulation);
    if (c.congratulation) {
      EXPECT_EQ(TiShi::getInstance().text(), "恭喜,家中多了一名成员,现在可以去组建你的世家了哦！");
      ASSERT_TRUE(tapBox("yes_bt"));
      EXPECT_TRUE(ShiJia::getInstance().isOpen());
      ShiJia::getInstance().close();
    }
    EXPECT_FALSE(ShiJia::getInstance().isOpen());
    settle();
  }
}

TEST_F(AdoptionTest, ANameForAChildTheAccountLacksIsNotMadeUp) {
  adoptAndName({{"name", "林小月"}, {"baby", 2}}, [this] {
    store()["info"]["babysInfo"].erase("2");
    store()["babysInfo"].erase("2");
  });
  EXPECT_FALSE(store()["info"]["babysInfo"].contains("2"));
  EXPECT_EQ(nickname("1"), kNick1);
}

}  // namespace
}  // namespace events_test
