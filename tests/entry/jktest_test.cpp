// The developer console: only in test builds; choosing a command lays out its
// parameter rows; sending posts the typed fields; replies pile up with secrets blanked.
#include <gtest/gtest.h>

#include "Item/ClickBox.h"
#include "core/HttpQQ.h"
#include "entry/JKTEST.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

// Drives the developer console through its own buttons and checks the rows it lays out, the
// requests it posts and the output it keeps. The constructor raises the test-build flag and sets a
// session whose token, tok-c, must turn up in posted requests. A test opens the console with open,
// picks a command with choose, which unfolds the list and taps a row, and then sends. Rows of the
// command list count from 0, while the parameter rows select_cs1 to select_cs4 count from 1. The
// console is one shared instance, so a second open shows what survives closing.
class ConsoleTest : public ScreenTest {
 protected:
  ConsoleTest() {
    GameGlobals::isTest = true;
    HttpQQ::setSession("tok-c", "1", "1");
  }
  JKTEST& open() {
    JKTEST& c = JKTEST::getInstance();
    EXPECT_TRUE(c.show(*GameGlobals::top));
    return c;
  }
  std::string path(const std::string& p) { return "top/JKTEST/YXCS_MC/" + p; }
  rt::TextField* text(const std::string& p) { return dynamic_cast<rt::TextField*>(app.find(path(p))); }
  bool tap(const std::string& p) { return app.tap(path(p)); }
  void choose(size_t row) {
    ASSERT_TRUE(tap("select_jk"));
    ASSERT_TRUE(app.tapObject(JKTEST::getInstance().list().row(row)));
  }
  bool rowShown(int i) { return TestApp::shown(app.find(path("select_cs" + std::to_string(i)))); }
};

TEST_F(ConsoleTest, OutsideTestBuildsItNeverOpens) {
  // Undoes the constructor's setting before the first show. The refusal must come as a false
  // result with nothing added to the top layer.
  GameGlobals::isTest = false;
  EXPECT_FALSE(JKTEST::getInstance().show(*GameGlobals::top));
  EXPECT_EQ(GameGlobals::top->numChildren(), 0);
}

TEST_F(ConsoleTest, OpensWithEmptyFieldsAndTheListHidden) {
  JKTEST& c = open();
  EXPECT_FALSE(TestApp::shown(app.find(path("mcc"))));
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(rowShown(i));
  EXPECT_EQ(text("select_jk/txt")->text(), "");
  EXPECT_FALSE(c.showsData());
  EXPECT_TRUE(c.showsEvent());
  EXPECT_FALSE(TestApp::shown(app.find(path("chen_1"))));
  EXPECT_TRUE(TestApp::shown(app.find(path("chen_2"))));
  // The list holds its five commands even while its panel is folded away.
  EXPECT_EQ(c.list().shownCount(), 5u);
  // Sending with no command chosen must do nothing, since there is no request name to post.
  ASSERT_TRUE(tap("send_bt"));
  EXPECT_TRUE(app.http().sent.empty()) << "nothing chosen yet";
}

TEST_F(ConsoleTest, ChoosingACommandLaysOutItsParameters) {
  open();
  choose(2);  // UserLogin
  EXPECT_FALSE(TestApp::shown(app.find(path("mcc"))));
  EXPECT_EQ(text("select_jk/txt")->text(), "UserLogin");
  EXPECT_EQ(text("select_jk/show_txt")->text(), "用户登录");
  const char* names[] = {"uuid", "user", "pass", "sid"};
  const char* notes[] = {"生成id", "用户名", "密码", "区号"};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(rowShown(i));
    EXPECT_EQ(text("select_cs" + std::to_string(i) + "/name_txt")->text(), names[i - 1]);
    EXPECT_EQ(text("select_cs" + std::to_string(i) + "/show_txt")->text(), notes[i - 1]);
  }
  // Going from four parameters to one must also hide rows 2 to 4, or those of UserLogin would stay
  // on screen.
  choose(3);  // UserInfo: one row with an empty name
  EXPECT_TRUE(rowShown(1));
  for (int i = 2; i <= 4; ++i) EXPECT_FALSE(rowShown(i));
  EXPECT_EQ(text("select_cs1/name_txt")->text(), "");
  EXPECT_EQ(text("select_cs1/show_txt")->text(), "可输入参数");

  ASSERT_TRUE(tap("clear_jk_bt"));
  EXPECT_FALSE(rowShown(1));
  EXPECT_EQ(text("select_jk/txt")->text(), "");
}

