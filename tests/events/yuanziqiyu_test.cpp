// The courtyard's adventure NPC screen, opened from the courtyard's figure on a
// signed-in client: the buyer's and seller's offers and trades, the dice with faces
// that agree with the server's result, the paid fortune readings and the luck they
// set, the stranger's gift, and closing, also when the NPC has left.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "core/TiShi.h"
#include "entry/GameFace.h"
#include "entry/scene_fixture.h"
#include "events/YuanZiQiYu.h"
#include "platform/Tween.h"
#include "social/ShangCheng.h"
#include "support/Random.h"
#include "utils/GameGlobals.h"

namespace scene_test {
namespace {

// The screen is a singleton, so one YuanZiQiYu object and its view carry over from visit to visit
// within a test. What a visit leaves behind would show up in the next one, which several tests
// check by opening again.
class YuanZiQiYuTest : public HomeSceneTest {
 protected:
  void SetUp() override {
    enter();
    // The sample visitor counts as offered already, so that the polls of these tests
    // bring no visitor card over the screen.
    GameGlobals::isNewVisitor = false;
    // The item and skill tables hold only the ids the tests use, so expected names such as 玄铁令 for
    // 5008 and 洗髓经 for skill 7 come from here.
    GameGlobals::itemInfo = Json::parse(R"([{"id": 1101, "name": "烧饼"}, {"id": 5008, "name": "玄铁令"}])");
    GameGlobals::config["inner_skill"] = Json::parse(R"([{"id": 1, "name": "易筋经"}, {"id": 7, "name": "洗髓经"}])");
  }

