// The elder's synthesis on a signed-in client: the grade counters, the exchange of 10N
// scrolls (offered at 10N, refused at 10N − 1), its reply booked against the scrolls and
// the pavilion, and the combine of five inner-skill books with the chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Item/ClickBox.h"
#include "core/SignedIn.h"
#include "entry/scene_fixture.h"
#include "gdata/Bag.h"
#include "inventory/CangKu.h"
#include "inventory/HuoDeWuPing.h"
#include "martial/CangJingGe.h"
#include "martial/TianJi.h"
#include "support/Screens.h"

namespace {

using rt::Json;

// Fixture for the elder's tests. Each test starts signed in with a catalogue of thirty inner-skill
// books; its helpers address controls below TJLR_MC and write the scrolls and books straight into
// the store. The lookups in text, frame and visible dereference what they find, so a path must
// name an existing control of the right kind.
class Synthesis : public scene_test::HomeSceneTest {
 protected:
  void SetUp() override {
    enter();
    Json rows = Json::array();
    // Ten kinds in three grades. Combining grade 2 yields grade 3, so the third grade has to be
    // named as well. Each name carries kind and grade, so that 3001 becomes 心法3-1 and an expected
    // text shows exactly which book was picked.
    for (int kind = 1; kind <= 10; ++kind)
      for (int grade = 1; grade <= 3; ++grade)
        rows.push_back({{"id", TianJi::bookId(kind, grade)}, {"name", "心法" + std::to_string(kind) + "-" + std::to_string(grade)}});
    GameGlobals::config["inner_skill"] = rows;
  }
  void TearDown() override {
    // The elder is a singleton: left open by an assertion that ended the test early, it would
    // still be open in the next one.
    if (tj().isOpen()) tj().close();
  }
  TianJi& tj() { return TianJi::getInstance(); }
  rt::DisplayObject* obj(const std::string& path) { return rt::findByPath(tj().ptr().get(), "TJLR_MC/" + path); }
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(obj(path))->text(); }
  int frame(const std::string& path) { return static_cast<rt::MovieClip*>(obj(path))->currentFrame(); }
  bool visible(const std::string& path) { return obj(path)->visible; }
  // The result only tells whether the tap reached the control. The clock moves on by 600 either
  // way, so callers wrap the call in ASSERT_TRUE to stop at a missed tap.
  bool tapAt(const std::string& path) {
    bool ok = app.tapObject(obj(path));
    app.advance(600);
    return ok;
  }
  void open() {
    tj().show(*GameGlobals::top);
    app.advance(600);
  }
  // The bag holding the chart (or not) and the given inner-skill books.
  void bag(bool chart, const std::vector<long long>& books) {
    Json items = Json::array();
    if (chart) items.push_back({{"id", TianJi::kChart}, {"num", 1}});
    // An unrelated item is held in both variants, so a bag without the chart is still not an empty
    // bag.
    items.push_back({{"id", 1003}, {"num", 2}});
    store()["items"] = items;
    Json held = Json::array();
    // Two copies of each book: one combine leaves a record at 1 instead of using it up, and a
    // second combine stays possible.
    for (long long id : books) held.push_back({{"id", id}, {"num", 2}});
    store()["playerInnerBooks"] = held;
    // The lists were written directly into the store, so the bag model is told to read them again.
    // Tests rely on this when they swap the bag while the panel is open.
    SignedIn::bag("test").setData();
  }
  // Describes the slots as strings: the name, then "+" if the slot's picture is visible. A filled
  // slot reads "心法1-1+", an empty one "". The sixth slot has no name, so a lone "+" means the
  // chart lies in it.
  std::vector<std::string> slotNames() {
    std::vector<std::string> out;
    for (int i = 1; i <= TianJi::kSlots; ++i) {
      std::string slot = "he_mc/book_mc" + std::to_string(i);
      out.push_back(visible(slot + "/book_mc") ? text(slot + "/book_name_txt") + "+" : text(slot + "/book_name_txt"));
    }
    return out;
  }
};

TEST(SynthesisTables, BookIdsAndCombineButtons) {
  struct Case {
    int kind, grade;
    long long id;
  };
  // An id is kind × 1000 + grade, so kind 10 in grade 2 gives 10002. The last case shows that the
  // formula does not depend on the catalogue, which stops at grade 3.
  for (const Case& c : {Case{1, 1, 1001}, Case{5, 2, 5002}, Case{10, 2, 10002}, Case{6, 9, 6009}}) {
    EXPECT_EQ(TianJi::bookId(c.kind, c.grade), c.id);
  }
  struct Button {
    int button, set, grade;
  };
  // Odd buttons take set 1 and even ones set 2; buttons 1 and 2 stand for grade 1, 3 and 4 for
  // grade 2. Button 5 lies outside the table and gives zeros.
  for (const Button& b : {Button{1, 1, 1}, Button{2, 2, 1}, Button{3, 1, 2}, Button{4, 2, 2}, Button{5, 0, 0}}) {
    SCOPED_TRACE(b.button);
    EXPECT_EQ(TianJi::combineOf(b.button).set, b.set);
    EXPECT_EQ(TianJi::combineOf(b.button).grade, b.grade);
  }
}

