// The NPC sect hall on the harness: drawing by rank, the ladder's checks, the seat lists
// by viewer, dismissal and the applicants, the spar's countdown, the duties, the sect art,
// the belief, graduation and leaving.
#include <gtest/gtest.h>

#include <string>

#include "Item/PeopleBox.h"
#include "Item/PeopleItem.h"
#include "Item/SectApplyBox.h"
#include "Item/SectApplyItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "gdata/LocalData.h"
#include "gdata/MartialArts.h"
#include "sects/MenPaiXT.h"
#include "sects/MenPaiXZ.h"
#include "support/Clicks.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;

// Paths for at() and tap() start here, while text() and frame() take theirs from the hall's own
// view; both accept the same relative path.
const char* const kRoot = "top/MenPaiXT/MPXT_MC/";

// The winner is given by id: "10001" is the player and makes a win, "20002" the opponent and makes
// a loss. The fight has a single line, so endReplay() can wait a fixed time for it.
Json fight(const std::string& winner) {
  return {{"user1", {{"id", "10001"}, {"name", "萧青萝"}, {"sex", 1}, {"life", 100}, {"max_life", 100}}},
          {"user2", {{"id", "20002"}, {"name", "丁敏君"}, {"sex", 2}, {"life", 100}, {"max_life", 100}}},
          {"win", winner},
          {"pk", Json::parse(R"([["10001", 0, 1, 100, 1, [0, 0, 0, 0], [[], []], [100, 0], []]])")}};
}

// A SectInfo reply for a child of rank `title` with `point` contribution.
Json hall(long long title, long long point, long long role = 1, Json masters = Json::object()) {
  // The seats under "limit" come in two shapes on purpose: a list for rank 5, an object with keys
  // for ranks 6 and 10. The second chief has is_npc 0 and is shown as a player.
  Json d = Json::parse(R"({"sect": {"exp": 96500, "rank": 2, "limit": {
      "5": {"name": "首席", "list": [{"name": "静玄", "sex": 2, "is_npc": 1}, {"name": "贝锦仪", "sex": 2, "is_npc": 0},
                                    {"name": "静虚", "sex": 2, "is_npc": 1}, {"name": "丁敏君", "sex": 2, "is_npc": 1}]},
      "6": {"list": {"1": {"name": "周芷若", "sex": 2, "is_npc": 1}}}}},
      "attr": {"hp": 200, "str": 20}})");
  // A role of 0 means that no belief is chosen yet, which opens the belief panel at each drawing;
  // the default of 1 keeps it out of the other tests.
  d["self"] = {{"id", 2}, {"title", title}, {"point", point}, {"role", role}};
  d["sect"]["limit"]["10"] = {{"list", masters}};
  return d;
}

// Seats 0, 3 and 7 are held and the other seven are vacant. The uidkBaby of a seat is what a
// dismissal sends.
Json threeMasters() {
  return {{"0", {{"name", "纪晓芙"}, {"sex", 2}, {"uidkBaby", "10061_1-1"}}},
          {"3", {{"name", "宋青书"}, {"sex", 1}, {"uidkBaby", "10062_1-2"}}},
          {"7", {{"name", "殷梨亭"}, {"sex", 1}, {"uidkBaby", "10063_1-1"}}}};
}

// Each test opens the hall with a SectInfo reply from hall(), taps by path and answers the
// requests by hand. What the hall checks before sending comes from the config set in the
// constructor.
class MenPaiXTTest : public ::testing::Test {
 protected:
  MenPaiXTTest() : driver(app) {
    driver.signIn();
    // Each title entry joins a rank label and a name: "L4首席" is drawn as "首席 [L4]". attr_1 to
    // attr_4 are the opponents for promotion from ranks 0 to 3. The second sect is there for the
    // spar's opponent to belong to.
    GameGlobals::config["sect_list"] = Json::parse(R"([{"id": 2, "name": "峨眉派", "camp": 2, "type": 2,
      "title": "L0弟子,L1门人,L2护法,L3执事,L4首席,L5长老,L6掌门",
      "master": "name=郭襄,sex=2", "attr_1": "name=静玄,sex=2", "attr_2": "name=静虚,sex=1",
      "attr_3": "name=丁敏君,sex=2", "attr_4": "name=灭绝,sex=2", "skill_id": 2201},
      {"id": 3, "name": "明教", "camp": 3}])");
    // sect_title maps a rank to the contribution its next duel needs, 100 at rank 0 up to 3000 at
    // rank 5. sect_title_sub holds the costs, 200 for a chief's seat and 500 for the master duel.
    // sect_pk_point gives 5 for a lost spar and 10 for a won one.
    GameGlobals::config["base"] = Json::parse(R"([{"key": "sect_title", "value": "0_100,1_300,2_600,3_1000,4_1500,5_3000"},
      {"key": "sect_title_sub", "value": "1_200,2_500"}, {"key": "sect_pk_point", "value": "5_10"}])");
    GameGlobals::wuXue = Json::parse(R"([{"id": 2201, "name": "峨眉剑法", "lv": 2, "type": 2, "desc": "峨眉绝学。"}])");
    Json& info = data()["info"];
    // The current child belongs to sect 2, and that is the id the hall asks SectInfo for.
    info["curBaby"] = "1";
    info["babysInfo"]["1"]["sect_id"] = 2;
    data()["playerInfo"] = {{"nickname", "萧青萝"}, {"sex", 2}, {"lv", 30}};
  }

  Json& data() { return QingLuo::data->data; }
  MenPaiXT& h() { return MenPaiXT::getInstance(); }
  rt::DisplayObject* at(const std::string& p) { return app.find(kRoot + p); }
  std::string text(const std::string& p) { return rt::child<rt::TextField>(h().view(), p)->text(); }
  int frame(const std::string& p) { return rt::child<rt::MovieClip>(h().view(), p)->currentFrame(); }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  // An empty result means that no box is open.
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  bool okBox() { return app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()); }
  std::string sent(const std::string& cmd, const std::string& key) {
    const auto* p = app.http().find(cmd);
    return p ? p->field(key) : "<none>";
  }
  // Opens the hall, checks that it asked for the child's own sect, answers and waits out the
  // opening movement.
  void open(const Json& reply) {
    h().show(*GameGlobals::top);
    ASSERT_EQ(sent("SectInfo", "id"), "2");
    ASSERT_TRUE(app.http().ok("SectInfo", reply));
    app.advance(600);
  }
  PeopleItem& seat(size_t i) { return *h().seatList().row(i); }
  bool tapSeat(size_t i) { return app.tapObject(seat(i).button()); }
  // Fails at once if no replay is open, so it also proves that one started.
  void endReplay() {
    ASSERT_TRUE(PiKi::getInstance().isOpen());
    app.advance(12000);  // the one-line fight, then its result panel
    ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
  }
  // Closes the hall with its seat panel put away, as a player would before leaving.
  void closeAll() {
    // The applications panel lies inside the seat panel, so it is closed first. A seat panel left
    // open would still be open at the next show, and the next case would start from it.
    if (TestApp::shown(at("tenMc/apply_mc"))) tap("tenMc/apply_mc/back");
    if (TestApp::shown(at("tenMc"))) tap("tenMc/close_mc");
    h().close();
  }
  // Scrolls the seat list so that row i is in view.
  void scrollTo(size_t i) { h().seatList().content->y = -static_cast<double>(i) * PeopleBox::kPitch; }
  size_t shellCalls(const std::string& call) { return driver.appShell.count(call); }

  // Has to be declared before driver, which is built from it.
  TestApp app;
  testing_support::ScreenDriver driver;
};

