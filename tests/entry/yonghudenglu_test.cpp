// The account login form: the server choice, the login checks and the sign-in it
// sends, the visitor, and the password reset with its SMS code countdown.
#include <gtest/gtest.h>

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "entry/XuanFu.h"
#include "entry/YongHuDengLu.h"
#include "gevent/GameEvent.h"
#include "gdata/LocalData.h"
#include "Item/ServerFuBox.h"
#include "Item/ServerFuItem.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

class LoginFormTest : public ScreenTest {
 protected:
  LoginFormTest() {
    QingLuo::data = std::make_shared<LocalData>();
    GameGlobals::qvUser = {"dev42"};
    for (const char* s : {"sound_dj1", "sound_dj2"}) app.audio().lengths[s] = 100;
  }
  YongHuDengLu& open(const char* servers = R"([{"id": 1, "name": "青萝山", "area": 1}, {"id": 2, "name": "落霞谷", "area": 1}])") {
    GameGlobals::serverList = Json::parse(servers);
    YongHuDengLu& form = YongHuDengLu::getInstance();
    form.show(*GameGlobals::middle);
    return form;
  }
  std::string path(const std::string& p) { return "middle/YongHuDengLu/YHDL_MC/" + p; }
  rt::TextField* field(const std::string& p) { return dynamic_cast<rt::TextField*>(app.find(path(p))); }
  bool tap(const std::string& p) { return app.tap(path(p)); }
  void type(const std::string& p, const std::string& text) {
    field(p)->setText("");
    field(p)->typeText(text);
  }
  std::string box() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  void okBox() { ASSERT_TRUE(app.tap(tishi("yes_bt"))); }
  void toReset() {
    ASSERT_TRUE(tap("user_login_mc/get_pass"));
    run(600);
  }
  // A code sent to a good number, its box closed: the countdown runs.
  void sendCode() {
    toReset();
    type("changPassword_mc/phone_txt", "13800138000");
    ASSERT_TRUE(tap("changPassword_mc/send_bt"));
    ASSERT_TRUE(app.http().ok("MobileCodeSend"));
    okBox();
  }
  void pickServer(size_t row) {
    ASSERT_TRUE(tap("user_login_mc/select_w_bt"));
    ASSERT_TRUE(app.tapObject(XuanFu::getInstance().fuBox(0)->row(row)));
  }
};

TEST_F(LoginFormTest, OpeningEmptiesTheNameAndPasswordAndPausesThePoll) {
  GameGlobals::isString = true;
  YongHuDengLu& form = open();
  type("user_login_mc/user_txt", "zhangsan");
  type("user_login_mc/pass_txt", "secret1");
  form.close();
  EXPECT_FALSE(form.isOpen());
  form.show(*GameGlobals::middle);
  EXPECT_EQ(field("user_login_mc/user_txt")->text(), "");
  EXPECT_EQ(field("user_login_mc/pass_txt")->text(), "");
  EXPECT_FALSE(GameGlobals::isString);
  EXPECT_FALSE(TestApp::shown(app.find(path("server_mc"))));
  EXPECT_FALSE(TestApp::shown(app.find(path("reg_mc"))));
  EXPECT_DOUBLE_EQ(app.find(path("changPassword_mc"))->x, -640);
}

TEST_F(LoginFormTest, SecretFieldsAreMasked) {
  open();
  for (const char* p : {"user_login_mc/pass_txt", "changPassword_mc/code_txt", "changPassword_mc/pass_txt1",
                        "changPassword_mc/pass_txt2"}) {
    EXPECT_TRUE(field(p)->displayAsPassword) << p;
    field(p)->typeText("abc123");
    EXPECT_EQ(field(p)->displayText().find("abc"), std::string::npos) << p;
  }
  EXPECT_FALSE(field("user_login_mc/user_txt")->displayAsPassword);
}

struct LoginCase {
  const char* user;
  const char* pass;
  const char* refusal;  // nullptr: the sign-in goes out
};

