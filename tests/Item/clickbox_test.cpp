// The list kit: drag scrolling, the drag verdict, pooled refills, layouts and the tap
// events by the name of what was tapped.
#include <gtest/gtest.h>

#include "Item/ClickBox.h"
#include "gevent/GameEvent.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

// A row as row classes are written: artwork from its symbol, fields looked up once.
class ListKitRow : public ListRow {
 public:
  ListKitRow() {
    attachArt("Item.ListKitRow");
    txt_ = rt::child<rt::TextField>(art(), "txt");
  }
  void setThing(const rt::Json& data) override {
    obj = data;
    txt_->setText(rt::jstr(data, "name"));
  }
  std::string shown() const { return txt_->text(); }

 private:
  rt::TextField* txt_;
};
QL_LIST_ROW(ListKitRow);

const char* kRowSymbol = R"({"symbols": {"Item.ListKitRow": {
  "shapes": [{"rect": [0, 0, 400, 40], "fill": "#eeeeee"}],
  "children": [
    {"name": "txt", "type": "text", "x": 10, "y": 5, "width": 150, "height": 30},
    {"name": "use_bt", "type": "button", "x": 200, "y": 4, "label": "用", "shapes": [{"rect": [0, 0, 50, 32], "fill": "#00aa00"}]},
    {"name": "no_bt", "type": "button", "x": 260, "y": 4, "label": "不", "shapes": [{"rect": [0, 0, 50, 32], "fill": "#aa0000"}]},
    {"name": "bai_bt", "type": "button", "x": 320, "y": 4, "label": "拜", "shapes": [{"rect": [0, 0, 50, 32], "fill": "#0000aa"}]}
  ]}}})";

rt::Json entries(int n, const std::string& prefix = "行") {
  rt::Json a = rt::Json::array();
  for (int i = 0; i < n; ++i) a.push_back({{"id", i}, {"name", prefix + std::to_string(i)}});
  return a;
}

class ClickBoxTest : public ScreenTest {
 protected:
  ClickBoxTest() { LoadSwf::Instance().library().addSymbolFile("test/ListKitRow.json", kRowSymbol); }

  // A list of 400 x 300 at (100, 100) on the middle layer, rows 50 apart.
  std::shared_ptr<ClickBox> makeList(bool click = true, bool isHeng = false) {
    auto list = std::make_shared<ClickBox>("ListKitRow", 400, 300, click, isHeng);
    list->x = 100;
    list->y = 100;
    GameGlobals::middle->addChild(list);
    for (const char* t : {GameEvent::CLICK_THIS, GameEvent::CLICK_USE, GameEvent::CLICK_NO, GameEvent::CLICK_BAI})
      list->on<GameEvent>(t, [this](GameEvent& e) { events.push_back(e.type + ":" + rt::jstr(e.data, "id")); });
    return list;
  }
  ListKitRow* row(ClickBox& l, size_t i) { return static_cast<ListKitRow*>(l.row(i)); }

  std::vector<std::string> events;
};

TEST_F(ClickBoxTest, ATapReportsWhatWasTappedWithTheRowsRecord) {
  auto list = makeList();
  list->ceartBox(entries(4), 50);
  struct Case {
    const char* part;
    const char* event;
  };
  const Case cases[] = {
      {"use_bt", "CLICK_USE:2"}, {"no_bt", "CLICK_NO:2"}, {"bai_bt", "CLICK_BAI:2"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.part);
    events.clear();
    auto* target = rt::findByPath(row(*list, 2)->art(), c.part);
    ASSERT_TRUE(target);
    ASSERT_TRUE(app.tapObject(target));
    EXPECT_EQ(events, std::vector<std::string>{c.event});
  }
  // A button's label is part of the button.
  events.clear();
  rt::Rect label = rt::findByPath(row(*list, 2)->art(), "use_bt/label")->getBounds(nullptr);
  app.tapAt(label.x + label.width / 2, label.y + label.height / 2);
  EXPECT_EQ(events, std::vector<std::string>{"CLICK_USE:2"});
  // The row's text and its background are the row itself.
  for (double x : {100 + 20.0, 100 + 180.0}) {
    events.clear();
    app.tapAt(x, 100 + 2 * 50 + 20);
    EXPECT_EQ(events, std::vector<std::string>{"CLICK_THIS:2"});
  }
}

TEST_F(ClickBoxTest, AListWithoutTapsReportsNothing) {
  auto list = makeList(false);
  list->ceartBox(entries(3), 50);
  ASSERT_TRUE(app.tapObject(rt::findByPath(row(*list, 1)->art(), "no_bt")));
  app.tapAt(120, 120);
  EXPECT_TRUE(events.empty());
}

