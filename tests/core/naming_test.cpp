// The naming dialog and the random names.
#include <gtest/gtest.h>

#include <set>

#include "core/TiShi.h"
#include "core/XiuGaiMingZi.h"
#include "gevent/GameEvent.h"
#include "platform/Utf8.h"
#include "support/Screens.h"
#include "utils/NameRandom.h"

using namespace testing_support;

namespace {

TEST(NameRandomLists, HaveTheirSizesAndForms) {
  const auto& sur = NameRandom::oneName();
  ASSERT_EQ(sur.size(), 154u);
  EXPECT_EQ(std::set<std::string>(sur.begin(), sur.end()).size(), 154u);
  // The order of the list matters: 134 surnames of one character, then 20 of two. Length is
  // counted in characters, not bytes.
  for (size_t i = 0; i < sur.size(); ++i) EXPECT_EQ(rt::utf8::length(sur[i]), i < 134 ? 1u : 2u) << sur[i];
  for (auto* list : {&NameRandom::girlName(), &NameRandom::boyName()}) {
    // A set drops duplicates, so equal sizes mean that no character is listed twice.
    EXPECT_EQ(std::set<std::string>(list->begin(), list->end()).size(), list->size());
    for (auto& c : *list) EXPECT_EQ(rt::utf8::length(c), 1u);
  }
  EXPECT_EQ(NameRandom::girlName().size(), 150u);
  EXPECT_EQ(NameRandom::boyName().size(), 151u);
}

class NameRandomTest : public HarnessTest {};

TEST_F(NameRandomTest, DrawsSurnameThenCountThenCharacters) {
  // surname 0 (赵), count: two, first character 0, second the last one.
  std::vector<double> draws = {0.0, 0.7, 0.0, 0.9999};
  size_t k = 0;
  // The source reads draws and k by reference, so a new list takes effect at once. k has to go
  // back to 0 with it, or the next draw reads past the end.
  app.rt().setRandomSource([&] { return draws[k++]; });
  std::string name = NameRandom::getName(2);
  EXPECT_EQ(k, 4u);
  EXPECT_EQ(name, "赵" + NameRandom::girlName().front() + NameRandom::girlName().back());
  draws = {0.9999, 0.1, 0.5};
  k = 0;
  // 0.9999 × 154 falls on index 153, the last surname; 0.1 gives a count of one, so a single
  // character draw follows: 0.5 × 151 = 75.5, index 75.
  EXPECT_EQ(NameRandom::getName(1), "百里" + NameRandom::boyName()[75]);
  EXPECT_EQ(k, 3u);
  // 1.0 × 154 would be index 154, one past the end, so the index has to be held at 153.
  draws = {1.0};  // a source at its upper edge still names the last surname
  k = 0;
  EXPECT_EQ(NameRandom::getXing(), "百里");
}

TEST_F(NameRandomTest, ManyDrawsUseEveryCharacter) {
  for (int sex : {1, 2}) {
    SCOPED_TRACE(sex);
    const auto& chars = sex == 2 ? NameRandom::girlName() : NameRandom::boyName();
    std::set<std::string> seen;
    // With about 150 characters in a list, 6000 names give each some 40 chances to come last, so
    // one that never turns up points to an index that cannot be reached.
    for (int i = 0; i < 6000; ++i) {
      auto cps = rt::utf8::decode(NameRandom::getName(sex));
      // A surname of one or two characters and a given name of one or two make two to four.
      ASSERT_GE(cps.size(), 2u);
      ASSERT_LE(cps.size(), 4u);
      // Only the last character is sure to come from the given-name list; the second may belong to
      // a two-character surname.
      seen.insert(rt::utf8::encode(cps.back()));
    }
    EXPECT_EQ(seen.size(), chars.size());
  }
}

class NamingTest : public ScreenTest {
 protected:
  NamingTest() {
    // One entry holds both prices, joined by "_": the first is for renaming type 1, the second for
    // type 2, as the price texts below show.
    GameGlobals::config["base"] = rt::Json::array({{{"key", "reset_name_coin"}, {"value", "50000_200000"}}});
    dialog().addEventListener(GameEvent::MODIFY_NAME, [this](rt::Event& e) {
      names.push_back(rt::jstr(static_cast<GameEvent&>(e).data));
    });
    dialog().addEventListener(GameEvent::CLOSE, [this](rt::Event&) { ++closes; });
  }
  XiuGaiMingZi& dialog() { return XiuGaiMingZi::getInstance(); }
  std::string text(const std::string& n) { return rt::child<rt::TextField>(dialog().view().get(), n)->text(); }
  rt::DisplayObject* part(const std::string& n) { return rt::findByPath(dialog().view().get(), n); }

