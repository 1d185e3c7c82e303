// Feedback, gift codes, invites and phone binding: the address, message, phone and code
// rules, the replies, and the send-code wait that runs on while the dialog is closed.
#include <gtest/gtest.h>

#include "core/ClientScreens.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/GongGaoPai.h"
#include "gdata/LocalData.h"
#include "inventory/HuoDeWuPing.h"
#include "social/LiPingMa.h"
#include "social/MessageBoard.h"
#include "social/YaoQing.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

// Common ground for the dialogs: an empty `info`, 100 coins and a fixed session, whose 10001 and 3
// appear again in the invite code.
class DialogTest : public ScreenTest {
 protected:
  DialogTest() {
    QingLuo::data = std::make_shared<LocalData>();
    store()["info"] = Json::object();
    store()["playerInfo"] = {{"coin", 100}};
    HttpQQ::setSession("tok", "10001", "3");
  }
  Json& store() { return QingLuo::data->data; }
  std::string box() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  // Dismisses the message box if there is one and otherwise does nothing, so it can follow a reply
  // whether or not that reply brings a message.
  void ok() {
    if (TiShi::getInstance().isOpen()) { ASSERT_TRUE(app.tap(tishi("yes_bt"))); }
  }
  rt::TextField* field(const std::string& p) { return dynamic_cast<rt::TextField*>(app.find(p)); }
};

// ---------- feedback ----------

TEST(FeedbackRules, Addresses) {
  struct Case {
    const char* text;
    bool ok;
  };
  for (const Case& c : {Case{"hero@qingluo.cn", true}, Case{"a.b-c_d@mail.qq.com", true}, Case{"x@y.z", true},
                        Case{"hero@qingluo", false}, Case{"he ro@qingluo.cn", false}, Case{"hero@qingluo.cn ", false},
                        Case{"@qingluo.cn", false}, Case{"hero@@qingluo.cn", false}, Case{"hero.@qingluo.cn", false},
                        Case{"hero@qingluo..cn", false}, Case{"", false}, Case{"侠客@qingluo.cn", false},
                        Case{"hero@.cn", false}, Case{"a@b.c@d.e", false}}) {
    EXPECT_EQ(MessageBoard::isEmail(c.text), c.ok) << c.text;
  }
}

TEST_F(DialogTest, FeedbackChecksTheAddressThenCountsCharacters) {
  struct Case {
    const char* email;
    const char* message;
    const char* refusal;  // nullptr: sent
  };
  auto& board = MessageBoard::getInstance();
  // The first case has a valid message, so its refusal can come only from the address. Four
  // Chinese characters are 12 bytes and still too short, while five letters pass, so characters
  // are counted and not bytes.
  for (const Case& c : {Case{"hero@qingluo", "很好玩的游戏", "请输入正确的邮箱"},
                        Case{"hero@qingluo.cn", "四个字啊", "请输入不少于5个字的留言内容"},
                        Case{"hero@qingluo.cn", "abcd", "请输入不少于5个字的留言内容"},
                        Case{"hero@qingluo.cn", "五个字留言", nullptr}, Case{"hero@qingluo.cn", "abcde", nullptr}}) {
    SCOPED_TRACE(c.message);
    board.show(top());
    field("top/MessageBoard/LYB_MC/email_txt")->setText(c.email);
    field("top/MessageBoard/LYB_MC/txt")->setText(c.message);
    ASSERT_TRUE(app.tap("top/MessageBoard/LYB_MC/bt"));
    if (c.refusal) {
      EXPECT_EQ(box(), c.refusal);
      // A refusal happens before anything is sent, and the dialog stays open, so the test has to
      // close it itself.
      EXPECT_EQ(app.http().pending.size(), 0u);
      ok();
      board.close();
      continue;
    }
    auto* req = app.http().find("MessageBoard");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->field("email"), c.email);
    EXPECT_EQ(req->field("data"), c.message);
    ASSERT_TRUE(app.http().ok("MessageBoard"));
    EXPECT_EQ(box(), "留言成功，感谢您的宝贵意见");
    // Success closes the dialog by itself, which is why this branch has no close() before the next
    // round.
    EXPECT_FALSE(board.isOpen());
    ok();
  }
}