// Ranks 0 to 3 meet the figure from attr_1 to attr_4, rank 4 the four chiefs and rank 5 the
// present master. From rank 6 on there is nobody left to challenge, and the retirement button
// takes the place of the ladder's buttons.
TEST_F(MenPaiXTTest, DrawingByRank) {
  struct Case {
    long long rank;
    const char *title, *next, *opponent;
    int opponentFrame;
    bool ladderButtons;
  };
  const Case cases[] = {
      {0, "弟子 [L0]", "门人", "静玄", 2, true},
      {1, "门人 [L1]", "护法", "静虚", 1, true},
      {3, "执事 [L3]", "首席", "灭绝", 2, true},
      {4, "首席 [L4]", "长老", "四大首席", 1, true},
      {5, "长老 [L5]", "掌门", "掌门", 2, true},  // the present master's sex
      {6, "掌门 [L6]", "无", "无", 1, false},
      {7, " [L7]", "无", "无", 1, false},  // after a retirement: no name, what L6 is offered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    open(hall(c.rank, 100));
    EXPECT_EQ(text("title_txt"), c.title);
    EXPECT_EQ(text("next_title_txt"), c.next);
    EXPECT_EQ(text("name_txt3"), c.opponent);
    EXPECT_EQ(frame("ren_3"), c.opponentFrame);
    EXPECT_EQ(TestApp::shown(at("pk_title_bt")), c.ladderButtons);
    EXPECT_EQ(TestApp::shown(at("boss_pk_bt")), c.ladderButtons);
    EXPECT_EQ(TestApp::shown(at("boss_need_txt")), c.ladderButtons);
    EXPECT_EQ(TestApp::shown(at("boss_back_bt")), !c.ladderButtons);
    EXPECT_TRUE(TestApp::shown(at("out_sect_bt")));
    // Without closing, the next case would not be a fresh opening with its own SectInfo.
    closeAll();
  }
}

TEST_F(MenPaiXTTest, TheSectItsMastersAndItsFigures) {
  open(hall(0, 120));
  EXPECT_EQ(text("sect_name_txt"), "峨眉派(正)");
  EXPECT_EQ(text("name_txt1"), "郭襄");
  // The founder from the config is drawn twice, in figures 1 and 4. Figure 2 is the present master
  // from the reply, marked as an npc when is_npc is 1.
  EXPECT_EQ(text("name_txt4"), "郭襄");
  EXPECT_EQ(frame("ren_1"), 2);
  EXPECT_EQ(text("name_txt2"), "周芷若(npc)");
  EXPECT_EQ(frame("ren_2"), 2);
  EXPECT_EQ(text("point_txt"), "120");
  EXPECT_EQ(text("exp_txt"), "96500");
  EXPECT_EQ(text("rank_txt"), "2");
  // The expected text is built by the same helper, so this checks which figures are passed on and
  // not their wording.
  EXPECT_EQ(text("award_txt"), GameGlobals::getAttrStr(Json{{"hp", 200}, {"str", 20}}));
  // The price is the second entry of sect_title_sub.
  EXPECT_EQ(text("boss_need_txt"), "消耗500贡献");
}

TEST_F(MenPaiXTTest, ShortFigureTextsGiveEmptyNamesAndTheFirstFigure) {
  // "ab" is shorter than the "name=" prefix itself, so cutting the name out has to cope with
  // nothing being left. The next text has its fields but an empty name and a sex without a figure.
  // Both fall back to frame 1.
  GameGlobals::config["sect_list"][0]["master"] = "ab";
  GameGlobals::config["sect_list"][0]["attr_1"] = "name=,sex=9";
  open(hall(0, 0));
  EXPECT_EQ(text("name_txt1"), "");
  EXPECT_EQ(frame("ren_1"), 1);
  EXPECT_EQ(text("name_txt3"), "");
  EXPECT_EQ(frame("ren_3"), 1);
}