  std::vector<std::string> names;
  int closes = 0;
};

TEST_F(NamingTest, EachKindOfNamingOpensWithItsTexts) {
  struct Case {
    int type;
    bool first;
    const char* tip;
    const char* prompt;
    const char* price;
    bool random;
    int fieldChars;  // 0: empty; -1: a surname alone; 2..4: a full name
  };
  // A price shows only when type 1 or 2 is renamed, and only a first naming of those types opens
  // with a suggestion. Type 3 has the same texts both ways and no random button.
  const Case cases[] = {
      {1, true, "娃的名称:", "给这个娃取个响亮的名号吧！", "", true, 2},
      {1, false, "修改娃的名称:", "给您的娃换个响亮的名号吧！", "消耗50000铜钱", true, 0},
      {2, true, "世家名称:", "先给您的世家取个响亮的名号吧！", "", true, -1},
      {2, false, "修改世家名称:", "给您的世家换个响亮的名号吧！", "消耗200000铜钱", true, 0},
      {3, true, "宠物名称:", "先给您的宠物取个响亮的名号吧！", "", false, 0},
      {3, false, "宠物名称:", "先给您的宠物取个响亮的名号吧！", "", false, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.first ? " first" : " rename"));
    ASSERT_TRUE(dialog().show(*GameGlobals::top, c.type, c.first));
    EXPECT_EQ(text("tip_txt"), c.tip);
    EXPECT_EQ(text("show_txt"), c.prompt);
    EXPECT_EQ(text("xh_txt"), c.price);
    EXPECT_EQ(part("rn_bt")->visible, c.random);
    size_t len = rt::utf8::length(dialog().name());
    if (c.fieldChars == 0) { EXPECT_EQ(len, 0u); }
    else if (c.fieldChars == -1) { EXPECT_TRUE(len == 1 || len == 2) << dialog().name(); }
    else EXPECT_TRUE(len >= 2 && len <= 4) << dialog().name();
    dialog().clickClose();
  }
}

TEST_F(NamingTest, SlidesInFromAbove) {
  ASSERT_TRUE(dialog().show(*GameGlobals::top, 1, false));
  // The view starts 20 units above its resting place and must be at 0 once 550 has been advanced.
  EXPECT_DOUBLE_EQ(dialog().view()->y, -20);
  app.advance(550);
  EXPECT_DOUBLE_EQ(dialog().view()->y, 0);
}

TEST_F(NamingTest, RandomReplacesTheSuggestion) {
  // Each name takes three draws: surname, count, character. Opening uses the first three and gets
  // character 0; the tap uses the rest, and 0.5 × 150 gives character 75. After that the list
  // starts over, so the surname drawn at the end is the first one, a single character.
  std::vector<double> draws = {0.0, 0.0, 0.0, 0.0, 0.0, 0.5};
  size_t k = 0;
  app.rt().setRandomSource([&] { return draws[k++ % draws.size()]; });
  ASSERT_TRUE(dialog().show(*GameGlobals::top, 1, true, 2));
  EXPECT_EQ(dialog().name(), "赵" + NameRandom::girlName()[0]);
  ASSERT_TRUE(app.tap("top/XGMZ_MC/rn_bt"));
  EXPECT_EQ(dialog().name(), "赵" + NameRandom::girlName()[75]);
  dialog().clickClose();
  ASSERT_TRUE(dialog().show(*GameGlobals::top, 2, false));
  ASSERT_TRUE(app.tap("top/XGMZ_MC/rn_bt"));
  EXPECT_EQ(rt::utf8::length(dialog().name()), 1u);
}

