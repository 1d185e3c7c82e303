// The one way to the store and the app shell: each fails loudly, naming its caller, when
// what it reaches is missing; the main object is the shell from start-up until it goes;
// a fresh runtime starts with neither.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "entry/SheZhi.h"
#include "gdata/LocalData.h"
#include "qingluo_fixture.h"
#include "support/RecordingAppShell.h"
#include "support/Screens.h"

namespace {

using testing_support::RecordingAppShell;
using testing_support::TestApp;

// The error's text, or "" when nothing was thrown.
template <class F>
std::string failure(F fn) {
  try {
    fn();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}

TEST(SignedInTest, WithoutStoreOrShellEachAccessorNamesItsCaller) {
  TestApp app;
  ASSERT_EQ(QingLuo::data, nullptr);
  EXPECT_FALSE(SignedIn::hasStore());
  EXPECT_EQ(failure([] { SignedIn::store("CangKu::changeItem"); }), "CangKu::changeItem: no signed-in store");
  EXPECT_EQ(failure([] { SignedIn::shell("HuoDeWuPing::book").setCoin(); }), "HuoDeWuPing::book: no app shell");
  // A read needs neither: it is empty, and reading a section makes nothing.
  EXPECT_TRUE(SignedIn::record().is_null());
  EXPECT_TRUE(rt::jget(SignedIn::record(), "playerInfo").is_null());
}

TEST(SignedInTest, ReadingASectionDoesNotMakeIt) {
  TestApp app;
  QingLuo::data = std::make_shared<LocalData>();
  QingLuo::data->data = rt::Json::object();
  EXPECT_TRUE(rt::jget(SignedIn::record(), "playerInfo").is_null());
  EXPECT_FALSE(QingLuo::data->data.contains("playerInfo"));
  EXPECT_EQ(&SignedIn::store("test"), QingLuo::data.get());
}

TEST(SignedInTest, AFreshRuntimeStartsWithoutAShell) {
  auto first = std::make_unique<TestApp>();
  RecordingAppShell shell;
  EXPECT_EQ(SignedIn::installedShell(), &shell);
  first.reset();
  TestApp second;
  EXPECT_EQ(SignedIn::installedShell(), nullptr);
}

TEST(SignedInTest, ADoubleGoneIsNoLongerReached) {
  TestApp app;
  {
    RecordingAppShell shell;
    SignedIn::shell("test").goOut();
    EXPECT_EQ(shell.calls, std::vector<std::string>{"goOut"});
  }
  EXPECT_EQ(SignedIn::installedShell(), nullptr);
}

// A screen's call to the shell fails loudly when there is none; with the double it is
// recorded as the shell would receive it.
class ShellFromAScreenTest : public testing_support::ScreenTest {};

TEST_F(ShellFromAScreenTest, SignOutAsksTheShellForTheAccountScreen) {
  SheZhi::getInstance().show(top());
  run(600);
  ASSERT_TRUE(app.tap("SheZhi/SZCD_MC/bt6", &top()));
  run(600);
  ASSERT_TRUE(app.tap("YXTS_MC/mcc/yes_bt", &top()));
  EXPECT_EQ(appShell.calls, std::vector<std::string>{"showXM"});
  EXPECT_FALSE(SheZhi::getInstance().isOpen());
}

class MainShellTest : public qingluo_test::QingLuoTest {};

TEST_F(MainShellTest, TheMainObjectIsTheShellUntilItGoes) {
  RecordingAppShell before;  // a double installed earlier gives way to the main object
  main = QingLuo::create();
  EXPECT_EQ(SignedIn::installedShell(), main.get());
  main->nowDate = 1.5e12;
  EXPECT_DOUBLE_EQ(SignedIn::shell("test").serverNow(), 1.5e12);
  main.reset();
  EXPECT_EQ(SignedIn::installedShell(), nullptr);
  EXPECT_EQ(failure([] { SignedIn::shell("SheZhi::logOut").showXM(); }), "SheZhi::logOut: no app shell");
}

}  // namespace