TEST_F(ClickBoxTest, AShortListDoesNotMoveWhenDragged) {
  auto list = makeList();
  list->ceartBox(entries(4), 50);  // 190 px of rows in 300
  app.drag(300, 150, 300, 50);
  EXPECT_DOUBLE_EQ(list->content->y, 0);
  EXPECT_FALSE(list->dragging());
}

TEST_F(ClickBoxTest, ALongListFollowsTheFingerWithinItsEnds) {
  auto list = makeList();
  list->ceartBox(entries(20), 50);  // 990 px of rows in 300
  app.drag(300, 350, 300, 250);
  EXPECT_DOUBLE_EQ(list->content->y, -100);
  EXPECT_DOUBLE_EQ(list->content->x, 0);
  app.drag(300, 390, 300, 110, 10);
  app.drag(300, 390, 300, 110, 10);
  app.drag(300, 390, 300, 110, 10);
  EXPECT_DOUBLE_EQ(list->content->y, 300 - 990);  // held at the end
  app.drag(300, 110, 300, 390, 10);
  app.drag(300, 110, 300, 390, 10);
  app.drag(300, 110, 300, 390, 10);
  EXPECT_DOUBLE_EQ(list->content->y, 0);  // and at the start
}

TEST_F(ClickBoxTest, TheDragVerdictDecidesWhetherTheReleaseIsATap) {
  struct Case {
    double moved;
    bool tap;
  };
  const Case cases[] = {{0, true}, {5, true}, {-5, true}, {6, false}, {-6, false}, {40, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.moved);
    auto list = makeList();
    list->ceartBox(entries(20), 50);
    events.clear();
    // Press on the text of row 2 and release `moved` px further; the row moves with
    // the finger, so the release lands on the same text.
    app.drag(150, 225, 150, 225 + c.moved, 2);
    EXPECT_EQ(!events.empty(), c.tap);
    EXPECT_EQ(list->isTuo, !c.tap);
    list->removeFromParent();
  }
}

TEST_F(ClickBoxTest, AListThatStoppedOverflowingTakesTapsAgain) {
  auto list = makeList();
  list->ceartBox(entries(20), 50);
  app.drag(300, 350, 300, 250);
  EXPECT_TRUE(list->isTuo);
  list->ceartBox(entries(2), 50);
  events.clear();
  app.tapAt(120, 100 + 50 + 20);
  EXPECT_EQ(events, std::vector<std::string>{"CLICK_THIS:1"});
  EXPECT_FALSE(list->isTuo);
}

TEST_F(ClickBoxTest, ARefillShowsTheStartAndOnlyTheNewRows) {
  auto list = makeList();
  list->ceartBox(entries(20), 50);
  app.drag(300, 350, 300, 200);
  ASSERT_LT(list->content->y, 0);
  list->ceartBox(entries(3, "新"), 50);
  EXPECT_DOUBLE_EQ(list->content->y, 0);
  EXPECT_EQ(list->content->numChildren(), 3);
  EXPECT_EQ(list->boxs.size(), 20u);
  EXPECT_EQ(list->shownCount(), 3u);
  EXPECT_EQ(row(*list, 2)->shown(), "新2");
  EXPECT_EQ(row(*list, 5)->shown(), "行5");  // pooled, detached, still holding its record
  EXPECT_FALSE(row(*list, 5)->parent());
  // Reused rows are the same objects and stay armed once.
  auto* first = list->row(0);
  list->ceartBox(entries(3), 50);
  EXPECT_EQ(list->row(0), first);
  events.clear();
  app.tapAt(120, 120);
  EXPECT_EQ(events, std::vector<std::string>{"CLICK_THIS:0"});
}

// Whatever the refills before, the content holds exactly the rows of the last one, in order,
// each showing its entry; a child put into the content by anyone else is gone after a refill.
TEST_F(ClickBoxTest, RefillsOfEveryLengthLeaveJustTheirRows) {
  auto list = makeList();
  struct Step {
    int rows;
    const char* prefix;
    bool foreignChild;  // something else added to the content before this refill
  };
  const Step steps[] = {{20, "行", false}, {3, "新", false}, {7, "再", false}, {7, "再", true},
                        {0, "空", false}, {5, "后", false}, {12, "长", true}, {12, "变", false}};
  for (const Step& s : steps) {
    if (s.foreignChild) list->content->addChildAt(std::make_shared<rt::Sprite>(), 0);
    list->ceartBox(entries(s.rows, s.prefix), 50);
    SCOPED_TRACE(std::to_string(s.rows) + s.prefix);
    ASSERT_EQ(list->content->numChildren(), s.rows);
    for (int i = 0; i < s.rows; ++i) {
      EXPECT_EQ(list->content->getChildAt(i), list->row(static_cast<size_t>(i)));
      EXPECT_EQ(row(*list, static_cast<size_t>(i))->shown(), s.prefix + std::to_string(i));
      EXPECT_DOUBLE_EQ(list->row(static_cast<size_t>(i))->y, 50.0 * i);
    }
  }
  events.clear();
  app.tapAt(120, 170);
  EXPECT_EQ(events, std::vector<std::string>{"CLICK_THIS:1"});
}