TEST_F(LoginFormTest, LoginChecksInOrder) {
  open();
  type("user_login_mc/user_txt", "zhangsan");
  ASSERT_TRUE(tap("user_login_mc/yes_bt"));
  EXPECT_EQ(box(), "请选择服务器");
  EXPECT_FALSE(app.find(path("user_login_mc/server_list"))->visible);
  okBox();
  pickServer(1);
  EXPECT_EQ(field("user_login_mc/server_txt")->text(), "落霞谷");
  EXPECT_FALSE(TestApp::shown(app.find(path("server_mc"))));

  const LoginCase cases[] = {
      {"", "", "请输入用户名"},           {"zhang", "123456", "用户名长度不能少于6位"},
      {"张三李四王五", "", "请输入密码"}, {"zhangsan", "12345", "密码长度不能少于6位"},
      {"zhangsan", "123456", nullptr},  {"张三李四王五", "密码密码密码", nullptr},
  };
  size_t sent = 0;
  for (auto& c : cases) {
    type("user_login_mc/user_txt", c.user);
    type("user_login_mc/pass_txt", c.pass);
    ASSERT_TRUE(tap("user_login_mc/yes_bt"));
    if (c.refusal) {
      EXPECT_EQ(box(), c.refusal) << c.user << "/" << c.pass;
      okBox();
      continue;
    }
    ASSERT_EQ(app.http().sentCount("UserLogin"), ++sent) << c.user;
    auto* req = app.http().find("UserLogin");
    EXPECT_EQ(req->field("uuid"), "dev42");
    EXPECT_EQ(req->field("user"), c.user);
    EXPECT_EQ(req->field("pass"), c.pass);
    EXPECT_EQ(req->field("sid"), "2");
    EXPECT_FALSE(req->hasField("token"));
    EXPECT_EQ(field("user_login_mc/pass_txt")->text(), "") << "the password leaves the field once sent";
    ASSERT_TRUE(app.http().refuse("UserLogin", 1, "err_pass"));
    EXPECT_EQ(box(), "用户名或密码错误");
    okBox();
  }
}

TEST_F(LoginFormTest, ASingleServerIsChosenFromTheStart) {
  open(R"([{"id": 1, "name": "青萝山", "area": 1}])");
  EXPECT_EQ(YongHuDengLu::getInstance().serverId(), 1);
  EXPECT_EQ(field("user_login_mc/server_txt")->text(), "青萝山");
  type("user_login_mc/user_txt", "zhangsan");
  type("user_login_mc/pass_txt", "123456");
  ASSERT_TRUE(tap("user_login_mc/yes_bt"));
  EXPECT_EQ(app.http().count("UserLogin"), 1u);
}

TEST_F(LoginFormTest, APickerClosedWithoutAChoiceKeepsTheServer) {
  open();
  ASSERT_TRUE(tap("user_login_mc/select_w_bt"));
  EXPECT_TRUE(TestApp::shown(app.find(path("server_mc"))));
  EXPECT_EQ(XuanFu::getInstance().parent()->name, "mcc");
  ASSERT_TRUE(tap("server_mc/close_mc"));
  EXPECT_FALSE(TestApp::shown(app.find(path("server_mc"))));
  EXPECT_EQ(YongHuDengLu::getInstance().serverId(), 0);
  // The chooser no longer speaks to the form.
  XuanFu::getInstance().dispatchEvent(GameEvent(GameEvent::CLICK_THIS, 2));
  EXPECT_EQ(YongHuDengLu::getInstance().serverId(), 0);
}

TEST_F(LoginFormTest, ASignInOpensTheSessionAndClosesTheForm) {
  open();
  pickServer(0);
  type("user_login_mc/user_txt", "zhangsan");
  type("user_login_mc/pass_txt", "123456");
  ASSERT_TRUE(tap("user_login_mc/yes_bt"));
  ASSERT_TRUE(app.http().ok("UserLogin", {{"token", "tok-u"}, {"uid", "55"}, {"sid", "1"}}));
  EXPECT_EQ(HttpQQ::tokenID, "tok-u");
  EXPECT_EQ(HttpQQ::usid, "55_1");
  EXPECT_EQ(HttpQQ::serverName, "青萝山");
  EXPECT_FALSE(YongHuDengLu::getInstance().isOpen());
  EXPECT_TRUE(GameGlobals::isString);
  EXPECT_EQ(rt::jstr(app.store().records[LocalData::kName], "pass"), "") << "nothing of it in the store";
}