TEST_F(NamingTest, OkReportsTheNameAndStaysOpen) {
  ASSERT_TRUE(dialog().show(*GameGlobals::top, 3, false));
  auto* field = rt::child<rt::TextField>(dialog().view().get(), "txt");
  ASSERT_TRUE(app.tap("top/XGMZ_MC/txt"));
  // The leading space and the angle brackets have to arrive in the event as typed: the dialog
  // neither trims nor escapes the name.
  field->typeText(" 小白<b>");
  ASSERT_TRUE(app.tap("top/XGMZ_MC/qd"));
  EXPECT_EQ(names, std::vector<std::string>{" 小白<b>"});
  EXPECT_TRUE(dialog().isOpen());
  // A refusal by the server leaves it open for another try; the caller closes it on success.
  ASSERT_TRUE(app.tap("top/XGMZ_MC/qd"));
  EXPECT_EQ(names.size(), 2u);
  dialog().clickClose();
  EXPECT_FALSE(dialog().isOpen());
  // clickClose closes without sending CLOSE; the event comes from the close button, as the test
  // after next shows.
  EXPECT_EQ(closes, 0);
}

TEST_F(NamingTest, AnEmptyNameIsRefusedInTheMessageBox) {
  // A rename opens with an empty field, so OK can be tapped at once to send an empty name.
  ASSERT_TRUE(dialog().show(*GameGlobals::top, 1, false));
  ASSERT_TRUE(app.tap("top/XGMZ_MC/qd"));
  EXPECT_TRUE(names.empty());
  EXPECT_TRUE(TiShi::getInstance().isOpen());
  EXPECT_EQ(TiShi::getInstance().text(), "名称不能少于1个汉字");
  // The box only informs, so its second button is hidden. The dialog stays open beneath it for
  // another try.
  EXPECT_FALSE(app.find(tishi("no_bt"))->visible);
  EXPECT_TRUE(dialog().isOpen());
}

TEST_F(NamingTest, CloseButtonReportsAndClosesExceptInAFirstNaming) {
  ASSERT_TRUE(dialog().show(*GameGlobals::top, 3, false));
  ASSERT_TRUE(app.tap("top/XGMZ_MC/close_mc"));
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(dialog().isOpen());
  // After renames of a pet and a child, a first naming still ignores the close button.
  ASSERT_TRUE(dialog().show(*GameGlobals::top, 1, false));
  dialog().clickClose();
  ASSERT_TRUE(dialog().show(*GameGlobals::top, 1, true));
  ASSERT_TRUE(app.tap("top/XGMZ_MC/close_mc"));
  // Still 1 from the pet's dialog: in a first naming the button neither closes the dialog nor
  // sends CLOSE.
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(dialog().isOpen());
}

TEST_F(NamingTest, BadTypesAndMissingPricesDoNotBreakIt) {
  // 0 and 4 lie just outside the known types 1 to 3; show() answers false and opens nothing.
  EXPECT_FALSE(dialog().show(*GameGlobals::top, 0, false));
  EXPECT_FALSE(dialog().show(*GameGlobals::top, 4, true));
  EXPECT_FALSE(dialog().isOpen());
  // With no "base" table at all the dialog still opens, and the price reads as 0.
  GameGlobals::config = rt::Json::object();
  ASSERT_TRUE(dialog().show(*GameGlobals::top, 2, false));
  EXPECT_EQ(text("xh_txt"), "消耗0铜钱");
}

}  // namespace