TEST_F(ConsoleTest, SendingPostsOnlyTheTypedFields) {
  open();
  choose(2);
  // Rows 2 and 4 are user and sid. The two left empty must be missing from the form altogether,
  // not posted as empty texts.
  text("select_cs2/input_txt")->typeText("tester");
  text("select_cs4/input_txt")->typeText("3");
  ASSERT_TRUE(tap("send_bt"));
  auto* req = app.http().find("UserLogin");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->req.method, "POST");
  EXPECT_EQ(req->field("user"), "tester");
  EXPECT_EQ(req->field("sid"), "3");
  EXPECT_FALSE(req->hasField("uuid"));
  EXPECT_FALSE(req->hasField("pass"));
  EXPECT_EQ(req->field("token"), "tok-c");
  ASSERT_TRUE(app.http().ok("UserLogin", {{"token", "tok-c"}}));

  choose(3);
  ASSERT_TRUE(tap("send_bt"));
  auto* info = app.http().find("UserInfo");
  ASSERT_NE(info, nullptr);
  // The command's single row has no name and nothing was typed, so it must not add a field.
  EXPECT_EQ(info->req.form.size(), 2u) << "token and version only";
}

TEST_F(ConsoleTest, RepliesPileUpNewestLastWithSecretsBlanked) {
  JKTEST& c = open();
  choose(3);
  ASSERT_TRUE(tap("send_bt"));
  ASSERT_TRUE(app.http().ok("UserInfo", {{"token", "tok-secret"}, {"user", {{"pass", "pw1"}, {"name", "萧"}}},
                                          {"list", Json::array({{{"pwd", "pw2"}}})}}));
  ASSERT_TRUE(tap("send_bt"));
  ASSERT_TRUE(app.http().ok("UserInfo", {{"n", 2}}));
  const std::string out = c.output();
  // Blanking reaches into nested objects and arrays: the keys token, pass and pwd stay, with empty
  // values, and name is kept. Each reply ends with a newline, the last one too.
  EXPECT_EQ(out, R"({"token":"","user":{"pass":"","name":"萧"},"list":[{"pwd":""}]})" "\n" R"({"n":2})" "\n");
  for (const char* secret : {"tok-secret", "pw1", "pw2"}) EXPECT_EQ(text("data_txt")->text().find(secret), std::string::npos);
  // The box shows the end of a long output.
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(tap("send_bt"));
    ASSERT_TRUE(app.http().ok("UserInfo", {{"n", 100 + i}}));
  }
  EXPECT_NE(text("data_txt")->text().find(R"({"n":139})"), std::string::npos);
  // Clearing has to empty both the kept output and the field that shows it.
  ASSERT_TRUE(tap("clear_data_bt"));
  EXPECT_EQ(c.output(), "");
  EXPECT_EQ(text("data_txt")->text(), "");
}

TEST_F(ConsoleTest, SwitchesFlipTheirMarksAndEachShowResetsTheCommand) {
  JKTEST& c = open();
  ASSERT_TRUE(tap("isData_bt"));
  ASSERT_TRUE(tap("isEvent_bt"));
  EXPECT_TRUE(c.showsData());
  EXPECT_FALSE(c.showsEvent());
  EXPECT_TRUE(TestApp::shown(app.find(path("chen_1"))));
  EXPECT_FALSE(TestApp::shown(app.find(path("chen_2"))));
  choose(2);
  ASSERT_TRUE(tap("close_mc"));
  EXPECT_FALSE(c.isOpen());
  // Reopening the same instance keeps the two switches but drops the chosen command and its
  // parameter rows.
  open();
  EXPECT_TRUE(c.showsData()) << "the switches are kept";
  EXPECT_EQ(text("select_jk/txt")->text(), "");
  EXPECT_FALSE(rowShown(1));
}

}  // namespace