TEST_F(LoginFormTest, TheVisitorClosesTheFormAndThePollResumesWithASession) {
  open();
  ASSERT_TRUE(tap("user_login_mc/visi_bt"));
  EXPECT_FALSE(YongHuDengLu::getInstance().isOpen());
  EXPECT_FALSE(GameGlobals::isString) << "no session: nothing to poll";
  HttpQQ::setSession("tok", "1", "1");
  open();
  ASSERT_TRUE(tap("user_login_mc/visi_bt"));
  EXPECT_TRUE(GameGlobals::isString);
}

TEST_F(LoginFormTest, ForgotPasswordSlidesTheResetPanelInAndBackSlidesItOut) {
  open();
  toReset();
  EXPECT_DOUBLE_EQ(app.find(path("changPassword_mc"))->x, 0);
  EXPECT_DOUBLE_EQ(app.find(path("user_login_mc"))->x, -640);
  ASSERT_TRUE(tap("changPassword_mc/back_bt"));
  run(600);
  EXPECT_DOUBLE_EQ(app.find(path("changPassword_mc"))->x, -640);
  EXPECT_DOUBLE_EQ(app.find(path("user_login_mc"))->x, 0);
}

TEST_F(LoginFormTest, TheCodeGoesOnlyToAMobileNumber) {
  open();
  toReset();
  for (const char* bad : {"", "1380013800", "23800138000", "138001380001", "１３８００１３８０００"}) {
    type("changPassword_mc/phone_txt", bad);
    field("changPassword_mc/phone_txt")->setText(bad);
    ASSERT_TRUE(tap("changPassword_mc/send_bt"));
    EXPECT_EQ(box(), "请输入正确的手机号") << bad;
    okBox();
  }
  EXPECT_EQ(app.http().sentCount("MobileCodeSend"), 0u);
}

TEST_F(LoginFormTest, ASentCodeHoldsTheSendButtonFor121Seconds) {
  YongHuDengLu& form = open();
  toReset();
  type("changPassword_mc/phone_txt", "13800138000");
  ASSERT_TRUE(tap("changPassword_mc/send_bt"));
  auto* req = app.http().find("MobileCodeSend");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("mobile"), "13800138000");
  EXPECT_EQ(req->field("scene"), "2");
  ASSERT_TRUE(app.http().ok("MobileCodeSend"));
  EXPECT_EQ(box(), "验证码发送成功");
  okBox();
  auto* cd = field("changPassword_mc/cd_txt");
  EXPECT_TRUE(TestApp::shown(cd));
  EXPECT_EQ(cd->text(), "等待:120秒");
  EXPECT_FALSE(app.find(path("changPassword_mc/send_bt"))->visible);
  run(1000);
  EXPECT_EQ(cd->text(), "等待:119秒");
  run(119000);
  EXPECT_EQ(form.countdown(), 0);
  EXPECT_EQ(cd->text(), "等待:0秒");
  EXPECT_FALSE(app.find(path("changPassword_mc/send_bt"))->visible);
  run(1000);
  EXPECT_FALSE(cd->visible);
  EXPECT_TRUE(app.find(path("changPassword_mc/send_bt"))->visible);
  ASSERT_TRUE(tap("changPassword_mc/send_bt"));
  EXPECT_EQ(app.http().sentCount("MobileCodeSend"), 2u);
}

TEST_F(LoginFormTest, ARefusedSendStartsNoCountdown) {
  open();
  toReset();
  type("changPassword_mc/phone_txt", "13800138000");
  ASSERT_TRUE(tap("changPassword_mc/send_bt"));
  ASSERT_TRUE(app.http().refuse("MobileCodeSend", 1, "该手机号未绑定"));
  okBox();
  EXPECT_FALSE(field("changPassword_mc/cd_txt")->visible);
  EXPECT_TRUE(app.find(path("changPassword_mc/send_bt"))->visible);
}

struct ResetCase {
  const char* phone;
  const char* code;
  const char* pass1;
  const char* pass2;
  const char* refusal;
};