// Holds the limits from both sides: 99 is refused and 100 is enough at rank 0, 2999 is refused and
// 3000 is enough for the master. Promotion sends the next rank with position 0, the master duel
// rank 6 with position 1.
TEST_F(MenPaiXTTest, PromotionAndTheMasterDuelByRankAndContribution) {
  struct Case {
    const char* name;
    const char* button;
    long long rank, point;
    const char* said;      // the box's text
    const char *title, *pos;  // what OK sends; nullptr: nothing
  };
  const Case cases[] = {
      {"rank 0 one short", "pk_title_bt", 0, 99, "贡献不足100", nullptr, nullptr},
      {"rank 0 exactly", "pk_title_bt", 0, 100, "挑战成功即可晋升,确定开始挑战吗？", "1", "0"},
      {"rank 3 exactly", "pk_title_bt", 3, 1000, "挑战成功即可晋升,确定开始挑战吗？", "4", "0"},
      {"rank 5", "pk_title_bt", 5, 9999, "您已经是一人之下,万人之上了,请点击挑战掌门", nullptr, nullptr},
      {"master duel at rank 4", "boss_pk_bt", 4, 9999, "请您先晋升至L5", nullptr, nullptr},
      {"master duel one short", "boss_pk_bt", 5, 2999, "贡献不足3000", nullptr, nullptr},
      {"master duel", "boss_pk_bt", 5, 3000, "挑战需消耗500贡献,确定开始挑战吗？", "6", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // sentCount() would otherwise still include the duel of an earlier case.
    app.http().sent.clear();
    open(hall(c.rank, c.point));
    ASSERT_TRUE(tap(c.button));
    EXPECT_EQ(said(), c.said);
    // After a refusal this merely closes the box; after a question it agrees and sends the duel.
    okBox();
    if (c.title) {
      EXPECT_EQ(sent("SectPkTitler", "title"), c.title);
      EXPECT_EQ(sent("SectPkTitler", "pos"), c.pos);
    } else {
      EXPECT_EQ(app.http().sentCount("SectPkTitler"), 0u);
    }
    // The duel is left without an answer, since this test ends at what is sent.
    app.http().pending.clear();
    closeAll();
  }
}

TEST_F(MenPaiXTTest, RankFourPromotionOpensTheChiefSeatsAndAChallengeNeedsRankFour) {
  // 1500 is exactly what rank 4 needs, so the promotion button leads on to the chief seats instead
  // of refusing.
  open(hall(4, 1500));
  ASSERT_TRUE(tap("pk_title_bt"));
  app.advance(600);
  EXPECT_TRUE(TestApp::shown(at("tenMc")));
  EXPECT_EQ(frame("tenMc/title_mc"), 1);
  EXPECT_EQ(text("tenMc/show_txt"), "挑战人物成功，即可占领该位置");
  ASSERT_EQ(h().seatList().shownCount(), 4u);
  EXPECT_EQ(rt::child<rt::TextField>(seat(1).art(), "type_txt")->text(), "首席:");
  // This is the seat whose is_npc is 0.
  EXPECT_EQ(rt::child<rt::TextField>(seat(1).art(), "npc_txt")->text(), "玩家");
  // A chief's seat costs the first entry of sect_title_sub.
  EXPECT_EQ(rt::child<rt::TextField>(seat(0).art(), "dec_txt")->text(), "消耗200贡献");
  EXPECT_EQ(seat(2).frame(), PeopleItem::kChallenge);
  ASSERT_TRUE(tapSeat(2));
  EXPECT_EQ(said(), "挑战需消耗200贡献,确定开始挑战吗？");
  ASSERT_TRUE(okBox());
  EXPECT_EQ(sent("SectPkTitler", "title"), "5");
  // Positions are sent counting from 1, so the third row, index 2, goes out as 3.
  EXPECT_EQ(sent("SectPkTitler", "pos"), "3");
  ASSERT_TRUE(app.http().refuse("SectPkTitler", 1, "贡献不足"));
  okBox();
  closeAll();

  // Rank 3 has more than enough contribution and is still refused for its rank; rank 4 is one
  // point short of 1500. Here the seats are opened by their own button, which does not check
  // first.
  for (long long r : {3LL, 4LL}) {
    open(hall(r, r == 3 ? 9999 : 1499));
    ASSERT_TRUE(tap("si_bt"));
    app.advance(600);
    ASSERT_TRUE(tapSeat(0));
    EXPECT_EQ(said(), r == 3 ? "请您先晋升至L4" : "贡献不足1500");
    okBox();
    closeAll();
  }
  // The one request is the refused duel above: neither of the two cases in the loop sent anything.
  EXPECT_EQ(app.http().sentCount("SectPkTitler"), 1u);
}

// The master may dismiss and appoint, while other viewers see held seats as taken and vacant ones
// as open to application.
TEST_F(MenPaiXTTest, TenMasterSeatsByViewerRank) {
  struct Case {
    long long rank;
    int held, empty;
  };
  // Rank 5 sees the apply button as rank 0 does, but is refused like it: applying takes exactly
  // rank 4.
  for (const Case& c : {Case{6, PeopleItem::kDismiss, PeopleItem::kAppoint}, Case{4, PeopleItem::kTaken, PeopleItem::kApply},
                        Case{0, PeopleItem::kTaken, PeopleItem::kApply}, Case{5, PeopleItem::kTaken, PeopleItem::kApply}}) {
    SCOPED_TRACE(c.rank);
    open(hall(c.rank, 0, 1, threeMasters()));
    ASSERT_TRUE(tap("shi_bt"));
    app.advance(600);
    EXPECT_EQ(frame("tenMc/title_mc"), 2);
    EXPECT_EQ(text("tenMc/show_txt"), "由掌门指定的十大高手");
    ASSERT_EQ(h().seatList().shownCount(), 10u);
    for (size_t i = 0; i < 10; ++i) {
      const bool held = i == 0 || i == 3 || i == 7;
      EXPECT_EQ(seat(i).frame(), held ? c.held : c.empty) << "seat " << i;
      EXPECT_EQ(rt::child<rt::TextField>(seat(i).art(), "type_txt")->text(), "十大高手:");
    }
    EXPECT_EQ(rt::child<rt::TextField>(seat(3).art(), "name_txt")->text(), "宋青书");
    EXPECT_EQ(rt::child<rt::TextField>(seat(4).art(), "name_txt")->text(), "暂无");
    EXPECT_EQ(rt::child<rt::MovieClip>(seat(0).art(), "ren")->currentFrame(), 2);
    if (c.rank != 6) {
      // Brings rows 3 and 4 into view, as both are tapped below.
      scrollTo(2);
      ASSERT_TRUE(tapSeat(4));
      EXPECT_EQ(said(), c.rank == 4 ? "" : "需要L4才能申请该职位哦");
      EXPECT_EQ(app.http().sentCount("SectApplyRole"), c.rank == 4 ? 1u : 0u);
      if (c.rank == 4) {
        ASSERT_TRUE(app.http().ok("SectApplyRole"));
        EXPECT_EQ(said(), "您已申请，请等待掌门通过");
        // Clears the application so that the ranks after this one can expect a count of 0.
        app.http().pending.clear();
        app.http().sent.clear();
      }
      // Closes whichever box the tap on the vacant seat gave, so that the taken seat can be seen
      // to say nothing.
      okBox();
      ASSERT_TRUE(tapSeat(3));  // taken: nothing
      EXPECT_EQ(said(), "");
    }
    closeAll();
  }
}

TEST_F(MenPaiXTTest, SeatsPastNineAreIgnoredAndAListOfSeatsReadsByIndex) {
  Json masters = threeMasters();
  // There are ten seats, 0 to 9; key 12 adds no row.
  masters["12"] = {{"name", "外人"}, {"sex", 1}};
  open(hall(6, 0, 1, masters));
  ASSERT_TRUE(tap("shi_bt"));
  EXPECT_EQ(h().seatList().shownCount(), 10u);
  h().close();  // the seat panel stays open
  // As a list, the seats are read by index: the null at 1 leaves that seat vacant, and the third
  // entry lands on seat 2 without moving up.
  open(hall(6, 0, 1, Json::array({{{"name", "甲"}, {"sex", 1}}, nullptr, {{"name", "丙"}, {"sex", 2}}})));
  EXPECT_EQ(rt::child<rt::TextField>(seat(2).art(), "name_txt")->text(), "丙") << "the open panel is drawn again";
  EXPECT_EQ(seat(1).frame(), PeopleItem::kAppoint);
}

// The row is emptied when the master agrees and before the server answers. A refusal does not
// bring it back; the next SectInfo does, because the list is then drawn from the reply.
TEST_F(MenPaiXTTest, DismissalEmptiesTheSeatAtOnceAndRedrawsAfterTheReply) {
  open(hall(6, 0, 1, threeMasters()));
  ASSERT_TRUE(tap("shi_bt"));
  app.advance(600);
  scrollTo(6);
  ASSERT_TRUE(tapSeat(7));
  EXPECT_EQ(said(), "解除职位后，这个位置将被置空，确定吗？");
  ASSERT_TRUE(okBox());
  EXPECT_EQ(seat(7).frame(), PeopleItem::kAppoint);
  EXPECT_EQ(rt::child<rt::TextField>(seat(7).art(), "name_txt")->text(), "暂无");
  EXPECT_EQ(sent("SectTout", "f_uidkBaby"), "10063_1-1");
  ASSERT_TRUE(app.http().refuse("SectTout", 1, "操作失败"));
  EXPECT_EQ(seat(7).frame(), PeopleItem::kAppoint) << "a refused dismissal leaves the row empty";
  okBox();
  scrollTo(2);
  ASSERT_TRUE(tapSeat(3));
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("SectTout"));
  EXPECT_EQ(said(), "解除职务成功");
  // One from the opening and one after the dismissal that succeeded. The refused one asked for
  // nothing.
  EXPECT_EQ(app.http().sentCount("SectInfo"), 2u);
  Json after = threeMasters();
  after.erase("3");
  ASSERT_TRUE(app.http().ok("SectInfo", hall(6, 0, 1, after)));
  // Seat 7 is filled again, since the server never dismissed it, while seat 3 is missing from the
  // reply and stays vacant.
  EXPECT_EQ(seat(7).frame(), PeopleItem::kDismiss);
  EXPECT_EQ(seat(3).frame(), PeopleItem::kAppoint);
}