TEST_F(ClickBoxTest, LayoutsPlaceRowsByType) {
  struct Case {
    const char* name;
    int type, hNum;
    double ySpace, xSpace;
    std::vector<std::pair<double, double>> at;  // (x, y) of rows 0..n-1
  };
  const Case cases[] = {
      {"column", 1, 0, 50, 0, {{0, 0}, {0, 50}, {0, 100}, {0, 150}, {0, 200}}},
      {"grid of 3", 2, 3, 165, 141, {{0, 0}, {141, 0}, {282, 0}, {0, 165}, {141, 165}}},
      {"row across", 3, 0, 0, 80, {{0, 0}, {80, 0}, {160, 0}, {240, 0}, {320, 0}}},
      {"grid without columns", 2, 0, 60, 100, {{0, 0}, {0, 60}, {0, 120}, {0, 180}, {0, 240}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = makeList();
    list->ceartBox(entries(5), c.ySpace, c.xSpace, c.type, c.hNum);
    for (size_t i = 0; i < c.at.size(); ++i) {
      EXPECT_DOUBLE_EQ(list->row(i)->x, c.at[i].first) << i;
      EXPECT_DOUBLE_EQ(list->row(i)->y, c.at[i].second) << i;
    }
  }
}

TEST_F(ClickBoxTest, AHorizontalListDragsAlongItsWidth) {
  auto list = makeList(true, true);
  list->ceartBox(entries(3), 0, 300, 3);  // 1000 px across in 400
  app.drag(400, 120, 300, 140);
  EXPECT_DOUBLE_EQ(list->content->x, -100);
  EXPECT_DOUBLE_EQ(list->content->y, 0);
  EXPECT_TRUE(list->isTuo);
  // A vertical wobble on a horizontal list is no drag.
  app.drag(400, 120, 400, 140, 2);
  EXPECT_FALSE(list->isTuo);
  // Refilling does not reset the horizontal position.
  list->ceartBox(entries(3), 0, 300, 3);
  EXPECT_DOUBLE_EQ(list->content->x, -100);
}

TEST_F(ClickBoxTest, RowsOutsideTheAreaAreClippedAndTakeNoTaps) {
  auto list = makeList();
  list->ceartBox(entries(20), 50);
  // Row 8 lies at y 400..440 of the list, below its 300 px (plus the 10 px margin).
  rt::DisplayObject* t = rt::hitTarget(app.stage(), {150, 100 + 420});
  for (rt::DisplayObject* o = t; o; o = o->parent()) EXPECT_NE(o, list.get());
  // Row 6 ends at 340: its top part within 310 is still there.
  t = rt::hitTarget(app.stage(), {150, 100 + 305});
  bool inRow6 = false;
  for (rt::DisplayObject* o = t; o; o = o->parent()) inRow6 = inRow6 || o == list->row(6);
  EXPECT_TRUE(inRow6);
}

TEST_F(ClickBoxTest, BadRowsAndBadEntriesGiveEmptyRows) {
  auto unknown = std::make_shared<ClickBox>("NoSuchItem", 300, 300);
  GameGlobals::middle->addChild(unknown);
  int taps = 0;
  unknown->on<GameEvent>(GameEvent::CLICK_THIS, [&](GameEvent&) { ++taps; });
  unknown->ceartBox(entries(3), 50);
  EXPECT_EQ(unknown->content->numChildren(), 3);
  EXPECT_EQ(rt::jint(unknown->row(1)->obj, "id"), 1);

  auto list = makeList();
  rt::Json odd = rt::Json::array({42, nullptr, "文字", rt::Json::array({1, 2}), {{"name", 7}}});
  list->ceartBox(odd, 50);
  EXPECT_EQ(list->content->numChildren(), 5);
  EXPECT_EQ(row(*list, 0)->shown(), "");
  EXPECT_EQ(row(*list, 4)->shown(), "7");
  list->ceartBox(rt::Json{{"not", "a list"}}, 50);
  EXPECT_EQ(list->content->numChildren(), 0);
  list->ceartBox(rt::Json(), 50);
  EXPECT_EQ(list->content->numChildren(), 0);
}

}  // namespace