TEST_F(DialogTest, ARefusedFeedbackKeepsTheDialogAndItsTexts) {
  auto& board = MessageBoard::getInstance();
  board.show(top());
  EXPECT_DOUBLE_EQ(board.y, -20);
  // The dialog starts 20 above its place and slides down within these 600 ms.
  run(600);
  EXPECT_DOUBLE_EQ(board.y, 0);
  field("top/MessageBoard/LYB_MC/email_txt")->setText("hero@qingluo.cn");
  field("top/MessageBoard/LYB_MC/txt")->setText("一条很长的留言");
  ASSERT_TRUE(app.tap("top/MessageBoard/LYB_MC/bt"));
  ASSERT_TRUE(app.http().refuse("MessageBoard", 1, "稍后再试"));
  ok();
  EXPECT_TRUE(board.isOpen());
  ASSERT_TRUE(app.tap("top/MessageBoard/LYB_MC/close_mc"));
  board.show(top());
  // The message survives the refusal and also a close and reopening, unlike the gift-code input,
  // which is emptied on each open.
  EXPECT_EQ(field("top/MessageBoard/LYB_MC/txt")->text(), "一条很长的留言");
  ASSERT_TRUE(app.tap("top/MessageBoard/LYB_MC/pj_bt"));
  EXPECT_EQ(box(), "好评功能暂未开启");
}

// ---------- gift codes ----------

TEST_F(DialogTest, GiftCodesAreSentAsTypedAndTheAwardIsBooked) {
  auto& gift = LiPingMa::getInstance();
  const std::string input = "top/LiPingMa/LPM_MC/num_txt";
  gift.show(top());
  ASSERT_TRUE(app.tap("top/LiPingMa/LPM_MC/yaoqing_bt"));
  EXPECT_EQ(box(), "请填入正确的礼品码");
  ok();
  field(input)->setText("   ");
  ASSERT_TRUE(app.tap("top/LiPingMa/LPM_MC/yaoqing_bt"));
  auto* req = app.http().find("GiftCode");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("msg"), "   ") << "only emptiness is refused";
  // Emptied when the code is sent, before any reply, so the request must have taken its text
  // first.
  EXPECT_EQ(field(input)->text(), "");
  ASSERT_TRUE(app.http().ok("GiftCode", {{"info", {{"award", "coin"}, {"num", 8888}}}}));
  EXPECT_EQ(HuoDeWuPing::getInstance().text(), "恭喜获得礼品：");
  // 100 coins and an award of 8888 make 8988: the award is added to the balance.
  EXPECT_EQ(store()["playerInfo"]["coin"], 8988);
  // The card is removed by hand, or the onStage() checks below would find this one.
  HuoDeWuPing::getInstance().removeFromParent();

  // Successful replies without a usable award: no `info`, an `info` that is a string, and data
  // that is itself a string. None may bring up the award card.
  for (const Json& data : {Json::object(), Json({{"info", "x"}}), Json("x")}) {
    field(input)->setText("VIP");
    ASSERT_TRUE(app.tap("top/LiPingMa/LPM_MC/yaoqing_bt"));
    ASSERT_TRUE(app.http().ok("GiftCode", data));
    EXPECT_FALSE(HuoDeWuPing::getInstance().onStage()) << data.dump();
  }
  // Left in the input without being sent, so that the empty field after reopening can come only
  // from the opening.
  field(input)->setText("VIP");
  gift.close();
  gift.show(top());
  EXPECT_EQ(field(input)->text(), "") << "each open empties the input";
}

TEST_F(DialogTest, TheNoticeBoardsGiftButtonOpensTheDialog) {
  // The client's screens are registered before the notice board's button is tapped, since this
  // test goes from one screen to another.
  SignedIn::installScreens(&clientScreens());
  GameGlobals::noticeInfo = Json::parse(R"([{"name": "a"}, {"name": "b"}, {"name": "礼包码", "desc": "x"}, {"name": "d"}])");
  GongGaoPai::getInstance().show(top(), 1);
  ASSERT_TRUE(app.tap("top/GongGaoPai/GGP_MC/lbm_bt"));
  EXPECT_TRUE(LiPingMa::getInstance().isOpen());
}

// ---------- invites and phone binding ----------

class InviteTest : public DialogTest {
 protected:
  // The invite notice is taken from the second entry's `desc`. The list is filled before a test
  // first shows the dialog.
  InviteTest() {
    GameGlobals::noticeInfo = Json::parse(R"([{"desc": "公告"}, {"desc": "邀请好友得铜钱"}])");
  }
  YaoQing& invite() { return YaoQing::getInstance(); }
  std::string path(const std::string& p) { return "top/YaoQing/YQJM_MC/" + p; }
  rt::DisplayObject* bind(const std::string& p) { return app.find(path("bind_mc/" + p)); }
  // Replaces both fields; with one argument the code is emptied, so a code typed earlier does not
  // linger.
  void type(const char* phone, const char* code = "") {
    dynamic_cast<rt::TextField*>(bind("phone_txt"))->setText(phone);
    dynamic_cast<rt::TextField*>(bind("code_txt"))->setText(code);
  }
  // Carries a code request through to success and clears any message. It leaves the wait running
  // and the phone number in its field, but no code.
  void sendCode() {
    type("13800001234");
    ASSERT_TRUE(app.tap(path("bind_mc/send_bt")));
    ASSERT_TRUE(app.http().ok("MobileCodeSend"));
    ok();
  }
};