TEST_F(MenPaiXTTest, TheApplicationsPanelAcceptsAndRefuses) {
  open(hall(6, 0, 1, threeMasters()));
  ASSERT_TRUE(tap("shi_bt"));
  app.advance(600);
  // For the master a tap on a vacant seat opens the applications and asks for the list of them.
  ASSERT_TRUE(tapSeat(1));
  app.advance(600);
  EXPECT_TRUE(TestApp::shown(at("tenMc/apply_mc")));
  // The applicants come here as an object with keys and further down as a list; both give rows in
  // the order of the entries.
  ASSERT_TRUE(app.http().ok("SectApplyList", Json::parse(R"({"a": {"uidkBaby": "10021_1-1", "sex": 1, "nickname": "段誉", "lv": 42},
      "b": {"uidkBaby": "10033_1-2", "sex": 2, "nickname": "王语嫣", "lv": 38}})")));
  SectApplyBox& list = h().applyList();
  ASSERT_EQ(list.shownCount(), 2u);
  EXPECT_EQ(rt::child<rt::TextField>(list.row(1)->art(), "name_txt")->text(), "王语嫣");
  EXPECT_EQ(rt::child<rt::MovieClip>(list.row(1)->art(), "head_mc")->currentFrame(), 2);
  EXPECT_EQ(list.row(1)->y, 55);

  ASSERT_TRUE(app.tapObject(list.row(0)->yesButton()));
  EXPECT_EQ(sent("SectApplyAct", "f_uidkBaby"), "10021_1-1");
  EXPECT_EQ(sent("SectApplyAct", "agree"), "1");
  ASSERT_TRUE(app.http().ok("SectApplyAct"));
  EXPECT_EQ(said(), "指派成功");
  // Accepting fills a seat, so both the hall and the applications are asked for again.
  EXPECT_EQ(app.http().count("SectInfo"), 1u);
  EXPECT_EQ(app.http().count("SectApplyList"), 1u);
  // Either reply may come first.
  ASSERT_TRUE(app.http().ok("SectApplyList", Json::array({{{"uidkBaby", "10033_1-2"}, {"nickname", "王语嫣"}}})));
  ASSERT_TRUE(app.http().ok("SectInfo", hall(6, 0, 1, threeMasters())));
  EXPECT_EQ(list.shownCount(), 1u);
  okBox();

  ASSERT_TRUE(app.tapObject(list.row(0)->noButton()));
  EXPECT_EQ(sent("SectApplyAct", "agree"), "0");
  ASSERT_TRUE(app.http().ok("SectApplyAct"));
  EXPECT_EQ(said(), "");
  // Turning an applicant down changes no seat, so only the applications are asked for again.
  EXPECT_EQ(app.http().count("SectInfo"), 0u);
  EXPECT_EQ(app.http().count("SectApplyList"), 1u);
  // An empty list takes the last row away.
  ASSERT_TRUE(app.http().ok("SectApplyList", Json::array()));
  EXPECT_EQ(list.shownCount(), 0u);
  ASSERT_TRUE(tap("tenMc/apply_mc/back"));
  EXPECT_FALSE(TestApp::shown(at("tenMc/apply_mc")));
}

TEST_F(MenPaiXTTest, TheSparCountsDownThreeToZeroWithItsCloseInertThenReplays) {
  open(hall(0, 100));
  ASSERT_TRUE(tap("pk_bt"));
  // The two gains in the text come from sect_pk_point, "5_10".
  EXPECT_EQ(said(), "与他派切蹉武艺,每日一次\n胜利可获得10点贡献\n失败可获得5点贡献,确定开始匹配对手吗？");
  ASSERT_TRUE(okBox());
  app.advance(600);
  EXPECT_TRUE(TestApp::shown(at("sect_pk_mc")));
  // The player's side is drawn before the reply, from the player's own data: sex 2 there gives
  // frame 2, although the fight that follows says sex 1. The opponent's side and the countdown
  // wait for the reply.
  EXPECT_EQ(text("sect_pk_mc/my_name_txt"), "萧青萝");
  EXPECT_EQ(text("sect_pk_mc/my_sect_txt"), "峨眉派");
  EXPECT_EQ(frame("sect_pk_mc/my_ren"), 2);
  EXPECT_EQ(text("sect_pk_mc/enemy_name_txt"), "");
  EXPECT_FALSE(TestApp::shown(at("sect_pk_mc/time_txt")));
  ASSERT_TRUE(app.http().ok("SectPk", {{"self", {{"point", 110}}}, {"sect_id", 3}, {"pk", fight("10001")}}));
  // The new contribution is shown as soon as the reply arrives, before the fight is played.
  EXPECT_EQ(text("point_txt"), "110");
  EXPECT_EQ(text("sect_pk_mc/enemy_name_txt"), "丁敏君");
  // The reply gives the opponent's sect by id, and the name is looked up in the sect list.
  EXPECT_EQ(text("sect_pk_mc/enemy_sect_txt"), "明教");
  EXPECT_EQ(frame("sect_pk_mc/enemy_ren"), 2);
  EXPECT_EQ(text("sect_pk_mc/time_txt"), "3秒后开始战斗");
  // The tap reaches the button but has no effect while the countdown runs.
  ASSERT_TRUE(tap("sect_pk_mc/close_mc"));
  EXPECT_TRUE(TestApp::shown(at("sect_pk_mc"))) << "no closing during the countdown";
  for (const char* shown : {"2秒后开始战斗", "1秒后开始战斗"}) {
    app.advance(1000);
    EXPECT_EQ(text("sect_pk_mc/time_txt"), shown);
    EXPECT_FALSE(PiKi::getInstance().isOpen());
  }
  // The third tick writes zero and starts the replay in the same step; no further second is
  // waited.
  app.advance(1000);
  EXPECT_EQ(text("sect_pk_mc/time_txt"), "0秒后开始战斗");
  EXPECT_TRUE(PiKi::getInstance().isOpen());
  endReplay();
  EXPECT_FALSE(TestApp::shown(at("sect_pk_mc")));
  EXPECT_EQ(said(), "恭喜,挑战成功,获得10点贡献");
}

TEST_F(MenPaiXTTest, ALostSparAndARefusedOne) {
  open(hall(0, 100));
  ASSERT_TRUE(tap("pk_bt"));
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().refuse("SectPk", 1, "今日已切磋"));
  okBox();
  // A refusal leaves the panel open without a countdown, so its close button works again.
  EXPECT_TRUE(TestApp::shown(at("sect_pk_mc")));
  ASSERT_TRUE(tap("sect_pk_mc/close_mc"));
  EXPECT_FALSE(TestApp::shown(at("sect_pk_mc")));
  ASSERT_TRUE(tap("pk_bt"));
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("SectPk", {{"self", {{"point", 105}}}, {"sect_id", 3}, {"pk", fight("20002")}}));
  // Three ticks bring the countdown to the replay.
  app.advance(3000);
  endReplay();
  EXPECT_EQ(said(), "很遗憾,挑战失败,获得5点贡献");
}