TEST_F(Synthesis, CountersShowEachGradeHeldAgainstItsPrice) {
  // A record's id is the grade. Grade 12 and the text entry match no counter and must not disturb
  // the others, grades without a record read 0, and 95 against a price of 90 is shown uncapped.
  store()["fragments"] = Json::parse(R"([{"id": 2, "num": 7}, {"id": 9, "num": 95}, {"id": 12, "num": 3}, "junk"])");
  open();
  const std::vector<std::string> expected = {"0/10", "7/20", "0/30", "0/40", "0/50", "0/60", "0/70", "0/80", "95/90"};
  for (int g = 1; g <= TianJi::kGrades; ++g) {
    EXPECT_EQ(text("t_" + std::to_string(g)), expected[static_cast<size_t>(g - 1)]) << g;
  }
}

TEST_F(Synthesis, TheExchangeIsOfferedFromTenTimesTheGrade) {
  struct Case {
    int grade;
    long long held;
    bool offered;
  };
  for (const Case& c : {Case{3, 30, true}, Case{3, 29, false}, Case{1, 10, true}, Case{1, 9, false}, Case{9, 200, true}}) {
    SCOPED_TRACE(std::to_string(c.grade) + "/" + std::to_string(c.held));
    store()["fragments"] = Json::array({{{"id", c.grade}, {"num", c.held}}});
    open();
    // Emptying the log first makes sure that the sound found below comes from this tap and not
    // from opening the screen.
    app.audio().log.clear();
    ASSERT_TRUE(tapAt("cj_" + std::to_string(c.grade)));
    EXPECT_TRUE(played("play sound_dj1@0 0.5"));
    EXPECT_EQ(frame("b_" + std::to_string(c.grade)), 2);
    EXPECT_TRUE(visible("show_mc"));
    EXPECT_EQ(visible("show_mc/yes_bt"), c.offered);
    EXPECT_EQ(visible("show_mc/no_bt"), c.offered);
    EXPECT_EQ(visible("show_mc/show_txt"), !c.offered);
    // The next case writes new scrolls and opens again, so the elder has to be closed here.
    tj().close();
  }
  store()["fragments"] = Json::array({{{"id", 3}, {"num", 30}}});
  open();
  ASSERT_TRUE(tapAt("cj_3"));
  EXPECT_EQ(text("show_mc/txt"), "需要使用30个三阶残片兑换一个三阶武功");
  // Choosing another grade returns the first highlight to plain.
  ASSERT_TRUE(tapAt("cj_5"));
  EXPECT_EQ(frame("b_3"), 1);
  EXPECT_EQ(frame("b_5"), 2);
  EXPECT_EQ(tj().nowInt, 5);
}

TEST_F(Synthesis, AnExchangeTakesItsScrollsAndLeavesTheGradeAtZero) {
  store()["fragments"] = Json::parse(R"([{"id": 1, "num": 4}, {"id": 2, "num": 20}])");
  open();
  ASSERT_TRUE(tapAt("cj_2"));
  ASSERT_TRUE(tapAt("show_mc/yes_bt"));
  // The request names the grade, not the number of scrolls.
  EXPECT_EQ(http().find("ComposeFragment")->field("id"), "2");
  ASSERT_TRUE(http().ok("ComposeFragment", Json::array({201, 1, 1, 0})));
  // 20 − 10 × 2 = 0. The spent record stays in the list with 0 and is not erased, and the 4
  // scrolls of grade 1 are untouched.
  EXPECT_EQ(store()["fragments"], Json::parse(R"([{"id": 1, "num": 4}, {"id": 2, "num": 0}])"));
  EXPECT_EQ(text("t_2"), "0/20");
  EXPECT_FALSE(visible("show_mc"));
  EXPECT_EQ(frame("b_2"), 1);
  // The highlight is gone but the chosen grade is kept; closing the elder is what sets it back to
  // 0.
  EXPECT_EQ(tj().nowInt, 2);
  CangJingGe::getInstance().show(*GameGlobals::top);
  auto* count = rt::findByPath(CangJingGe::getInstance().list()->row(1), "Item.BoxItem/num");
  EXPECT_EQ(static_cast<rt::TextField*>(count)->text(), "0") << "the grade stays listed at 0 until the next poll";
  CangJingGe::getInstance().close();
}