TEST_F(LoginFormTest, ResetChecksInOrderThenResets) {
  open();
  toReset();
  const ResetCase cases[] = {
      {"2380013800", "", "", "", "请输入正确的手机号"},
      {"13800138000", "12345", "", "", "请输入正确的验证码"},
      {"13800138000", "1234567", "", "", "请输入正确的验证码"},
      {"13800138000", "123456", "", "", "请输入密码"},
      {"13800138000", "123456", "abcde", "", "密码的长度不能少于6位"},
      {"13800138000", "123456", "abcdef", "", "确认密码不能为空"},
      {"13800138000", "123456", "abcdef", "abcdeg", "二次输入密码需一致"},
  };
  for (auto& c : cases) {
    for (auto [p, v] : {std::pair{"phone_txt", c.phone}, {"code_txt", c.code}, {"pass_txt1", c.pass1}, {"pass_txt2", c.pass2}})
      field(std::string("changPassword_mc/") + p)->setText(v);
    ASSERT_TRUE(tap("changPassword_mc/bind_bt"));
    EXPECT_EQ(box(), c.refusal) << c.phone << " " << c.code << " " << c.pass1 << " " << c.pass2;
    okBox();
  }
  EXPECT_EQ(app.http().sentCount("MobileResetPwd"), 0u);

  type("changPassword_mc/phone_txt", "13800138000");
  ASSERT_TRUE(tap("changPassword_mc/send_bt"));
  ASSERT_TRUE(app.http().ok("MobileCodeSend"));
  okBox();
  type("changPassword_mc/code_txt", "654321");
  type("changPassword_mc/pass_txt1", "newpass");
  type("changPassword_mc/pass_txt2", "newpass");
  ASSERT_TRUE(tap("changPassword_mc/bind_bt"));
  auto* req = app.http().find("MobileResetPwd");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("mobile"), "13800138000");
  EXPECT_EQ(req->field("code"), "654321");
  EXPECT_EQ(req->field("pwd"), "newpass");
  ASSERT_TRUE(app.http().ok("MobileResetPwd"));
  EXPECT_EQ(box(), "修改密码成功");
  okBox();
  run(600);
  EXPECT_DOUBLE_EQ(app.find(path("user_login_mc"))->x, 0);
  for (const char* p : {"phone_txt", "code_txt", "pass_txt1", "pass_txt2"})
    EXPECT_EQ(field(std::string("changPassword_mc/") + p)->text(), "") << p;
  EXPECT_FALSE(field("changPassword_mc/cd_txt")->visible);
  EXPECT_TRUE(app.find(path("changPassword_mc/send_bt"))->visible);
  run(130000);
  EXPECT_EQ(YongHuDengLu::getInstance().countdown(), 120) << "the countdown stopped with the reset";
  const Json& stored = app.store().records[LocalData::kName];
  EXPECT_EQ(stored.dump().find("654321"), std::string::npos);
  EXPECT_EQ(stored.dump().find("newpass"), std::string::npos);
}

TEST_F(LoginFormTest, ClosingStopsTheCountdownAndTheButtons) {
  YongHuDengLu& form = open();
  sendCode();
  form.close();
  run(5000);
  EXPECT_EQ(form.countdown(), 120);
  form.close();  // closing a closed form changes nothing
  EXPECT_FALSE(form.isOpen());
}

// The form shown again goes on with the countdown a close cut, and gives the send
// button back when it is over.
TEST_F(LoginFormTest, ACountdownCutByACloseGoesOnWhenTheFormIsShownAgain) {
  YongHuDengLu& form = open();
  sendCode();
  run(5000);
  form.close();
  form.show(*GameGlobals::middle);
  run(1000);
  EXPECT_EQ(form.countdown(), 114);
  run(130000);
  EXPECT_FALSE(field("changPassword_mc/cd_txt")->visible);
  EXPECT_TRUE(app.find(path("changPassword_mc/send_bt"))->visible) << "the send button never came back";
  ASSERT_TRUE(tap("changPassword_mc/send_bt"));
  EXPECT_EQ(app.http().sentCount("MobileCodeSend"), 2u);
}

}  // namespace