// A spar or a donation whose reply does not carry the new contribution keeps the one shown;
// the donation tells no gain it cannot know.
TEST_F(MenPaiXTTest, RepliesWithoutTheContributionKeepIt) {
  // Four ways of carrying no figure: null, an empty object, an empty list, and an empty text as
  // the point. None of them may be read as zero.
  for (const Json& self : {Json(), Json::object(), Json::array(), Json{{"point", ""}}}) {
    SCOPED_TRACE(self.dump());
    open(hall(0, 100));
    ASSERT_TRUE(tap("pk_bt"));
    ASSERT_TRUE(okBox());
    ASSERT_TRUE(app.http().ok("SectPk", {{"self", self}, {"sect_id", 3}, {"pk", fight("10001")}}));
    EXPECT_EQ(text("point_txt"), "100");
    // The stored data is checked besides the drawn text, because later checks of the contribution
    // read from it.
    EXPECT_EQ(rt::jint(h().sectData()["self"], "point"), 100);
    app.advance(3000);
    endReplay();
    EXPECT_EQ(said(), "恭喜,挑战成功,获得10点贡献") << "the spar goes on";
    okBox();
    closeAll();
  }
  open(hall(0, 100));
  ASSERT_TRUE(tap("jx_bt"));
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("SectGive", Json::object()));
  // The gain is the new total minus the one shown. Without a total there is no "贡献+" line at all,
  // not one saying +0.
  EXPECT_EQ(said(), "捐献成功，获得奖励");
  EXPECT_EQ(text("point_txt"), "100");
  EXPECT_EQ(rt::jint(h().sectData()["self"], "point"), 100);
}

