// The purse: the one rule by which every screen books coin and premium currency, whom a
// booking tells, and that without a store there is no purse.
#include "gdata/Purse.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "support/Harness.h"
#include "support/RecordingAppShell.h"

namespace {

using rt::Json;
using Currency = Purse::Currency;

// Each test starts with a new store. The app and the recording shell are members, so they exist
// before the constructor's body installs the store.
class PurseTest : public ::testing::Test {
 protected:
  PurseTest() { QingLuo::data = std::make_shared<LocalData>(); }
  Json& store() { return QingLuo::data->data; }
  // Looked up afresh on every use. The text names the caller and would head the error if there
  // were no store.
  Purse& purse() { return SignedIn::purse("PurseTest"); }

  testing_support::TestApp app;
  testing_support::RecordingAppShell shell;
};

// A null balance means that the reply gave none, and then the change is added: 500 - 800 stops at
// 0. A readable balance wins over the change, so -100 with a balance of 380 gives 380. "12345.7"
// is read and cut to 12345, while "many", an empty text, a list or 1e308 leave only the change to
// apply.
TEST_F(PurseTest, ABalanceThatReadsAsANumberIsTakenElseTheChangeIsAddedNeverBelowZero) {
  struct Case {
    const char* what;
    long long before, change;
    Json balance;
    long long after;
  } cases[] = {
      {"a change", 500, 60, Json(), 560},
      {"a spending", 500, -200, Json(), 300},
      {"a spending beyond what is held", 500, -800, Json(), 0},
      {"the reply's balance, whatever the change", 500, -100, 380, 380},
      {"a balance written out", 500, 0, "12345.7", 12345},
      {"a balance below zero", 500, 0, -5, 0},
      {"a balance that is no number keeps the change", 500, 40, "many", 540},
      {"a number beyond the phone's range is no balance", 500, 0, 1e308, 500},
      {"an empty text is no balance", 500, 0, "", 500},
      {"a list is no balance", 500, 0, Json::array({1}), 500},
      {"a balance of zero", 500, 0, 0, 0},
  };
  // The same table runs for both currencies, which live in different sections: coin in playerInfo,
  // yb_num in info.
  for (Currency currency : {Currency::Coin, Currency::Premium}) {
    const char* section = currency == Currency::Coin ? "playerInfo" : "info";
    const char* key = currency == Currency::Coin ? "coin" : "yb_num";
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(key) + ": " + c.what);
      store()[section][key] = c.before;
      purse().book(currency, c.change, c.balance);
      EXPECT_EQ(store()[section][key], c.after);
      EXPECT_EQ(currency == Currency::Coin ? purse().coin() : purse().premium(), c.after);
    }
  }
}

// What decides is whether the count changed, not whether book was called: 100 + 5 tells both sides
// once, and a reply that repeats 105 tells nobody.
TEST_F(PurseTest, AChangedCountTellsTheHudAndTheScreensAnUnchangedOneNobody) {
  int signals = 0;
  purse().addEventListener(Purse::CHANGE, [&](rt::Event&) { ++signals; });
  store()["playerInfo"] = {{"coin", 100}};
  purse().book(Currency::Coin, 5);
  EXPECT_EQ(shell.count("setCoin"), 1u);
  EXPECT_EQ(signals, 1);
  purse().book(Currency::Coin, 0, 105);  // the balance it already holds
  purse().book(Currency::Coin, 0);       // nothing at all
  purse().book(Currency::Coin, 0, Json());
  EXPECT_EQ(shell.count("setCoin"), 1u);
  EXPECT_EQ(signals, 1);
  // Nothing booked writes nothing: a store without the count keeps without it.
  store()["info"] = Json::object();
  purse().book(Currency::Premium, 0, "x");
  EXPECT_FALSE(store()["info"].contains("yb_num"));
  // A snapshot's counts are told whatever they are.
  purse().snapshotTaken();
  EXPECT_EQ(shell.count("setCoin"), 2u);
  EXPECT_EQ(signals, 2);
}

// A missing section is created. An empty list, which is how an empty map can arrive, is turned
// into an object before the key is set.
TEST_F(PurseTest, ABookingMakesTheSectionsItNeeds) {
  store().erase("playerInfo");
  store()["info"] = Json::array();  // the server's empty map
  purse().book(Currency::Coin, 30);
  purse().book(Currency::Premium, 0, 7);
  EXPECT_EQ(store()["playerInfo"], Json({{"coin", 30}}));
  EXPECT_EQ(store()["info"], Json({{"yb_num", 7}}));
}

TEST_F(PurseTest, WithoutAStoreThereIsNoPurse) {
  QingLuo::data.reset();
  try {
    SignedIn::purse("Screen::buy");
    // Reached only if the call above returned instead of throwing.
    FAIL() << "no store, yet a purse";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(std::string(e.what()), "Screen::buy: no signed-in store");
  }
}

}  // namespace