TEST_F(Synthesis, ARefusedExchangeTakesNothing) {
  store()["fragments"] = Json::parse(R"([{"id": 2, "num": 20}])");
  open();
  ASSERT_TRUE(tapAt("cj_2"));
  ASSERT_TRUE(tapAt("show_mc/yes_bt"));
  ASSERT_TRUE(http().refuse("ComposeFragment", 1, "err"));
  EXPECT_EQ(store()["fragments"], Json::parse(R"([{"id": 2, "num": 20}])"));
  app.advance(600);
  // The box reporting the refusal has to be answered before the card underneath can be tapped.
  tapBox("yes_bt");
  EXPECT_TRUE(visible("show_mc"));
  ASSERT_TRUE(tapAt("show_mc/no_bt"));
  EXPECT_FALSE(visible("show_mc"));
  EXPECT_EQ(frame("b_2"), 1);
}

TEST_F(Synthesis, CombiningNeedsTheChartAndEveryBook) {
  // All five books are held, so the chart alone is what stops this combine, and no slot is filled.
  bag(false, {1001, 2001, 3001, 4001, 5001});
  open();
  ASSERT_TRUE(tapAt("he_bt"));
  ASSERT_TRUE(visible("he_mc"));
  ASSERT_TRUE(tapAt("he_mc/select_bt1"));
  EXPECT_EQ(boxText(), "您没有天机图谱，无法合成");
  tapBox("yes_bt");
  EXPECT_EQ(slotNames(), (std::vector<std::string>{"", "", "", "", "", ""}));

  bag(true, {1001, 2001, 4001, 5001});
  ASSERT_TRUE(tapAt("he_mc/select_bt1"));
  EXPECT_EQ(boxText(), "您缺少内功心法[心法3-1]，无法合成");
  tapBox("yes_bt");
  // Slots fill in order up to the first missing book: 4001 and 5001 are held, yet their slots stay
  // empty behind the missing 3001. The chart's slot is filled all the same.
  EXPECT_EQ(slotNames(), (std::vector<std::string>{"心法1-1+", "心法2-1+", "", "", "", "+"}));
  // Confirming a partly filled set must send nothing, since the earlier message did not close the
  // panel or hide its button.
  ASSERT_TRUE(tapAt("he_mc/yes_bt"));
  EXPECT_EQ(sent("InnerCombine"), 0u);
}

TEST_F(Synthesis, ACompleteSetCombinesAndTakesOneOfEachBook) {
  bag(true, {6002, 7002, 8002, 9002, 10002});
  open();
  ASSERT_TRUE(tapAt("he_bt"));
  // Button 4 means set 2 in grade 2, which is kinds 6 to 10: books 6002 to 10002.
  ASSERT_TRUE(tapAt("he_mc/select_bt4"));
  EXPECT_EQ(boxText(), "一旦合成将无法返回，继续请点击天机图谱下方的确定按钮哦！");
  tapBox("yes_bt");
  EXPECT_TRUE(tj().isHe);
  EXPECT_EQ(slotNames(), (std::vector<std::string>{"心法6-2+", "心法7-2+", "心法8-2+", "心法9-2+", "心法10-2+", "+"}));
  ASSERT_TRUE(tapAt("he_mc/yes_bt"));
  const auto* sentCombine = http().find("InnerCombine");
  ASSERT_TRUE(sentCombine);
  EXPECT_EQ(sentCombine->field("t"), "2");
  // The level sent is the grade to be made, one above the grade of the books used: 2 + 1 = 3.
  EXPECT_EQ(sentCombine->field("lv"), "3");
  ASSERT_TRUE(http().ok("InnerCombine", 6003));
  EXPECT_EQ(HuoDeWuPing::getInstance().text(), "合成成功，获得心法");
  EXPECT_EQ(HuoDeWuPing::getInstance().award().id, "6003");
  EXPECT_FALSE(tj().isHe);
  EXPECT_EQ(slotNames(), (std::vector<std::string>{"", "", "", "", "", ""}));
  Json expected = Json::array();
  // Each book goes from 2 to 1 and the gained one is appended, so the comparison covers the order
  // of the list too.
  for (long long id : {6002, 7002, 8002, 9002, 10002}) expected.push_back({{"id", id}, {"num", 1}});
  expected.push_back({{"id", 6003}, {"num", 1}});
  EXPECT_EQ(store()["playerInnerBooks"], expected);
  // The panel stays for another combine; a second choice refills the slots.
  EXPECT_TRUE(visible("he_mc"));
  HuoDeWuPing::getInstance().removeFromParent();
  ASSERT_TRUE(tapAt("he_mc/select_bt4"));
  tapBox("yes_bt");
  // A set is offered only while the chart is held, so this second offer also shows that the first
  // combine did not use the chart up.
  EXPECT_TRUE(tj().isHe);
}