TEST_F(MenPaiXTTest, ClosingDuringTheCountdownStopsItAndNoReplayFollows) {
  open(hall(0, 100));
  ASSERT_TRUE(tap("pk_bt"));
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("SectPk", {{"self", {{"point", 110}}}, {"sect_id", 3}, {"pk", fight("10001")}}));
  app.advance(1000);
  ASSERT_TRUE(tap("back_bt"));
  EXPECT_FALSE(h().isOpen());
  EXPECT_FALSE(h().counting());
  // Well past the two seconds that were left, so a countdown still running would have opened the
  // replay.
  app.advance(5000);
  EXPECT_FALSE(PiKi::getInstance().isOpen());
  // Shown again with SectInfo left unanswered: the spar panel must not return from the last visit.
  h().show(*GameGlobals::top);
  app.advance(600);
  EXPECT_FALSE(TestApp::shown(at("sect_pk_mc")));
}

// A win asks for the hall again, closes the seat panel and reloads the user's events once its box
// is closed. A loss does none of these and leaves the seats open.
TEST_F(MenPaiXTTest, DuelOutcomes) {
  struct Case {
    const char* winner;
    const char* said;
    size_t infos;  // SectInfo sent in all
  };
  for (const Case& c : {Case{"10001", "恭喜,晋升成功", 2}, Case{"20002", "很遗憾,挑战失败,晋升失败", 1}}) {
    SCOPED_TRACE(c.winner);
    // The expected counts are per case, so both records start empty.
    app.http().sent.clear();
    driver.appShell.calls.clear();
    open(hall(4, 1500));
    ASSERT_TRUE(tap("si_bt"));
    app.advance(600);
    ASSERT_TRUE(tapSeat(0));
    ASSERT_TRUE(okBox());
    ASSERT_TRUE(app.http().ok("SectPkTitler", {{"pk", fight(c.winner)}}));
    EXPECT_EQ(said(), "");
    endReplay();
    EXPECT_EQ(said(), c.said);
    EXPECT_EQ(app.http().sentCount("SectInfo"), c.infos);
    const bool won = c.infos == 2;
    EXPECT_EQ(TestApp::shown(at("tenMc")), !won);
    // At this point the outcome box is still open; the reload waits for its OK.
    EXPECT_EQ(shellCalls("loadUserEvent"), 0u);
    if (won) {
      ASSERT_TRUE(app.http().ok("SectInfo", hall(5, 0)));
    }
    okBox();
    EXPECT_EQ(shellCalls("loadUserEvent"), won ? 1u : 0u);
    closeAll();
  }
}

// A duel, a spar or a graduation whose reply carries no fight (an empty list, or no field)
// plays no replay and tells no outcome; the hall stays as it was and answers.
TEST_F(MenPaiXTTest, RepliesWithoutAFightPlayNoReplay) {
  for (const Json& none : {Json::array(), Json()}) {
    // Takes the reply by value and adds the pk field for the empty list alone, so that null stands
    // for a reply without the field.
    const auto withFight = [&none](Json reply) {
      if (!none.is_null()) reply["pk"] = none;
      return reply;
    };
    SCOPED_TRACE(none.is_null() ? "no field" : "an empty list");
    {
      SCOPED_TRACE("promotion duel");
      app.http().sent.clear();
      open(hall(0, 100));
      ASSERT_TRUE(tap("pk_title_bt"));
      ASSERT_TRUE(okBox());
      ASSERT_TRUE(app.http().ok("SectPkTitler", withFight(Json::object())));
      EXPECT_FALSE(PiKi::getInstance().isOpen()) << "no fight, no replay";
      // After a failed check above, this puts the replay away so that the later steps are not
      // failed by it too.
      if (PiKi::getInstance().isOpen()) endReplay();
      EXPECT_EQ(said(), "");
      EXPECT_EQ(app.http().sentCount("SectInfo"), 1u);
      closeAll();
    }
    {
      SCOPED_TRACE("spar");
      open(hall(0, 100));
      ASSERT_TRUE(tap("pk_bt"));
      ASSERT_TRUE(okBox());
      ASSERT_TRUE(app.http().ok("SectPk", withFight({{"self", {{"point", 110}}}, {"sect_id", 3}})));
      EXPECT_EQ(text("point_txt"), "110") << "the reply was taken";
      // One second more than a full countdown.
      app.advance(4000);
      EXPECT_FALSE(PiKi::getInstance().isOpen()) << "no fight, no countdown into a replay";
      if (PiKi::getInstance().isOpen()) endReplay();
      if (TiShi::getInstance().isOpen()) okBox();
      // The close button is inert during a countdown, so closing here also shows that none was
      // started.
      ASSERT_TRUE(tap("sect_pk_mc/close_mc"));
      EXPECT_FALSE(TestApp::shown(at("sect_pk_mc"))) << "the spar panel can be closed";
      closeAll();
    }
    {
      SCOPED_TRACE("graduation");
      // Rank 4 is needed, as a lower rank would be refused before any request went out.
      open(hall(4, 1500));
      ASSERT_TRUE(tap("out_sect_bt"));
      ASSERT_TRUE(okBox());
      ASSERT_TRUE(app.http().ok("SectPkMaster", withFight({{"award", Json::array()}})));
      EXPECT_FALSE(PiKi::getInstance().isOpen()) << "no fight, no replay";
      if (PiKi::getInstance().isOpen()) endReplay();
      EXPECT_EQ(said(), "");
      EXPECT_TRUE(h().isOpen());
      if (TiShi::getInstance().isOpen()) okBox();
      closeAll();
    }
  }
}

