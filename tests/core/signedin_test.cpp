// The one way to the store, the models, the app shell and the screen directory: each fails
// loudly, naming its caller, when what it reaches is missing; the main object is the shell
// from start-up until it goes and installs the client's directory; a fresh runtime starts
// with none of them (a test's with the recording directory).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/ClientScreens.h"
#include "core/QingLuo.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "entry/SheZhi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/MartialArts.h"
#include "gdata/Purse.h"
#include "qingluo_fixture.h"
#include "support/RecordingAppShell.h"
#include "support/RecordingScreens.h"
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
  EXPECT_EQ(failure([] { SignedIn::bag("ShiJi::Buy"); }), "ShiJi::Buy: no signed-in store");
  EXPECT_EQ(failure([] { SignedIn::martialArts("BaiShi::study"); }), "BaiShi::study: no signed-in store");
  EXPECT_EQ(failure([] { SignedIn::purse("ShangCheng::buy"); }), "ShangCheng::buy: no signed-in store");
  SignedIn::installScreens(nullptr);  // the recording one every test starts with, taken away
  EXPECT_EQ(failure([] { SignedIn::screens("CangKu::clickBuy").open(ScreenId::Market); }),
            "CangKu::clickBuy: no screen directory");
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
  SignedIn::installScreens(&clientScreens());
  EXPECT_EQ(SignedIn::installedShell(), &shell);
  first.reset();
  EXPECT_EQ(SignedIn::installedScreens(), nullptr) << "the runtime's end takes the directory too";
  testing_support::recordedScreens().calls.push_back("left over");
  TestApp second;
  EXPECT_EQ(SignedIn::installedShell(), nullptr);
  EXPECT_EQ(SignedIn::installedScreens(), &testing_support::recordedScreens()) << "a test's own, emptied";
  EXPECT_TRUE(testing_support::recordedScreens().calls.empty());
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
  EXPECT_EQ(SignedIn::installedScreens(), &clientScreens());
  main->nowDate = 1.5e12;
  EXPECT_DOUBLE_EQ(SignedIn::shell("test").serverNow(), 1.5e12);
  main.reset();
  EXPECT_EQ(SignedIn::installedShell(), nullptr);
  EXPECT_EQ(failure([] { SignedIn::shell("SheZhi::logOut").showXM(); }), "SheZhi::logOut: no app shell");
}

}  // namespace
