// The account screen: making it, choosing a server and signing in, parent and child,
// the name and the role's creation; and, on a main object, where its two endings and
// a stored account without a role lead.
#include <gtest/gtest.h>

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "core/qingluo_fixture.h"
#include "entry/XuanFu.h"
#include "entry/YinDao.h"
#include "entry/ZhuCheZhangHao.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "Item/ServerFuBox.h"
#include "Item/ServerFuItem.h"
#include "platform/Utf8.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

// The tests pick servers by row position, not by id: row 0 is id 1, row 1 is id 2, and row 2
// carries id 0 for the case of a server that cannot be chosen.
const char* kServers = R"([{"id": 1, "name": "青萝山", "area": 1}, {"id": 2, "name": "落霞谷", "area": 1},
                           {"id": 0, "name": "无名", "area": 1}])";

class AccountScreenTest : public ScreenTest {
 protected:
  // These globals are filled before any screen exists, because the screen is created and started
  // from them in open(). A test that needs other labels or a stored parent changes them between
  // this constructor and its own open() call.
  AccountScreenTest() {
    QingLuo::data = std::make_shared<LocalData>();
    GameGlobals::serverList = Json::parse(kServers);
    GameGlobals::qvUser = {"dev42", "desktop", "17"};
    GameGlobals::speak_label = Json::array({"乐观，开朗"});
    for (const char* s : {"sound_dj1", "sound_xr"}) app.audio().lengths[s] = 100;
  }
  // Listeners go on after setStart() and addChild(), so `events` holds what the player's actions
  // cause and nothing sent while the screen was being set up. Clearing the list lets a test call
  // open() more than once.
  ZhuCheZhangHao& open() {
    screen = ZhuCheZhangHao::create();
    screen->setStart();
    GameGlobals::middle->addChild(screen);
    events.clear();
    for (const char* type : {GameEvent::JOIN_GAME, GameEvent::OVER_CREAT})
      screen->addEventListener(type, [this](rt::Event& e) { events.push_back(e.type); });
    return *screen;
  }
  std::string path(const std::string& child) { return "middle/ZhuCheZhangHao/CJYXJS_MC/" + child; }
  rt::DisplayObject* part(const std::string& child) { return app.find(path(child)); }
  template <class T>
  T* as(const std::string& child) { return dynamic_cast<T*>(part(child)); }
  bool tap(const std::string& child) { return app.tap(path(child)); }
  // Takes the row index in the first server box, so tapServer(1) means the server with id 2. The
  // tap alone sends nothing; it opens a confirmation that tapBox() has to answer.
  bool tapServer(size_t i) { return app.tapObject(XuanFu::getInstance().fuBox(0)->row(i)); }
  // A closed box reads as an empty string, so one comparison checks both that a box is open and
  // what it says.
  std::string boxText() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  // The assertion sits in a void helper, so a failed tap marks the test as failed and leaves this
  // helper, but the calling test runs on.
  void tapBox(const char* bt) { ASSERT_TRUE(app.tap(tishi(bt))); }
  // Reads the saved record rather than QingLuo::data, so the checks on it prove that a value was
  // written out and not merely changed in memory.
  Json& stored() { return app.store().records[LocalData::kName]; }
  double panelX(const char* panel) { return part(panel)->x; }

  // Server 2 chosen and its sign-in answered with `state`.
  void signIn(int state) {
    // The row and the "sid" in the reply belong together: row 1 is server 2. With state 0 the
    // closing run(1100) lets the slide finish, so callers find the parent-and-child panel at x 0.
    ASSERT_TRUE(tapServer(1));
    tapBox("yes_bt");
    ASSERT_TRUE(app.http().ok("UserLogin2", {{"token", "tok-1"}, {"uid", "9001"}, {"sid", "2"}, {"state", state}}));
    run(1100);
  }
  // On to the name panel with a boy.
  void toNames() {
    // Confirms with the button while the boy's figure is still running, which the screen accepts;
    // waiting for the figure's last frame is not needed. The parent stays at the default of 1.
    signIn(0);
    ASSERT_TRUE(tap("xb_mc/xb1"));
    ASSERT_TRUE(tap("xb_mc/yes_bt"));
    run(1100);
  }
  // Both fields are emptied first because the name field already holds a random name and typed
  // text would be added to it. typeText() obeys maxChars, which is why the length test goes
  // through here.
  void typeName(const std::string& name, const std::string& code = "") {
    as<rt::TextField>("xm_mc/txt")->setText("");
    as<rt::TextField>("xm_mc/txt")->typeText(name);
    as<rt::TextField>("xm_mc/yq_txt")->setText("");
    as<rt::TextField>("xm_mc/yq_txt")->typeText(code);
  }