TEST_F(MenPaiXTTest, GreetingLinesAndDonationDeltas) {
  struct Greet {
    const char* name;
    Json awards;
    const char* said;
    const char* point;
  };
  // The lines follow the order of the awards in the reply. An item has no line of its own and is
  // passed over without a gap, and only sect_point moves the contribution, 100 + 10 = 110.
  const Greet greets[] = {
      {"contribution and coin in the reply's order",
       Json::parse(R"([{"award": "sect_point", "num": 10}, {"award": "coin", "num": 500}])"),
       "请安成功，获得奖励\n贡献+10\n铜钱+500", "110"},
      {"cultivation, inner power, and a kind without a line",
       Json::parse(R"([{"award": "inner", "num": 3}, {"award": "item", "id": 5001, "num": 1}, {"award": "wexp", "num": 20}])"),
       "请安成功，获得奖励\n内力+3\n修为+20", "100"},
      {"nothing", Json::array(), "请安成功，获得奖励", "100"},
  };
  for (const Greet& g : greets) {
    SCOPED_TRACE(g.name);
    driver.appShell.calls.clear();
    open(hall(0, 100));
    ASSERT_TRUE(tap("award_bt"));
    EXPECT_EQ(said(), "每天只能请安一次，确定吗？");
    ASSERT_TRUE(okBox());
    // The reply to a greeting is the list of awards itself, not an object around it.
    ASSERT_TRUE(app.http().ok("SectGreet", g.awards));
    EXPECT_EQ(said(), g.said);
    EXPECT_EQ(text("point_txt"), g.point);
    EXPECT_EQ(shellCalls("loadUserEvent(true)"), 1u);
    okBox();
    closeAll();
  }
  struct Give {
    long long shown, total;
    const char* said;
  };
  // The reply holds the new total, so the gain told is the difference: 120 - 100 = 20, and 100 -
  // 100 is told as +0.
  for (const Give& g : {Give{100, 120, "捐献成功，获得奖励\n贡献+20"}, Give{100, 100, "捐献成功，获得奖励\n贡献+0"}}) {
    open(hall(0, g.shown));
    ASSERT_TRUE(tap("jx_bt"));
    EXPECT_EQ(said(), "每天只能捐献三次,每次捐献5000铜钱,确定要捐献吗？");
    ASSERT_TRUE(okBox());
    ASSERT_TRUE(app.http().ok("SectGive", {{"point", g.total}}));
    EXPECT_EQ(said(), g.said);
    EXPECT_EQ(text("point_txt"), std::to_string(g.total));
    EXPECT_EQ(rt::jint(h().sectData()["self"], "point"), g.total);
    okBox();
    closeAll();
  }
}

// Closing the panel without a choice does not put the question off for good: the next drawing with
// role 0 opens it again.
TEST_F(MenPaiXTTest, TheBeliefOpensAtEveryDrawingUntilOneIsChosen) {
  open(hall(0, 0, 0));
  EXPECT_TRUE(TestApp::shown(at("roleMc")));
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(frame("roleMc/select_bt" + std::to_string(i)), 1);
  ASSERT_TRUE(tap("roleMc/close_mc"));
  closeAll();
  open(hall(0, 0, 0));
  EXPECT_TRUE(TestApp::shown(at("roleMc")));
  ASSERT_TRUE(tap("roleMc/select_bt3"));
  EXPECT_EQ(said(), "一经选择，只有在门派职位晋级后才能更换哦，确定吗？");
  ASSERT_TRUE(okBox());
  EXPECT_EQ(sent("SectRole", "role"), "3");
  ASSERT_TRUE(app.http().ok("SectRole", {{"role", 3}}));
  EXPECT_EQ(said(), "您成功选择了您的信念!");
  EXPECT_FALSE(TestApp::shown(at("roleMc")));
  okBox();
  ASSERT_TRUE(tap("role_bt"));
  app.advance(600);
  // The chosen belief is marked by frame 2 and the others stay on frame 1. It comes from the
  // SectRole reply, as no new SectInfo was given.
  EXPECT_EQ(frame("roleMc/select_bt3"), 2);
  EXPECT_EQ(frame("roleMc/select_bt1"), 1);
}

TEST_F(MenPaiXTTest, TheSectArtCardAndItsStudy) {
  open(hall(0, 0));
  ASSERT_TRUE(tap("study_bt"));
  EXPECT_TRUE(TestApp::shown(at("wuxue")));
  EXPECT_EQ(text("wuxue/wuxue_0/name_txt"), "峨眉剑法");
  // The level 2 is written as a Chinese numeral, and the type 2 picks the frame of type_mc.
  EXPECT_EQ(text("wuxue/wuxue_0/lv_txt"), "二阶");
  EXPECT_EQ(text("wuxue/wuxue_0/intr_txt"), "峨眉绝学。");
  EXPECT_EQ(frame("wuxue/wuxue_0/type_mc"), 2);
  EXPECT_FALSE(TestApp::shown(at("wuxue/wuxue_0/yes_txt")));
  ASSERT_TRUE(tap("wuxue/wuxue_0/study_bt"));
  EXPECT_EQ(sent("SectStudySkill", "skill_id"), "2201");
  ASSERT_TRUE(app.http().ok("SectStudySkill"));
  EXPECT_EQ(said(), "恭喜,已领悟门派武功,提升门派武学请至密室找无名老人");
  EXPECT_FALSE(TestApp::shown(at("wuxue")));
  // The art is added to the player's own arts when the reply comes, without a reload. The card
  // opened again below therefore shows yes_txt in place of the study button.
  EXPECT_TRUE(SignedIn::martialArts("test").isHave(2201, 2));
  okBox();
  ASSERT_TRUE(tap("study_bt"));
  EXPECT_FALSE(TestApp::shown(at("wuxue/wuxue_0/study_bt")));
  EXPECT_TRUE(TestApp::shown(at("wuxue/wuxue_0/yes_txt")));
}