TEST_F(InviteTest, ShowsTheCodeAndTheNoticeReadOnce) {
  invite().show(top());
  EXPECT_DOUBLE_EQ(invite().y, -20);
  run(600);
  EXPECT_DOUBLE_EQ(invite().y, 0);
  // The invite code joins the session's two ids with an "a": 10001 and 3 give "10001a3".
  EXPECT_EQ(field(path("num_txt"))->text(), "10001a3");
  EXPECT_FALSE(invite().noticeShown());
  // The list is emptied after the dialog was shown, yet the notice keeps its text through three
  // openings, so it is not read again.
  GameGlobals::noticeInfo = Json::array();
  for (const char* bt : {"show_bt", "show_bt1", "show_bt2"}) {
    ASSERT_TRUE(app.tap(path(bt)));
    EXPECT_TRUE(invite().noticeShown());
    // Each opening starts the notice at 117 and slides it to 137, so the start position has to be
    // set anew every time.
    EXPECT_DOUBLE_EQ(app.find(path("show_mc"))->y, 117);
    run(600);
    EXPECT_DOUBLE_EQ(app.find(path("show_mc"))->y, 137);
    EXPECT_EQ(field(path("show_mc/show_txt"))->text(), "邀请好友得铜钱");
    ASSERT_TRUE(app.tap(path("show_mc/close")));
    EXPECT_FALSE(invite().noticeShown());
  }
}

TEST_F(InviteTest, FromThePigeonCardTheFirstBackHidesOnlyTheNotice) {
  // The second argument opens the dialog with its notice already showing. While it shows, the back
  // button takes away the notice first, so leaving needs two taps.
  invite().show(top(), true);
  EXPECT_TRUE(invite().noticeShown());
  ASSERT_TRUE(app.tap(path("back")));
  EXPECT_TRUE(invite().isOpen());
  EXPECT_FALSE(invite().noticeShown());
  ASSERT_TRUE(app.tap(path("back")));
  EXPECT_FALSE(invite().isOpen());
}

TEST_F(InviteTest, PhoneAndCodeRules) {
  struct Case {
    const char* phone;
    const char* code;
    const char* sendBox;  // nullptr: MobileCodeSend goes
    const char* bindBox;  // nullptr: MobileBindCheck goes
  };
  invite().show(top());
  // A phone number has 11 digits starting with 1, and a code has six. Sending checks the phone
  // alone, so a bad code still lets it go; binding checks the phone first and then the code.
  for (const Case& c : {Case{"1380000123", "123456", "请输入正确的手机号", "请输入正确的手机号"},
                        Case{"23800001234", "123456", "请输入正确的手机号", "请输入正确的手机号"},
                        Case{"138000012345", "123456", "请输入正确的手机号", "请输入正确的手机号"},
                        Case{"13800001234", "12345", nullptr, "请输入正确的验证码"},
                        Case{"13800001234", "1234567", nullptr, "请输入正确的验证码"},
                        Case{"13800001234", "123456", nullptr, nullptr}}) {
    SCOPED_TRACE(std::string(c.phone) + " " + c.code);
    type(c.phone, c.code);
    ASSERT_TRUE(app.tap(path("bind_mc/send_bt")));
    if (c.sendBox) {
      EXPECT_EQ(box(), c.sendBox);
      EXPECT_EQ(app.http().count("MobileCodeSend"), 0u);
      ok();
    } else {
      auto* req = app.http().find("MobileCodeSend");
      ASSERT_NE(req, nullptr);
      EXPECT_EQ(req->field("mobile"), c.phone);
      // Refused on purpose: a success would hide the send button, and the following cases could
      // not tap it.
      ASSERT_TRUE(app.http().refuse("MobileCodeSend", 1, "发送太频繁"));
      ok();
      EXPECT_TRUE(bind("send_bt")->visible) << "a refused send starts no wait";
    }
    ASSERT_TRUE(app.tap(path("bind_mc/bind_bt")));
    if (c.bindBox) {
      EXPECT_EQ(box(), c.bindBox);
      EXPECT_EQ(app.http().count("MobileBindCheck"), 0u);
      ok();
      continue;
    }
    auto* req = app.http().find("MobileBindCheck");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->field("mobile"), c.phone);
    EXPECT_EQ(req->field("code"), c.code);
    // Cleared when the request leaves, so the request's own `code` field, checked above, must
    // already hold the typed value.
    EXPECT_EQ(field(path("bind_mc/code_txt"))->text(), "") << "emptied at once";
    ASSERT_TRUE(app.http().refuse("MobileBindCheck", 1, "验证码错误"));
    ok();
    EXPECT_FALSE(invite().isBound());
  }
}