  // The test's own reference keeps the screen alive after removeFromParent(). It must be reset as
  // well when a test needs the screen to be really gone.
  std::shared_ptr<ZhuCheZhangHao> screen;
  std::vector<std::string> events;
};

TEST_F(AccountScreenTest, MakingItSetsTheFatherTheFiguresAndTheNameLimit) {
  // Starts from the mother so that the change back to 1 can be seen; with 1 stored beforehand the
  // check below would prove nothing.
  QingLuo::data->data["mySex"] = 2;
  open();
  EXPECT_EQ(rt::jint(stored(), "mySex"), 1) << "saved at once";
  EXPECT_DOUBLE_EQ(part("xb_mc/chen_1")->alpha, 1);
  EXPECT_DOUBLE_EQ(part("xb_mc/chen_2")->alpha, 0);
  EXPECT_EQ(as<rt::MovieClip>("xb_mc/nan")->currentFrame(), 1);
  EXPECT_EQ(as<rt::MovieClip>("xb_mc/nv")->currentFrame(), 1);
  EXPECT_EQ(as<rt::TextField>("xm_mc/txt")->maxChars, 12);
  // Panel positions tell the step: 0 is on show, 640 waits to the right and -640 has been passed
  // on the left. Going forward moves panels left, going back moves them right.
  EXPECT_DOUBLE_EQ(panelX("server_mc"), 0);
  EXPECT_DOUBLE_EQ(panelX("xb_mc"), 640);
  EXPECT_DOUBLE_EQ(panelX("xm_mc"), 640);
  EXPECT_EQ(XuanFu::getInstance().parent()->name, "mmc");
}

TEST_F(AccountScreenTest, InviteRewardText) {
  // The amount may come as a number or as a numeric string. Zero, a negative amount, words and
  // null all leave the text empty instead of promising a reward of nothing.
  const std::pair<Json, const char*> cases[] = {
      {"5000", "可获得5000铜钱"}, {3, "可获得3铜钱"}, {"0", ""}, {"-5", ""}, {"很多", ""}, {nullptr, ""}};
  for (auto& [value, text] : cases) {
    GameGlobals::config["base"] = Json::array({{{"key", "invite_coin_num"}, {"value", value}}});
    open();
    EXPECT_EQ(as<rt::TextField>("xm_mc/yq_award_txt")->text(), text) << value.dump();
    // The old screen has to leave before the next round, since path() finds parts by name and two
    // screens would share the same names.
    screen->removeFromParent();
  }
}

TEST_F(AccountScreenTest, TraitLabelIsOneStretchOfARandomLabelAndRerolls) {
  GameGlobals::speak_label = Json::array({"乐观，开朗", "勤奋，刻苦，坚毅"});
  // The first draw picks a label, the second a stretch between its commas. 0.9 of two labels gives
  // index 1 and 0.99 of three stretches gives index 2, "坚毅"; after the re-roll 0.1 and 0.1 give
  // index 0 twice, "乐观". The modulo keeps further draws inside the list.
  std::vector<double> draws = {0.9, 0.99, 0.1, 0.1};
  size_t next = 0;
  app.rt().setRandomSource([&] { return draws[next++ % draws.size()]; });
  open();
  EXPECT_EQ(screen->traitLabel(), "坚毅");
  ASSERT_TRUE(tap("xb_mc/rn_bt"));  // the panel is off-screen; its controls still take taps
  EXPECT_EQ(screen->traitLabel(), "乐观");
}

TEST_F(AccountScreenTest, NoLabelsLeaveTheTraitEmpty) {
  // With an empty list there is nothing to draw from, so the screen must open without indexing
  // into it.
  GameGlobals::speak_label = Json::array();
  open();
  EXPECT_EQ(screen->traitLabel(), "");
}