  YuanZiQiYu& npc() { return YuanZiQiYu::getInstance(); }
  // Puts the encounter in the store and opens the screen from the courtyard's figure.
  void open(const Json& encounter) {
    // The encounter has to be in the store before the figure is refreshed and tapped, because the
    // screen takes its encounter from there when it opens.
    store()["appearNpc"] = encounter;
    yard().setAVD();
    // A failed ASSERT here ends only this helper, not the calling test, so later failures in a
    // test may stem from an opening that never happened.
    ASSERT_TRUE(tapIn(yard(), "adv_mc"));
    ASSERT_TRUE(npc().isOpen());
    // 600 ms lets the slide finish, so that the screen rests at y 0 before anything is measured or
    // tapped.
    app.advance(600);
  }
  void openKind(int id, const Json& data = Json::object()) {
    // 3723 seconds are 1 h, 2 min and 3 s (3600 + 120 + 3), which makes a mix-up of hours, minutes
    // or seconds visible in the leaving time.
    open({{"npc_id", id}, {"endTime", 1767196800 + 3723}, {"data", data}, {"status", 1}});
  }
  // True means that the tap reached the object, not that the screen reacted: a traded slot still
  // returns true. Checks for ignored taps must therefore look at the panel or the requests.
  bool tapNpc(const std::string& path) { return app.tap("YuanZiQiYu/YZQY_MC/" + path, GameGlobals::top.get()); }
  rt::TextField* text(const std::string& path) { return rt::child<rt::TextField>(npc().view().get(), path); }
  rt::MovieClip* clip(const std::string& path) { return rt::child<rt::MovieClip>(npc().view().get(), path); }
  std::string hudCoin() { return rt::child<rt::TextField>(main->gameFace->goldMc.get(), "num_txt")->text(); }
  std::string hudLuck() { return rt::child<rt::TextField>(main->gameFace->luckSpeed.get(), "name_txt")->text(); }
  // Random draws in this order, then 0.
  void randoms(std::deque<double> values) {
    testing_support::queueRandoms(app.rt(), std::move(values));
  }
  // Answers the polls with the sample poll less its events, so that no result card
  // comes over the screen.
  void answerPolls() {
    Json quiet = qingluo_test::samplePoll();
    quiet.erase("playerEvents");
    while (http().find("UserEvent")) answerPoll(quiet);
    // Poll replies are handled first and given one frame, so that Event requests they bring about
    // are answered by the second loop as well.
    app.frame();
    while (http().find("Event")) answerEvent();
  }
};

TEST_F(YuanZiQiYuTest, OpensOnThePageOfTheStoredNpcWithItsLeavingTime) {
  for (int id : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(id);
    openKind(id, {{"rule", 500}});
    EXPECT_EQ(npc().page(), id);
    EXPECT_EQ(npc().parent(), GameGlobals::top.get());
    EXPECT_DOUBLE_EQ(npc().y, 0) << "slid down to its place";
    EXPECT_FALSE(clip("tip_mc")->visible);
    // 1767196800 is midnight in the players' zone; the end is 01:02:03 of that day.
    EXPECT_EQ(text("time_txt")->text(), "NPC离开时间：01:02:03");
    // Closed directly instead of through the back button, which on the fortune teller's page would
    // ask a question first.
    npc().closeThis();
  }
}

TEST_F(YuanZiQiYuTest, AStrangeEncounterOpensAnEmptyPageWithoutFailing) {
  // The cases are an encounter with neither id nor data, an unknown id with data that is no
  // object, and a valid id whose offers are a bare number and a key that is no slot number. All of
  // them end on page 1.
  for (const Json& encounter : {Json{{"status", 1}}, Json{{"status", 1}, {"npc_id", 9}, {"data", "x"}},
                                Json{{"status", 1}, {"npc_id", 1}, {"data", {{"0", 17}, {"x", "item:1_2"}}}}}) {
    SCOPED_TRACE(encounter.dump());
    open(encounter);
    EXPECT_EQ(npc().page(), 1);
    // None of these encounters has an endTime, so it counts as 0. The epoch is 00:00 UTC, which is
    // 08:00 in the players' zone.
    EXPECT_EQ(text("time_txt")->text(), "NPC离开时间：08:00:00");
    EXPECT_TRUE(tapNpc("close_mc"));
    EXPECT_FALSE(npc().isOpen());
  }
}

// The wording that differs between the two shops: label is on the slot, title, kind and question
// are on the confirmation panel, and done is the message after a successful trade.
struct ShopCase {
  int id;
  std::string label, title, kind, question, done;
};

class ShopTest : public YuanZiQiYuTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(ShopTest, ASlotShowsItsOfferAndATradeEmptiesIt) {
  const ShopCase& c = GetParam();
  // Offers are keyed by slot number and written as kind:id_price. "item:5008_300" in slot 2 is
  // item 5008 for 300, and "coin:0_50" in slot 4 has the price 50. The other slots stay without an
  // offer.
  openKind(c.id, {{"2", "item:5008_300"}, {"4", "coin:0_50"}});
  rt::Sprite* slot = rt::child<rt::Sprite>(npc().view().get(), "shop_mc2");
  EXPECT_EQ(rt::child<rt::TextField>(slot, "name_txt")->text(), "玄铁令");
  EXPECT_EQ(rt::child<rt::TextField>(slot, "type_txt")->text(), c.label);
  EXPECT_EQ(rt::child<rt::TextField>(slot, "coin_txt")->text(), "300");
  // The cast gives null when the slot's first child is not a bitmap, so the check after it also
  // proves that an icon was drawn.
  auto* icon = dynamic_cast<rt::Bitmap*>(rt::child<rt::Sprite>(slot, "item_mc")->getChildAt(0));
  ASSERT_NE(icon, nullptr);
  EXPECT_DOUBLE_EQ(icon->width(), 100);
  EXPECT_DOUBLE_EQ(icon->height(), 83);
  EXPECT_EQ(rt::child<rt::TextField>(npc().view().get(), "shop_mc0/name_txt")->text(), "") << "no offer, no slot";

  ASSERT_TRUE(tapNpc("shop_mc2"));
  app.advance(600);
  EXPECT_TRUE(clip("tip_mc")->visible);
  // The same panel clip serves two purposes: frame 1 is the trade confirmation, frame 2 the dice
  // result.
  EXPECT_EQ(clip("tip_mc")->currentFrame(), 1);
  EXPECT_EQ(text("tip_mc/title_txt")->text(), c.title);
  EXPECT_EQ(text("tip_mc/type_txt")->text(), c.kind);
  EXPECT_EQ(text("tip_mc/tip_txt")->text(), c.question);
  EXPECT_EQ(text("tip_mc/num_txt")->text(), "300");