TEST_F(MenPaiXTTest, GraduationNeedsRankFourAndAWinClosesTheHall) {
  open(hall(3, 0));
  ASSERT_TRUE(tap("out_sect_bt"));
  EXPECT_EQ(said(), "L4及以上职位才能挑战出师哦");
  okBox();
  closeAll();
  // Rank 4 with no contribution at all is enough: graduating looks at the rank alone.
  open(hall(4, 0));
  ASSERT_TRUE(tap("out_sect_bt"));
  EXPECT_EQ(said(), "挑战出师后，您将离开当前门派，门派技能予以保留，确定吗？");
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("SectPkMaster", {{"pk", fight("10001")},
                                             {"award", Json::array({{{"award", "coin"}, {"num", 50000}}})}}));
  endReplay();
  EXPECT_EQ(said(), "恭喜,出师成功！您得到了以下奖励\n" + GameGlobals::getAwardStr(Json{{"award", "coin"}, {"num", 50000}}));
  // The hall is already closed while the box with the awards is still open.
  EXPECT_FALSE(h().isOpen());
  // The events are reloaded when the replay ends and a second time when the box is closed. The
  // child's sect_id is not touched here, unlike on leaving by del_bt.
  EXPECT_EQ(shellCalls("loadUserEvent"), 1u);
  EXPECT_EQ(rt::jint(data()["info"]["babysInfo"]["1"], "sect_id"), 2) << "the poll brings the new membership";
  okBox();
  EXPECT_EQ(shellCalls("loadUserEvent"), 2u);
}

TEST_F(MenPaiXTTest, LeavingAsksTwiceWritesNoSectAndReloadsOnce) {
  open(hall(2, 0));
  ASSERT_TRUE(tap("del_bt"));
  EXPECT_EQ(said(), "继续操作您将会退出该门派，确定吗？");
  ASSERT_TRUE(okBox());
  // The first OK leads to a second question and sends nothing; only the second one sends SectOut.
  EXPECT_EQ(said(), "叛逃，您的门派贡献清零\n技能遗忘，返回80%修为\n24小时内无法加入门派\n确认叛逃吗？");
  EXPECT_EQ(app.http().sentCount("SectOut"), 0u);
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("SectOut"));
  EXPECT_EQ(said(), "退出门派成功，你可以选择加入其他门派了");
  // Here the membership is cleared in the local data at once, without waiting for the reload.
  EXPECT_EQ(rt::jint(data()["info"]["babysInfo"]["1"], "sect_id"), 0);
  EXPECT_FALSE(h().isOpen());
  EXPECT_EQ(shellCalls("loadUserInfo"), 1u);
}

TEST_F(MenPaiXTTest, RetirementAndAllSects) {
  open(hall(6, 0));
  ASSERT_TRUE(tap("boss_back_bt"));
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("SectBossBack"));
  EXPECT_EQ(said(), "您已成功隐退,成为太上");
  // Retiring asks for the hall again, and the reply then draws rank 7.
  EXPECT_EQ(app.http().sentCount("SectInfo"), 2u);
  ASSERT_TRUE(app.http().ok("SectInfo", hall(7, 0)));
  okBox();
  ASSERT_TRUE(tap("all_sect"));
  // The list of sects takes the hall's place instead of opening over it.
  EXPECT_FALSE(h().isOpen());
  EXPECT_TRUE(MenPaiXZ::getInstance().isOpen());
}

// The hall keeps its texts after closing. A refused SectInfo draws nothing, so the figures of the
// last good reply are still there.
TEST_F(MenPaiXTTest, ARefusedSectInfoKeepsThePreviousDrawing) {
  open(hall(1, 300));
  closeAll();
  h().show(*GameGlobals::top);
  ASSERT_TRUE(app.http().refuse("SectInfo", 1, "门派繁忙"));
  EXPECT_EQ(text("title_txt"), "门人 [L1]");
  EXPECT_EQ(text("point_txt"), "300");
}

// Only help and the belief button click (the seat rows play their own): the beliefs, the
// panels' closes and every other hall button are silent.
TEST_F(MenPaiXTTest, OnlyHelpAndTheBeliefButtonClick) {
  testing_support::Clicks clicks(app);
  // Role 0 makes the belief panel open by itself, which the first taps need; rank 6 with masters
  // fills the seat list.
  open(hall(6, 0, 0, threeMasters()));
  ASSERT_TRUE(TestApp::shown(at("roleMc")));
  EXPECT_EQ(clicks.tap(kRoot + std::string("roleMc/select_bt3")), 0u);
  // Answering no leaves the belief unchosen and the panel open for its close button.
  ASSERT_TRUE(app.tap("YXTS_MC/mcc/no_bt", GameGlobals::top.get()));
  EXPECT_EQ(clicks.tap(kRoot + std::string("roleMc/close_mc")), 0u);
  EXPECT_EQ(clicks.tap(kRoot + std::string("role_bt")), 1u);
  app.advance(600);
  EXPECT_EQ(clicks.tap(kRoot + std::string("roleMc/close_mc")), 0u);
  EXPECT_EQ(clicks.tap(kRoot + std::string("help_bt")), 1u);
  // Taken away by hand so that the help view does not cover the buttons tapped next.
  DianJiBangZhu::getInstance().view()->removeFromParent();
  // The order matters: the art card has to be opened and closed again before the seat panel is
  // opened over the same hall.
  for (const char* path : {"study_bt", "wuxue/close_mc", "shi_bt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(clicks.tap(kRoot + std::string(path)), 0u);
    app.advance(600);
  }
  // The seat panel closes first, and back_bt comes last because it closes the hall.
  for (const char* path : {"tenMc/close_mc", "back_bt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(clicks.tap(kRoot + std::string(path)), 0u);
  }
  EXPECT_FALSE(h().isOpen());
}

}  // namespace