// The count starts at 120 when the reply arrives and falls by one a second. It reads 0 after 120
// seconds, but the tick that brings the button back is the one after, at 121.
TEST_F(InviteTest, TheSendButtonComesBack121SecondsAfterTheReply) {
  invite().show(top());
  sendCode();
  EXPECT_EQ(box(), "");
  EXPECT_FALSE(bind("send_bt")->visible);
  EXPECT_TRUE(bind("cd_txt")->visible);
  EXPECT_EQ(field(path("bind_mc/cd_txt"))->text(), "等待:120秒");
  app.advance(1000);
  EXPECT_EQ(field(path("bind_mc/cd_txt"))->text(), "等待:119秒");
  // Closed and opened again during the wait: the form shows its button at once, and
  // the wait goes on.
  ASSERT_TRUE(app.tap(path("back")));
  // 119 minus 60 more seconds leaves 59, although the dialog was closed all that time.
  app.advance(60000);
  invite().show(top());
  // Opening resets what the form shows but not the count, so the button is visible while
  // countdown() still reads 59.
  EXPECT_TRUE(bind("send_bt")->visible);
  EXPECT_FALSE(bind("cd_txt")->visible);
  EXPECT_EQ(invite().countdown(), 59);
  app.advance(59000);
  EXPECT_EQ(invite().countdown(), 0);
  EXPECT_EQ(field(path("bind_mc/cd_txt"))->text(), "等待:0秒");
  // One more tick, finding the count at 0, ends it.
  invite().close();
  invite().show(top());
  // Starts a new wait when the old count has reached 0 but its last tick is still to come. The old
  // wait must not bring the button back early.
  sendCode();
  app.advance(120000);
  EXPECT_FALSE(bind("send_bt")->visible);
  // 120.999 seconds after the reply the button is still hidden; the last millisecond completes the
  // 121st second.
  app.advance(999);
  EXPECT_FALSE(bind("send_bt")->visible);
  app.advance(1);
  EXPECT_TRUE(bind("send_bt")->visible);
  EXPECT_FALSE(bind("cd_txt")->visible);
}

TEST_F(InviteTest, ABindingStopsTheWaitAndShowsTheNumber) {
  invite().show(top());
  sendCode();
  // Both fields are typed again, because sendCode() left the code empty.
  type("13800001234", "654321");
  ASSERT_TRUE(app.tap(path("bind_mc/bind_bt")));
  ASSERT_TRUE(app.http().ok("MobileBindCheck", {{"mobile", "13800001234"}}));
  EXPECT_EQ(box(), "恭喜,绑定成功");
  ok();
  EXPECT_TRUE(invite().isBound());
  EXPECT_EQ(store()["info"]["bind_mobile"], "13800001234");
  EXPECT_EQ(field(path("bind_mc/phone_txt"))->text(), "13800001234");
  const int left = invite().countdown();
  // Five seconds would take five off a running count, so an unchanged number shows that the
  // binding ended it.
  app.advance(5000);
  EXPECT_EQ(invite().countdown(), left) << "the wait stopped";
  invite().close();
  invite().show(top());
  // The new number was written to `info`, and the dialog is still bound after being closed and
  // opened again.
  EXPECT_TRUE(invite().isBound());
}

TEST_F(InviteTest, ABindingReplyWithoutANumberBindsNothing) {
  invite().show(top());
  type("13800001234", "654321");
  ASSERT_TRUE(app.tap(path("bind_mc/bind_bt")));
  // The bound number is taken from the reply and not from the input. Success without a `mobile`
  // therefore leaves the form unbound and writes no key to the store, though a valid number was
  // typed.
  ASSERT_TRUE(app.http().ok("MobileBindCheck", Json::object()));
  ok();
  EXPECT_FALSE(invite().isBound());
  EXPECT_FALSE(store()["info"].contains("bind_mobile"));
}

}  // namespace