  // A refusal leaves the confirmation up for another try.
  ASSERT_TRUE(tapNpc("tip_mc/yes_bt"));
  ASSERT_NE(http().find("ForecourtNpc"), nullptr);
  EXPECT_EQ(http().find("ForecourtNpc")->field("npc_id"), std::to_string(c.id));
  // The slot's key is what names the offer to the server, not the item id or the price.
  EXPECT_EQ(http().find("ForecourtNpc")->field("obj_id"), "2");
  ASSERT_TRUE(http().refuse("ForecourtNpc", 1, "err_coin"));
  EXPECT_TRUE(clip("tip_mc")->visible);
  tapBox("yes_bt");

  ASSERT_TRUE(tapNpc("tip_mc/yes_bt"));
  // Counted before the reply, since the poll goes out while the reply is handled. Only the
  // difference matters, as opening the scene may have polled already.
  size_t polls = sent("UserEvent");
  ASSERT_TRUE(http().ok("ForecourtNpc"));
  EXPECT_FALSE(clip("tip_mc")->visible);
  EXPECT_EQ(boxText(), c.done);
  EXPECT_EQ(sent("UserEvent"), polls + 1) << "coin and bag come with an immediate poll";
  EXPECT_EQ(rt::child<rt::TextField>(slot, "name_txt")->text(), "");
  EXPECT_EQ(rt::child<rt::TextField>(slot, "coin_txt")->text(), "");
  EXPECT_EQ(rt::child<rt::Sprite>(slot, "item_mc")->numChildren(), 0);
  // The offer also leaves the screen's own data, not just the display, and that is why the later
  // tap on slot 2 finds nothing to trade.
  EXPECT_FALSE(npc().offer().contains("2"));
  answerPolls();
  tapBox("yes_bt");
  EXPECT_EQ(main->isLoadEvent, true) << "the poll fetches the visitor too";