TEST_F(AccountScreenTest, AServerWithARoleSignsInAndJoins) {
  open();
  ASSERT_TRUE(tapServer(1));
  EXPECT_EQ(boxText(), "您选择的服务器是落霞谷，确定吗？");
  // Choosing a row must not sign in by itself; the request waits for the yes button.
  EXPECT_EQ(app.http().count("UserLogin2"), 0u);
  tapBox("yes_bt");
  auto* login = app.http().find("UserLogin2");
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->field("user"), "dev42");
  EXPECT_EQ(login->field("sid"), "2");
  // The token is issued by the reply to this very request, so the request cannot carry one yet.
  EXPECT_FALSE(login->hasField("token"));
  ASSERT_TRUE(app.http().ok("UserLogin2", {{"token", "tok-1"}, {"uid", "9001"}, {"sid", "2"}, {"state", 1}}));
  EXPECT_EQ(events, (std::vector<std::string>{GameEvent::JOIN_GAME}));
  EXPECT_EQ(HttpQQ::tokenID, "tok-1");
  // The user's server id is uid and sid joined by an underscore: "9001" and "2" become "9001_2".
  EXPECT_EQ(HttpQQ::usid, "9001_2");
  EXPECT_EQ(HttpQQ::serverName, "落霞谷");
  EXPECT_EQ(rt::jstr(stored(), "user"), "dev42");
  EXPECT_EQ(rt::jstr(stored(), "sid"), "2");
  // Time passes before the check so that a slide started by mistake would have moved the panel by
  // then.
  run(1100);
  EXPECT_DOUBLE_EQ(panelX("xb_mc"), 640) << "the parent-and-child panel never shows";
}