// A refused combine books nothing: the five books stay, no book is gained, no popup shows,
// and the panel still offers the same set for another try.
TEST_F(Synthesis, ARefusedCombineTakesNoBookAndKeepsTheSetOffered) {
  bag(true, {6002, 7002, 8002, 9002, 10002});
  // Copies taken before the request, so that any booking made on a refusal would show as a
  // difference.
  const Json books = store()["playerInnerBooks"];
  const Json items = store()["items"];
  open();
  ASSERT_TRUE(tapAt("he_bt"));
  ASSERT_TRUE(tapAt("he_mc/select_bt4"));
  tapBox("yes_bt");
  ASSERT_TRUE(tapAt("he_mc/yes_bt"));
  ASSERT_TRUE(http().refuse("InnerCombine", 1, "合成失败"));
  EXPECT_EQ(boxText(), "合成失败");
  tapBox("yes_bt");
  EXPECT_EQ(store()["playerInnerBooks"], books);
  EXPECT_EQ(store()["items"], items);
  EXPECT_EQ(HuoDeWuPing::getInstance().parent(), nullptr);
  EXPECT_TRUE(tj().isHe);
  EXPECT_TRUE(visible("he_mc"));
  EXPECT_EQ(slotNames(), (std::vector<std::string>{"心法6-2+", "心法7-2+", "心法8-2+", "心法9-2+", "心法10-2+", "+"}));
  // Liveness: the same set sent again and granted is booked.
  ASSERT_TRUE(tapAt("he_mc/yes_bt"));
  ASSERT_TRUE(http().ok("InnerCombine", 6003));
  EXPECT_EQ(HuoDeWuPing::getInstance().award().id, "6003");
}

TEST_F(Synthesis, CloseFirstClosesTheCombinePanel) {
  store()["fragments"] = Json::parse(R"([{"id": 4, "num": 40}])");
  open();
  ASSERT_TRUE(tapAt("cj_4"));
  // The exchange card is put away first; the test is about the combine panel alone and the two
  // steps that close_mc then takes.
  ASSERT_TRUE(tapAt("show_mc/no_bt"));
  ASSERT_TRUE(tapAt("he_bt"));
  ASSERT_TRUE(tapAt("close_mc"));
  EXPECT_FALSE(visible("he_mc"));
  EXPECT_TRUE(tj().isOpen());
  ASSERT_TRUE(tapAt("close_mc"));
  EXPECT_FALSE(tj().isOpen());
  EXPECT_EQ(tj().nowInt, 0);
}

// An exchange or a combine answered after the elder closed books what was asked: the
// scrolls of the grade sent, the five books of the set sent and the book received. Only
// the card and the popup wait for the elder.
TEST_F(Synthesis, RepliesAfterTheElderClosedStillBookWhatWasAsked) {
  {
    SCOPED_TRACE("an exchange, the elder closed");
    store()["fragments"] = Json::parse(R"([{"id": 2, "num": 20}])");
    open();
    ASSERT_TRUE(tapAt("cj_2"));
    ASSERT_TRUE(tapAt("show_mc/yes_bt"));
    // Closing sets nowInt to 0 while the request is still waiting. The booking therefore has to
    // use the grade that was sent; read from the screen at reply time, it would no longer find
    // grade 2.
    tj().close();
    ASSERT_TRUE(http().ok("ComposeFragment", Json::array({201, 1, 1, 0})));
    EXPECT_EQ(store()["fragments"], Json::parse(R"([{"id": 2, "num": 0}])"));
  }
  {
    SCOPED_TRACE("a combine, the elder closed");
    bag(true, {6002, 7002, 8002, 9002, 10002});
    open();
    ASSERT_TRUE(tapAt("he_bt"));
    ASSERT_TRUE(tapAt("he_mc/select_bt4"));
    tapBox("yes_bt");
    ASSERT_TRUE(tapAt("he_mc/yes_bt"));
    // As with the exchange, the reply names only the gained book, so the five books to take must
    // be remembered from the moment of sending.
    tj().close();
    ASSERT_TRUE(http().ok("InnerCombine", 6003));
    Json expected = Json::array();
    for (long long id : {6002, 7002, 8002, 9002, 10002}) expected.push_back({{"id", id}, {"num", 1}});
    expected.push_back({{"id", 6003}, {"num", 1}});
    EXPECT_EQ(store()["playerInnerBooks"], expected);
    EXPECT_EQ(HuoDeWuPing::getInstance().parent(), nullptr);
  }
  // Still answering: the elder opens and offers the exchange again.
  store()["fragments"] = Json::parse(R"([{"id": 1, "num": 10}])");
  open();
  ASSERT_TRUE(tapAt("cj_1"));
  EXPECT_TRUE(visible("show_mc/yes_bt"));
}

}  // namespace