  ASSERT_TRUE(tapNpc("shop_mc2"));
  EXPECT_FALSE(clip("tip_mc")->visible) << "a traded slot ignores touches";
  // Slot 4 still works after the trade in slot 2, so a trade uses up one offer and not the whole
  // visit.
  ASSERT_TRUE(tapNpc("shop_mc4"));
  EXPECT_TRUE(clip("tip_mc")->visible);
  EXPECT_EQ(text("tip_mc/num_txt")->text(), "50");
  ASSERT_TRUE(tapNpc("tip_mc/no_bt"));
  EXPECT_FALSE(clip("tip_mc")->visible);
  EXPECT_EQ(http().find("ForecourtNpc"), nullptr);
}

// The NPC with id 1 buys, so the player gains the price; the one with id 2 sells, so the player
// pays it. The last argument gives the cases the readable names Buyer and Seller.
INSTANTIATE_TEST_SUITE_P(BuyerAndSeller, ShopTest,
                         ::testing::Values(ShopCase{1, "收购:", "获得", "获得", "确定卖出吗？", "物品卖出成功"},
                                           ShopCase{2, "出售:", "花费", "消耗", "确定购买吗？", "物品购买成功"}),
                         [](const ::testing::TestParamInfo<ShopCase>& p) { return p.param.id == 1 ? "Buyer" : "Seller"; });

TEST_F(YuanZiQiYuTest, AnOfferSentAsAListIsKeyedByPosition) {
  // The list's first entry becomes key "0" and its second "1", so the tap on shop_mc1 sends obj_id
  // 1.
  openKind(2, Json::array({"item:1101_20", "item:5008_90"}));
  EXPECT_EQ(text("shop_mc0/name_txt")->text(), "烧饼");
  EXPECT_EQ(text("shop_mc1/coin_txt")->text(), "90");
  ASSERT_TRUE(tapNpc("shop_mc1"));
  ASSERT_TRUE(tapNpc("tip_mc/yes_bt"));
  EXPECT_EQ(http().find("ForecourtNpc")->field("obj_id"), "1");
}

TEST_F(YuanZiQiYuTest, DiceFacesFallOnTheSideOfTheResult) {
  struct Case {
    std::string button;
    long long num;
    bool bigFaces;
  };
  // A positive num means that the chosen side won, while 0 or less means that it lost. So da_bt
  // with 200 needs a big total, da_bt with 0 a small one, and xiao_bt with -50 a big one, since
  // small lost.
  for (const Case& c : {Case{"da_bt", 200, true}, Case{"xiao_bt", 200, false}, Case{"da_bt", 0, false},
                        Case{"xiao_bt", 0, true}, Case{"xiao_bt", -50, true}}) {
    // The lowest draw, a middle one and one just below 1 cover both ends of the face range, where
    // rounding could give a 0 or a 7.
    for (double r : {0.0, 0.37, 0.999}) {
      SCOPED_TRACE(c.button + " " + std::to_string(c.num) + " r=" + std::to_string(r));
      openKind(3, {{"rule", 200}});
      EXPECT_EQ(text("coin_txt")->text(), "赌注金额：200");
      EXPECT_EQ(clip("wan_mc")->currentFrame(), 1);
      ASSERT_TRUE(tapNpc(c.button));
      ASSERT_NE(http().find("ForecourtNpc"), nullptr);
      EXPECT_EQ(http().find("ForecourtNpc")->field("npc_id"), "3");
      EXPECT_FALSE(http().find("ForecourtNpc")->hasField("obj_id")) << "the side is not sent";
      // Queued after the tap and right before the reply, because the faces are drawn only once the
      // server's result is known. Queued earlier, the draws could be used up by something else.
      randoms({r, r, r});
      ASSERT_TRUE(http().ok("ForecourtNpc", {{"num", c.num}}));
      int a = clip("sai_mc1")->currentFrame(), b = clip("sai_mc2")->currentFrame();
      EXPECT_GE(a, 1);
      EXPECT_LE(a, 6);
      EXPECT_GE(b, 1);
      EXPECT_LE(b, 6);
      // Big is a total of 7 or more, small is 6 or less.
      if (c.bigFaces) EXPECT_GE(a + b, 7);
      else EXPECT_LE(a + b, 6);
      EXPECT_TRUE(clip("wan_mc")->isPlaying());

      ASSERT_TRUE(tapNpc("da_bt"));
      EXPECT_EQ(http().find("ForecourtNpc"), nullptr) << "one throw per visit";
      size_t polls = sent("UserEvent");
      // 1990 ms and then 20 ms fall on either side of the two-second delay, so the panel is proved
      // to come neither early nor late.
      app.advance(1990);
      EXPECT_FALSE(clip("tip_mc")->visible);
      app.advance(20);
      EXPECT_TRUE(clip("tip_mc")->visible);
      EXPECT_EQ(clip("tip_mc")->currentFrame(), 2);
      EXPECT_EQ(text("tip_mc/type_txt")->text(), "获得");
      EXPECT_EQ(text("tip_mc/num_txt")->text(), "+" + std::to_string(c.num));
      EXPECT_EQ(sent("UserEvent"), polls + 1);
      answerPolls();
      EXPECT_FALSE(main->isLoadEvent) << "no visitor fetch with the dice result";
      app.advance(600);
      ASSERT_TRUE(tapNpc("tip_mc/qd_bt"));
      EXPECT_FALSE(npc().isOpen());
    }
  }
}

// Sweeps both draws across 0 to 1 and collects the totals, so that a throw which kept to the right
// side but could never reach, say, 12 or 2 would fail too.
TEST_F(YuanZiQiYuTest, ThrowsCoverTheirWholeSide) {
  for (bool big : {true, false}) {
    std::set<int> totals;
    for (double r1 = 0; r1 < 1; r1 += 0.05) {
      for (double r2 = 0; r2 < 1; r2 += 0.05) {
        // Exactly two draws are queued for a throw; if it asked for more, it would get 0.
        randoms({r1, r2});
        auto [a, b] = YuanZiQiYu::throwDice(big);
        ASSERT_GE(a, 1);
        ASSERT_LE(a, 6);
        ASSERT_GE(b, 1);
        ASSERT_LE(b, 6);
        totals.insert(a + b);
      }
    }
    EXPECT_EQ(totals, (big ? std::set<int>{7, 8, 9, 10, 11, 12} : std::set<int>{2, 3, 4, 5, 6}));
  }
}

TEST_F(YuanZiQiYuTest, ClosingBeforeTheBowlLiftsCancelsThePanelButStillPolls) {
  openKind(3, {{"rule", 100}});
  ASSERT_TRUE(tapNpc("xiao_bt"));
  ASSERT_TRUE(http().ok("ForecourtNpc", {{"num", 100}}));
  // The poll normally comes with the result panel after two seconds. Here closing has to send it
  // instead, and the unchanged count at the end shows that it is not sent twice.
  size_t polls = sent("UserEvent");
  ASSERT_TRUE(tapNpc("back"));
  EXPECT_FALSE(npc().isOpen());
  EXPECT_EQ(sent("UserEvent"), polls + 1) << "the coin won still comes with a poll";
  answerPolls();
  // Well past the two-second delay, so a timer that had outlived the closing would have fired by
  // now.
  app.advance(3000);
  EXPECT_FALSE(clip("tip_mc")->visible) << "nothing acts on a closed screen";
  EXPECT_EQ(sent("UserEvent"), polls + 1);

  openKind(3, {{"rule", 100}});
  EXPECT_EQ(clip("wan_mc")->currentFrame(), 1) << "a new visit has a new throw";
  ASSERT_TRUE(tapNpc("da_bt"));
  EXPECT_NE(http().find("ForecourtNpc"), nullptr);
}

TEST_F(YuanZiQiYuTest, AFailedThrowKeepsTheButtons) {
  openKind(3, {{"rule", 100}});
  ASSERT_TRUE(tapNpc("da_bt"));
  // The limit of one throw per visit holds from the tap on, so a refusal has to lift it again or
  // the visit would be stuck.
  ASSERT_TRUE(http().refuse("ForecourtNpc", 1, "err_coin"));
  tapBox("yes_bt");
  ASSERT_TRUE(tapNpc("da_bt"));
  EXPECT_NE(http().find("ForecourtNpc"), nullptr);
}

TEST_F(YuanZiQiYuTest, TheNpcThatLeftClosesTheScreenBeforeTheMessage) {
  openKind(5, {{"rule", 100}});
  ASSERT_TRUE(tapNpc("yes_bt"));
  // The refusal has the same code 1 as the err_coin ones, which leave their screen open; only the
  // message differs. The box has to outlive the screen that caused it.
  ASSERT_TRUE(http().refuse("ForecourtNpc", 1, "该npc已消失"));
  EXPECT_FALSE(npc().isOpen());
  EXPECT_TRUE(boxOpen());
  EXPECT_EQ(boxText(), "该npc已消失");
}

TEST_F(YuanZiQiYuTest, AReadingCostsAThousandAndSetsTheLuckTwoSecondsAfterTheReply) {
  // Exactly the price, the smallest amount that still buys a reading. The 1000 are taken at the
  // tap, before the server answers, which leaves 0 in the store and on the HUD.
  store()["playerInfo"]["coin"] = 1000;
  openKind(4);
  EXPECT_EQ(text("sg_bt/label")->text(), "算上一卦");
  EXPECT_EQ(text("suan_txt")->text(), "暂无");
  ASSERT_TRUE(tapNpc("sg_bt"));
  EXPECT_EQ(rt::jint(store()["playerInfo"], "coin"), 0);
  EXPECT_EQ(hudCoin(), "0");
  EXPECT_EQ(text("sg_bt/label")->text(), "逆天改命");
  EXPECT_TRUE(clip("dh_mc")->isPlaying());
  ASSERT_NE(http().find("ForecourtNpc"), nullptr);
  EXPECT_EQ(http().find("ForecourtNpc")->field("npc_id"), "4");
  ASSERT_TRUE(http().ok("ForecourtNpc", {{"name", "大吉"}}));
  app.advance(1990);
  EXPECT_EQ(text("suan_txt")->text(), "暂无");
  app.advance(20);
  EXPECT_EQ(text("suan_txt")->text(), "大吉");
  EXPECT_EQ(hudLuck(), "大吉");
  EXPECT_EQ(text("show_txt")->text(), "吉星高照，鸿运当头");
  EXPECT_EQ(text("show_txt2")->text(),
            "3分钟无限加速\n30分钟摇钱树金币收益提高10倍\n30分钟内增加15%获得武学概率\n30分钟内出游不遇悲剧事件");

  // Not enough left for another reading: the shortage question, and OK opens the mall.
  ASSERT_TRUE(tapNpc("sg_bt"));
  EXPECT_EQ(boxText(), "铜钱不足，前往购买吗？");
  EXPECT_EQ(http().find("ForecourtNpc"), nullptr);
  tapBox("yes_bt");
  EXPECT_EQ(ShangCheng::getInstance().parent(), GameGlobals::top.get());
}

TEST_F(YuanZiQiYuTest, FortuneTextsByName) {
  struct Case {
    std::string name, headline, firstLine;
  };
  for (const Case& c : {Case{"大吉", "吉星高照，鸿运当头", "3分钟无限加速"},
                        Case{"中吉", "运势难挡，高枕无忧", "2分钟无限加速"},
                        Case{"小吉", "面泛桃花，喜事将临", "1分钟无限加速"},
                        Case{"普通", "好坏各半，且安天命", "无加成"}, Case{"大凶", "印堂发暗，霉运当头", "未知"},
                        Case{"凶", "", ""}, Case{"", "", ""}}) {
    SCOPED_TRACE(c.name);
    auto [headline, lines] = YuanZiQiYu::fortuneTexts(c.name);
    EXPECT_EQ(headline, c.headline);
    // Without a line break, find returns npos and substr then yields the whole text, so one-line
    // and empty texts pass through the same check.
    EXPECT_EQ(lines.substr(0, lines.find('\n')), c.firstLine);
    // The three lucky names have four lines, hence three breaks. 普通 and 大凶 have a single line, and
    // a name not in the table, such as 凶 alone, gives two empty texts.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), c.name.find("吉") != std::string::npos ? 3 : 0);
  }
}

TEST_F(YuanZiQiYuTest, AnUnknownFortuneShowsOnlyItsName) {
  store()["playerInfo"]["coin"] = 5000;
  openKind(4);
  ASSERT_TRUE(tapNpc("sg_bt"));
  ASSERT_TRUE(http().ok("ForecourtNpc", {{"name", "天煞"}}));
  app.advance(2000);
  EXPECT_EQ(text("suan_txt")->text(), "天煞");
  EXPECT_EQ(hudLuck(), "天煞");
  EXPECT_EQ(text("show_txt")->text(), "");
  EXPECT_EQ(text("show_txt2")->text(), "");
  // Two readings from 5000 leave 3000, so a name without texts neither blocks the next reading nor
  // changes its price.
  ASSERT_TRUE(tapNpc("sg_bt"));
  EXPECT_NE(http().find("ForecourtNpc"), nullptr) << "another paid reading";
  EXPECT_EQ(rt::jint(store()["playerInfo"], "coin"), 3000);
}

TEST_F(YuanZiQiYuTest, LeavingTheFortuneTellerAsksAndSetsTheLuck) {
  // One coin short of the price: nothing is deducted and the shortage question appears.
  store()["playerInfo"]["coin"] = 999;
  openKind(4);
  ASSERT_TRUE(tapNpc("sg_bt"));
  EXPECT_EQ(boxText(), "铜钱不足，前往购买吗？");
  tapBox("no_bt");
  EXPECT_EQ(rt::jint(store()["playerInfo"], "coin"), 999);

  // The question comes even though no reading was bought on this visit.
  ASSERT_TRUE(tapNpc("back"));
  EXPECT_EQ(boxText(), "关闭后算卦开始生效，确定不再逆天改命了吗？");
  tapBox("no_bt");
  EXPECT_TRUE(npc().isOpen()) << "Cancel keeps the page";
  EXPECT_EQ(http().find("SetLucky"), nullptr);

  ASSERT_TRUE(tapNpc("close_mc"));
  tapBox("yes_bt");
  EXPECT_FALSE(npc().isOpen());
  ASSERT_NE(http().find("SetLucky"), nullptr);
  // The poll follows the SetLucky reply and not the closing itself, so the count is taken between
  // the two.
  size_t polls = sent("UserEvent");
  ASSERT_TRUE(http().ok("SetLucky"));
  EXPECT_EQ(sent("UserEvent"), polls + 1);
}

TEST_F(YuanZiQiYuTest, AReadingThatArrivesAfterLeavingChangesNothing) {
  store()["playerInfo"]["coin"] = 2000;
  openKind(4);
  ASSERT_TRUE(tapNpc("sg_bt"));
  ASSERT_TRUE(http().ok("ForecourtNpc", {{"name", "小吉"}}));
  // The reply has already come by now; what is still pending is its two-second reveal. Leaving
  // must cancel that, or the luck display would change after the screen has closed.
  ASSERT_TRUE(tapNpc("back"));
  tapBox("yes_bt");
  ASSERT_TRUE(http().ok("SetLucky"));
  answerPolls();
  app.advance(3000);
  EXPECT_NE(hudLuck(), "小吉");
  EXPECT_EQ(text("suan_txt")->text(), "暂无");

  openKind(4);
  EXPECT_EQ(text("sg_bt/label")->text(), "算上一卦") << "each visit starts afresh";
}

TEST_F(YuanZiQiYuTest, TheStrangersGiftIsToldAndOkClosesAndPolls) {
  struct Case {
    Json reply;
    std::string rest;
  };
  // The reply's type decides where the name comes from: a book id is looked up among the inner
  // skills, an item id in the item table, and for fid the id is the grade and num the count, so 3
  // and 2 read 三阶残卷x2张.
  for (const Case& c : {Case{{{"type", "book"}, {"id", 7}}, "你王霸之气一震，获得了：内功心法《洗髓经》一本"},
                        Case{{{"type", "item"}, {"id", 5008}}, "你王霸之气一震，获得了：玄铁令一张"},
                        Case{{{"type", "fid"}, {"id", 3}, {"num", 2}}, "你王霸之气一震，获得了：三阶残卷x2张"}}) {
    SCOPED_TRACE(c.reply.dump());
    openKind(5, {{"rule", 888}});
    EXPECT_EQ(text("coin_txt")->text(), "赠予铜钱：888");
    ASSERT_TRUE(tapNpc("yes_bt"));
    ASSERT_NE(http().find("ForecourtNpc"), nullptr);
    EXPECT_EQ(http().find("ForecourtNpc")->field("npc_id"), "5");
    ASSERT_TRUE(http().ok("ForecourtNpc", c.reply));
    EXPECT_EQ(boxText(), "付出了888铜钱，" + c.rest);
    // The page stays open beneath the message; it is the OK that closes it and sends the poll.
    EXPECT_TRUE(npc().isOpen());
    size_t polls = sent("UserEvent");
    tapBox("yes_bt");
    EXPECT_FALSE(npc().isOpen());
    EXPECT_EQ(sent("UserEvent"), polls + 1);
    answerPolls();
  }
}

TEST_F(YuanZiQiYuTest, NothingFromTheStrangerIsOneOfTheCheatLines) {
  // A type of 0 and a reply without any type both mean that nothing was given.
  for (const Json& reply : {Json{{"type", 0}}, Json::object()}) {
    openKind(5, {{"rule", 50}});
    ASSERT_TRUE(tapNpc("yes_bt"));
    // Under the request overlay the button cannot be reached; it does nothing anyway.
    clip("yes_bt")->dispatchEvent(rt::MouseEvent(rt::MouseEvent::CLICK, 0, 0));
    EXPECT_EQ(http().count("ForecourtNpc"), 1u) << "one gift per visit";
    ASSERT_TRUE(http().ok("ForecourtNpc", reply));
    const auto& lines = YuanZiQiYu::cheatLines();
    // Size and substr both count bytes, so cutting off the prefix's own length never splits a
    // Chinese character. A box text shorter than the prefix would make substr throw.
    std::string rest = boxText().substr(std::string("付出了50铜钱，").size());
    // Which line appears is not fixed, so the test only asks that it be one of the list.
    EXPECT_NE(std::find(lines.begin(), lines.end(), rest), lines.end()) << boxText();
    tapBox("yes_bt");
    answerPolls();
  }
  openKind(5, {{"rule", 50}});
  ASSERT_TRUE(tapNpc("no_txt"));
  EXPECT_FALSE(npc().isOpen()) << "declining closes the screen";
  EXPECT_EQ(http().find("ForecourtNpc"), nullptr);
}

TEST_F(YuanZiQiYuTest, TheScreenKeepsTheEncounterItOpenedWith) {
  openKind(1, {{"0", "item:1101_10"}});
  // Stands for a newer encounter reaching the store while the screen is open. The price of 10 and
  // the selling question show that the tap still uses the first one.
  store()["appearNpc"] = {{"npc_id", 2}, {"data", {{"0", "item:5008_70"}}}, {"status", 1}};
  ASSERT_TRUE(tapNpc("shop_mc0"));
  EXPECT_EQ(text("tip_mc/num_txt")->text(), "10");
  EXPECT_EQ(text("tip_mc/tip_txt")->text(), "确定卖出吗？");
  ASSERT_TRUE(tapNpc("tip_mc/close_mc"));
  EXPECT_TRUE(npc().isOpen());
  EXPECT_FALSE(clip("tip_mc")->visible);
}

TEST_F(YuanZiQiYuTest, TheStandInServersPollsBringEveryPage) {
  std::set<long long> pages;
  // Kept in a named object because the loop runs over a reference into it; with a temporary, that
  // reference would dangle.
  const Json polls = qingluo_test::readSample("UserEvent");
  for (const Json& reply : polls["sequence"]) {
    const Json& encounter = reply["data"]["info"]["appearNpc"];
    // Only encounters with status 1 have an NPC to open, so the others are skipped.
    if (rt::jint(encounter, "status") != 1) continue;
    SCOPED_TRACE(encounter.dump());
    open(encounter);
    EXPECT_EQ(npc().page(), rt::jint(encounter, "npc_id"));
    pages.insert(npc().page());
    // Just the two shop pages have slots whose offers are keyed by number.
    if (npc().page() <= 2) {
      for (const auto& [key, offer] : rt::jobj(encounter, "data").items())
        EXPECT_NE(text("shop_mc" + key + "/name_txt")->text(), "") << key;
    }
    npc().closeThis();
  }
  EXPECT_EQ(pages, (std::set<long long>{1, 2, 3, 4, 5}));
  const Json samples = qingluo_test::readSample("ForecourtNpc");
  const Json& answers = samples["sequence"];
  ASSERT_TRUE(answers.is_array());
  EXPECT_EQ(answers.back()["msg"], "该npc已消失") << "the samples end with the NPC gone";
}

TEST_F(YuanZiQiYuTest, ClosingReleasesEverythingTheOpenStarted) {
  store()["playerInfo"]["coin"] = 5000;
  auto visit = [&] {
    openKind(4);
    ASSERT_TRUE(tapNpc("sg_bt"));
    ASSERT_TRUE(http().ok("ForecourtNpc", {{"name", "中吉"}}));
    ASSERT_TRUE(tapNpc("back"));
    tapBox("yes_bt");
    ASSERT_TRUE(http().ok("SetLucky"));
    answerPolls();
    app.advance(3000);
  };
  visit();  // the first visit also makes the message box and the other screens it uses
  // The baseline is taken after one full visit, so that objects made once and kept do not count as
  // leaks. A second visit that raises either number has left a listener or timer behind.
  long long listeners = rt::EventDispatcher::liveListenerCount();
  size_t timers = app.rt().scheduledCount();
  visit();
  EXPECT_EQ(rt::EventDispatcher::liveListenerCount(), listeners);
  EXPECT_EQ(app.rt().scheduledCount(), timers);
  EXPECT_EQ(rt::Tween::activeCount(), 0u);
}

}  // namespace
}  // namespace scene_test