TEST_F(AccountScreenTest, AServerWithoutARoleClearsTheOldGameAndSlidesToParentAndChild) {
  // The two sprites play the part of an earlier game's scene and display. Both layers must be
  // emptied of them while the account screen, which sits in the middle layer too, stays.
  auto scene = std::make_shared<rt::Sprite>();
  auto hud = std::make_shared<rt::Sprite>();
  GameGlobals::bottom->addChild(scene);
  GameGlobals::middle->addChild(hud);
  open();
  signIn(0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(GameGlobals::bottom->numChildren(), 0);
  ASSERT_EQ(GameGlobals::middle->numChildren(), 1);
  EXPECT_EQ(GameGlobals::middle->getChildAt(0), screen.get());
  EXPECT_DOUBLE_EQ(panelX("server_mc"), -640);
  EXPECT_DOUBLE_EQ(panelX("xb_mc"), 0);
  EXPECT_EQ(rt::jstr(stored(), "sid"), "2") << "the account is stored before its role exists";
}

TEST_F(AccountScreenTest, ASignInReplyWithoutItsStateCountsAsNoRole) {
  open();
  ASSERT_TRUE(tapServer(0));
  tapBox("yes_bt");
  // A missing state is read as "no role" here, on the account screen. A stored account signing in
  // through the main object treats the same gap the other way and enters the game, as
  // StoredRoleTest checks.
  ASSERT_TRUE(app.http().ok("UserLogin2", {{"token", "t"}, {"uid", "1"}, {"sid", "1"}}));
  run(1100);
  EXPECT_TRUE(events.empty());
  EXPECT_DOUBLE_EQ(panelX("xb_mc"), 0);
}

TEST_F(AccountScreenTest, CancelRefusalAndServerZeroStayOnTheServerPanel) {
  open();
  ASSERT_TRUE(tapServer(0));
  tapBox("no_bt");
  EXPECT_EQ(app.http().sentCount("UserLogin2"), 0u);

  // The confirmation still opens for id 0. Its yes button then brings up the refusal in place of a
  // request, so a second tapBox() is needed to close that one.
  ASSERT_TRUE(tapServer(2));  // a row without a usable id
  tapBox("yes_bt");
  EXPECT_EQ(boxText(), "请选择您隐居的地点哦!");
  EXPECT_EQ(app.http().sentCount("UserLogin2"), 0u);
  tapBox("yes_bt");

  ASSERT_TRUE(tapServer(1));
  tapBox("yes_bt");
  // The server's own words reach the player, and the failed sign-in leaves the panel where it was
  // with its rows still working.
  ASSERT_TRUE(app.http().refuse("UserLogin2", 1, "该服暂未开通"));
  EXPECT_EQ(boxText(), "该服暂未开通");
  tapBox("yes_bt");
  run(1100);
  EXPECT_DOUBLE_EQ(panelX("server_mc"), 0);
  EXPECT_TRUE(events.empty());
  // The player may choose again.
  ASSERT_TRUE(tapServer(0));
  tapBox("yes_bt");
  // count() takes in requests still waiting for an answer, so the refused one is gone and the new
  // one makes 1. sentCount() keeps adding up over the whole test.
  EXPECT_EQ(app.http().count("UserLogin2"), 1u);
}

// The chosen parent is shown by alpha alone, 1 for the marked one and 0 for the other, and each
// tap is written to the store at once without waiting for a confirm.
TEST_F(AccountScreenTest, ParentMarksSwitchAndSave) {
  open();
  signIn(0);
  ASSERT_TRUE(tap("xb_mc/chen_2"));
  EXPECT_DOUBLE_EQ(part("xb_mc/chen_1")->alpha, 0);
  EXPECT_DOUBLE_EQ(part("xb_mc/chen_2")->alpha, 1);
  EXPECT_EQ(rt::jint(stored(), "mySex"), 2);
  ASSERT_TRUE(tap("xb_mc/chen_1"));
  EXPECT_DOUBLE_EQ(part("xb_mc/chen_1")->alpha, 1);
  EXPECT_EQ(rt::jint(stored(), "mySex"), 1);
}

TEST_F(AccountScreenTest, ChildFiguresPickHoldAndMoveOn) {
  open();
  signIn(0);
  auto* nan = as<rt::MovieClip>("xb_mc/nan");
  auto* nv = as<rt::MovieClip>("xb_mc/nv");

  // The first tap on a figure selects the child and starts its clip, which is already on frame 2
  // when the tap returns.
  ASSERT_TRUE(tap("xb_mc/xb1"));
  EXPECT_EQ(screen->sex(), 1);
  EXPECT_TRUE(nan->isPlaying());
  EXPECT_EQ(nan->currentFrame(), 2);
  app.frame();
  app.frame();
  // Two frames have gone by, so a restart caused by the next tap would show up as a lower frame
  // number.
  const int during = nan->currentFrame();
  ASSERT_TRUE(tap("xb_mc/xb1"));  // while it runs: nothing more
  EXPECT_GE(nan->currentFrame(), during);
  EXPECT_DOUBLE_EQ(panelX("xm_mc"), 640);

  ASSERT_TRUE(tap("xb_mc/xb2"));  // the girl instead: the boy goes back to frame 1
  EXPECT_EQ(nan->currentFrame(), 1);
  EXPECT_EQ(screen->sex(), 2);
  run(2000);
  // The clip stops on its last frame, 40, and stays there. From then on a tap on the same figure
  // counts as a confirm and moves to the name panel.
  EXPECT_EQ(nv->currentFrame(), 40);
  EXPECT_FALSE(nv->isPlaying());
  ASSERT_TRUE(tap("xb_mc/xb2"));  // held: on to the name panel
  run(1100);
  EXPECT_DOUBLE_EQ(panelX("xb_mc"), -640);
  EXPECT_DOUBLE_EQ(panelX("xm_mc"), 0);
}

TEST_F(AccountScreenTest, ConfirmNeedsAChildAndBackReturnsToTheServers) {
  open();
  signIn(0);
  // No figure has been tapped yet, so there is no sex to send on and the confirm must hold the
  // player here.
  ASSERT_TRUE(tap("xb_mc/yes_bt"));
  EXPECT_EQ(boxText(), "请先选择娃的性别哦！");
  tapBox("yes_bt");
  EXPECT_DOUBLE_EQ(panelX("xm_mc"), 640);

  ASSERT_TRUE(tap("xb_mc/back_bt"));
  run(1100);
  EXPECT_DOUBLE_EQ(panelX("server_mc"), 0);
  EXPECT_DOUBLE_EQ(panelX("xb_mc"), 640);
}

// The marks, the confirms and the name draw click; the child figures have their own
// sound; the back buttons, the trait re-roll and a server tap play nothing.
TEST_F(AccountScreenTest, EachControlPlaysItsOwnSoundOrNone) {
  struct Case {
    const char* control;  // under the screen, or "server" for the chooser's first row
    const char* sound;    // nullptr: silent
  };
  // All cases share one screen and run in this order. After the back button the panels have moved,
  // which does not matter because controls on a panel out of view still take taps.
  const Case cases[] = {
      {"xb_mc/chen_2", "sound_dj1"}, {"xb_mc/xb1", "sound_xr"},   {"xb_mc/rn_bt", nullptr},
      {"xb_mc/back_bt", nullptr},    {"xm_mc/rn_bt", "sound_dj1"}, {"xm_mc/back_bt", nullptr},
      {"server", nullptr},
  };
  open();
  signIn(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // The log is emptied before each tap so that sounds from the sign-in or from the case before
    // are not counted.
    app.audio().log.clear();
    ASSERT_TRUE(std::string(c.control) == "server" ? tapServer(0) : tap(c.control));
    std::vector<std::string> plays;
    for (const std::string& l : app.audio().log)
      if (l.rfind("play ", 0) == 0) plays.push_back(l.substr(5, l.find('@') - 5));
    EXPECT_EQ(plays, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    // The server tap leaves its confirmation open; answering no closes it without sending a second
    // sign-in.
    if (TiShi::getInstance().isOpen()) tapBox("no_bt");
  }
}

TEST_F(AccountScreenTest, TheNamePanelGetsANewRandomNameEachTimeItIsReached) {
  // A fixed seed makes the drawn names the same on every run, so the comparisons below cannot fail
  // by chance.
  app.rt().seedRandom(7);
  open();
  toNames();
  auto* txt = as<rt::TextField>("xm_mc/txt");
  EXPECT_GE(rt::utf8::length(txt->text()), 2u);
  // A known text replaces the random name, so that any later change to the field can be told apart
  // from it.
  txt->setText("我的名字");
  ASSERT_TRUE(tap("xm_mc/back_bt"));
  run(1100);
  EXPECT_DOUBLE_EQ(panelX("xb_mc"), 0);
  EXPECT_DOUBLE_EQ(panelX("xm_mc"), 640);
  // No figure is tapped again: the child chosen before going back is still selected, and the
  // confirm goes through at once.
  ASSERT_TRUE(tap("xb_mc/yes_bt"));
  run(1100);
  EXPECT_NE(txt->text(), "我的名字");
  txt->setText("我的名字");
  ASSERT_TRUE(tap("xm_mc/rn_bt"));
  EXPECT_NE(txt->text(), "我的名字");
  EXPECT_GE(rt::utf8::length(txt->text()), 2u);
}

struct NameCase {
  const char* name;
  const char* code;
  const char* refusal;  // nullptr: UserCreate goes out
};

TEST_F(AccountScreenTest, ConfirmChecksTheNameThenTheInviteCode) {
  // Lengths are counted in characters, not bytes: "萧" is three bytes in UTF-8 yet too short, and
  // "一二三四" is twelve bytes yet refused as a code. An empty code is allowed, otherwise it needs
  // five characters or more. "a" with a good code shows that the name is checked first.
  const NameCase cases[] = {
      {"", "", "昵称不能少于2个汉字"},      {"萧", "", "昵称不能少于2个汉字"},
      {"a", "12345", "昵称不能少于2个汉字"}, {"萧青", "", nullptr},
      {"ab", "", nullptr},                  {"萧青", "1", "邀请码错误"},
      {"萧青", "1234", "邀请码错误"},       {"萧青", "一二三四", "邀请码错误"},
      {"萧青", "12345", nullptr},           {"萧青", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", nullptr},
      {"一二三四五六七八九十壹贰", "", nullptr},
  };
  open();
  toNames();
  // Total of requests expected so far. It grows in the accepted cases and must stand still in the
  // refused ones.
  size_t sent = 0;
  for (auto& c : cases) {
    typeName(c.name, c.code);
    ASSERT_TRUE(tap("xm_mc/qd"));
    if (c.refusal) {
      EXPECT_EQ(boxText(), c.refusal) << c.name << " / " << c.code;
      tapBox("yes_bt");
      EXPECT_EQ(app.http().sentCount("UserCreate"), sent) << c.name << " / " << c.code;
    } else {
      EXPECT_EQ(app.http().sentCount("UserCreate"), ++sent) << c.name << " / " << c.code;
      auto* req = app.http().find("UserCreate");
      ASSERT_NE(req, nullptr);
      EXPECT_EQ(req->field("name"), c.name);
      EXPECT_EQ(req->field("yqid"), c.code);
      // The server turns each accepted case down so that the screen stays open and its confirm
      // button can be used for the next one.
      ASSERT_TRUE(app.http().refuse("UserCreate", 1, "名字已被占用"));
      tapBox("yes_bt");
    }
  }
}

TEST_F(AccountScreenTest, TypingStopsAtTwelveCharacters) {
  open();
  toNames();
  // Fourteen characters are typed and the last two are dropped; the limit counts a Chinese
  // character as one.
  typeName("一二三四五六七八九十壹贰叁肆");
  EXPECT_EQ(as<rt::TextField>("xm_mc/txt")->text(), "一二三四五六七八九十壹贰");
}

TEST_F(AccountScreenTest, CreationSavesTheChildAndEndsTheScreen) {
  open();
  signIn(0);
  ASSERT_TRUE(tap("xb_mc/chen_2"));
  ASSERT_TRUE(tap("xb_mc/xb2"));
  ASSERT_TRUE(tap("xb_mc/yes_bt"));
  run(1100);
  // The name holds characters that separate fields in a form body. It must arrive whole and must
  // not add or replace a "sid".
  typeName("萧&sid=9");
  ASSERT_TRUE(tap("xm_mc/qd"));
  auto* req = app.http().find("UserCreate");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("sex"), "2");
  EXPECT_EQ(req->field("psex"), "2");
  EXPECT_EQ(req->field("name"), "萧&sid=9") << "one field, whatever it holds";
  EXPECT_EQ(req->field("yqid"), "");
  EXPECT_EQ(req->field("token"), "tok-1");
  ASSERT_TRUE(app.http().ok("UserCreate", {{"uid", "9001"}}));
  EXPECT_EQ(events, (std::vector<std::string>{GameEvent::OVER_CREAT}));
  EXPECT_EQ(rt::jstr(stored(), "nickname"), "萧&sid=9");
  EXPECT_EQ(rt::jint(stored(), "sex"), 2);

  // The screen no longer reacts.
  ASSERT_TRUE(tap("xm_mc/qd"));
  // The taps still land, as the assertions around them require, but the finished screen answers
  // with neither a request nor a box.
  EXPECT_EQ(app.http().sentCount("UserCreate"), 1u);
  ASSERT_TRUE(tapServer(0));
  EXPECT_FALSE(TiShi::getInstance().isOpen());
}

TEST_F(AccountScreenTest, AReplyAfterTheScreenIsGoneDoesNothing) {
  open();
  toNames();
  typeName("萧青");
  ASSERT_TRUE(tap("xm_mc/qd"));
  // Both references go while the request is still waiting, so the reply arrives with no screen to
  // act on. The empty nickname shows that the creation was not booked.
  screen->removeFromParent();
  screen.reset();
  EXPECT_TRUE(app.http().ok("UserCreate", {{"uid", "9001"}}));
  EXPECT_EQ(rt::jstr(stored(), "nickname"), "");
}

// ----- on a main object -----

class AccountRoadTest : public qingluo_test::QingLuoTest {
 protected:
  void SetUp() override { GameGlobals::serverList = Json::parse(kServers); }
  std::string xb() { return "CJYXJS_MC/xb_mc"; }
  // Searches below the screen held by the main object, so it is meant for the time between the
  // sign-in reply and the end of the creation.
  rt::DisplayObject* screenPart(const std::string& p) { return rt::findByPath(main->fristXM.get(), p); }
};

TEST_F(AccountRoadTest, AStoredAccountWhoseServerHasNoRoleFinishesMakingTheChild) {
  storeAccount({{"sid", "2"}});
  toSdkSignIn();
  sdkSignedIn();
  ASSERT_TRUE(http().ok("UserLogin2", {{"token", "tok-9"}, {"uid", "10001"}, {"sid", "2"}, {"state", 0}}));
  ASSERT_NE(main->fristXM, nullptr);
  EXPECT_EQ(main->fristXM->parent(), GameGlobals::middle.get());
  EXPECT_EQ(sent("UserInfo"), 0u);
  EXPECT_EQ(HttpQQ::tokenID, "tok-9");
  EXPECT_TRUE(main->isFrist);
  // The server is already known from the stored account, so the screen opens straight on the
  // parent-and-child panel with no slide to wait for, and carries server 2 along.
  EXPECT_DOUBLE_EQ(screenPart(xb())->x, 0);
  EXPECT_EQ(main->fristXM->serverId(), 2);

  ASSERT_TRUE(app.tapObject(screenPart(xb() + "/xb1")));
  ASSERT_TRUE(app.tapObject(screenPart(xb() + "/yes_bt")));
  app.advance(1100);
  ASSERT_TRUE(app.tapObject(screenPart("CJYXJS_MC/xm_mc/qd")));
  ASSERT_TRUE(http().ok("UserCreate", {{"uid", "10001"}}));
  EXPECT_EQ(main->fristXM, nullptr);
  ASSERT_NE(main->yinDao, nullptr) << "no intro clip: the story starts at once";
  // The checks in the loop run only for a matching call, so without this flag the test would pass
  // when no report was made.
  bool reported = false;
  for (auto& c : sdk().calls)
    if (c.arg(0) == "upUserExtraData" && c.arg(6) == "2") {
      reported = true;
      EXPECT_EQ(c.arg(1), "10001");
      EXPECT_EQ(c.arg(2), "1");
      EXPECT_EQ(c.arg(4), "2");
      EXPECT_EQ(c.arg(5), "落霞谷");
    }
  EXPECT_TRUE(reported) << "the role report of a creation";
}

// Takes the sign-in reply as its parameter and shares the server list and helpers of
// AccountRoadTest.
class StoredRoleTest : public AccountRoadTest, public ::testing::WithParamInterface<Json> {};

// Only a reply that says so sends a stored account back to making the child.
TEST_P(StoredRoleTest, EntersTheGame) {
  storeAccount();
  toSdkSignIn();
  sdkSignedIn();
  ASSERT_TRUE(http().ok("UserLogin2", GetParam()));
  EXPECT_EQ(main->fristXM, nullptr);
  EXPECT_EQ(http().count("UserInfo"), 1u);
}

// State 1, no state at all and an unexpected "2" given as a string must all lead into the game; it
// is state 0 that opens the account screen in the test above.
INSTANTIATE_TEST_SUITE_P(Replies, StoredRoleTest,
                         ::testing::Values(Json{{"token", "t"}, {"uid", "1"}, {"sid", "1"}, {"state", 1}},
                                           Json{{"token", "t"}, {"uid", "1"}, {"sid", "1"}},
                                           Json{{"token", "t"}, {"uid", "1"}, {"sid", "1"}, {"state", "2"}}));

TEST_F(AccountRoadTest, ARoleLessServerFromARunningGameKeepsOnlyTheScreen) {
  enterGame();
  // Makes sure that the running game has filled the layers; otherwise finding them emptied later
  // would prove nothing.
  ASSERT_GT(GameGlobals::middle->numChildren() + GameGlobals::bottom->numChildren(), 1);
  GameGlobals::top->removeChildren();  // whatever the snapshot opened there, closed
  main->showXM();
  ASSERT_TRUE(app.tapObject(XuanFu::getInstance().fuBox(0)->row(0)));
  ASSERT_TRUE(app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()));
  ASSERT_TRUE(http().ok("UserLogin2", {{"token", "t2"}, {"uid", "10001"}, {"sid", "1"}, {"state", 0}}));
  // Checked right after the reply without advancing time: the game's layers are cleared at once,
  // not when the slide ends.
  EXPECT_EQ(GameGlobals::bottom->numChildren(), 0);
  ASSERT_EQ(GameGlobals::middle->numChildren(), 1);
  EXPECT_EQ(GameGlobals::middle->getChildAt(0), main->fristXM.get());
  EXPECT_TRUE(main->isFrist);
}

}  // namespace
