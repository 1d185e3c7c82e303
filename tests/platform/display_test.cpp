#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "support/Harness.h"

using namespace rt;
using testing_support::HarnessTest;
using testing_support::TestApp;

namespace {
std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h) {
  auto s = std::make_shared<Sprite>();
  s->name = name;
  s->x = x;
  s->y = y;
  s->graphics.beginFill(0xff0000);
  s->graphics.drawRect(0, 0, w, h);
  s->graphics.endFill();
  return s;
}
}  // namespace

using DisplayTree = HarnessTest;

TEST_F(DisplayTree, ChildListOperations) {
  auto p = std::make_shared<Sprite>();
  auto a = box("a", 0, 0, 10, 10), b = box("b", 0, 0, 10, 10), c = box("c", 0, 0, 10, 10);
  p->addChild(a);
  p->addChild(b);
  p->addChildAt(c, 0);
  EXPECT_EQ(p->numChildren(), 3);
  EXPECT_EQ(p->getChildAt(0), c.get());
  EXPECT_EQ(p->getChildByName("b"), b.get());
  p->addChild(c);  // re-adding moves it to the front
  EXPECT_EQ(p->getChildIndex(c.get()), 2);
  p->setChildIndex(c.get(), 0);
  EXPECT_EQ(p->getChildIndex(c.get()), 0);
  EXPECT_EQ(p->removeChild(box("x", 0, 0, 1, 1).get()), nullptr);  // not ours: no-op
  auto q = std::make_shared<Sprite>();
  q->addChild(a);  // re-parenting removes from the old parent
  EXPECT_EQ(a->parent(), q.get());
  EXPECT_EQ(p->numChildren(), 2);
  EXPECT_TRUE(q->contains(a.get()));
  EXPECT_FALSE(p->contains(a.get()));
  EXPECT_EQ(a->addChild(q), nullptr);  // a container cannot hold its own ancestor
}

TEST_F(DisplayTree, BoundsAndSizeFollowTransforms) {
  auto p = std::make_shared<Sprite>();
  p->x = 100;
  p->scaleX = 2;
  auto c = box("c", 10, 20, 30, 40);
  p->addChild(c);
  Rect r = c->getBounds(nullptr);
  EXPECT_DOUBLE_EQ(r.x, 120);
  EXPECT_DOUBLE_EQ(r.y, 20);
  EXPECT_DOUBLE_EQ(r.width, 60);
  EXPECT_DOUBLE_EQ(r.height, 40);
  EXPECT_DOUBLE_EQ(p->width(), 60);  // bounds start at the child's left edge
  c->setWidth(60);
  EXPECT_DOUBLE_EQ(c->scaleX, 2);
  c->rotation = 90;
  EXPECT_NEAR(c->width(), 40, 1e-9);
  Point g = c->localToGlobal({0, 0});
  Point back = c->globalToLocal(g);
  EXPECT_NEAR(back.x, 0, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST_F(DisplayTree, HitTestingFindsTheInnermostVisibleTarget) {
  auto panel = box("panel", 100, 100, 300, 300);
  auto button = box("button", 50, 50, 100, 40);
  panel->addChild(button);
  auto label = std::make_shared<TextField>();
  label->name = "label";
  label->setWidth(100);
  label->setHeight(40);
  button->addChild(label);
  app.stage().addChild(panel);

  struct Case {
    const char* what;
    std::function<void()> setup;
    const char* expect;
  } cases[] = {
      {"the label is innermost", [] {}, "label"},
      {"a disabled label lets the touch reach the button", [&] { label->mouseEnabled = false; }, "button"},
      {"mouseChildren off makes the panel the target", [&] { panel->mouseChildren = false; }, "panel"},
      {"a hidden button is skipped", [&] { button->visible = false; }, "panel"},
      {"a mask that leaves the point out hides it",
       [&] {
         auto m = box("m", 0, 0, 10, 10);
         app.stage().addChild(m);
         panel->mask = m;
       },
       "stage"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.setup();
    EXPECT_EQ(hitTarget(app.stage(), {170, 170})->name, c.expect);
  }
}

TEST_F(DisplayTree, ACoveringSiblingTakesTheTouch) {
  auto button = box("button", 0, 0, 100, 100);
  auto cover = box("cover", 0, 0, 200, 200);
  app.stage().addChild(button);
  app.stage().addChild(cover);
  EXPECT_EQ(hitTarget(app.stage(), {50, 50})->name, "cover");
  cover->mouseEnabled = false;  // a disabled sprite with its own look is see-through
  EXPECT_EQ(hitTarget(app.stage(), {50, 50})->name, "button");
}

TEST_F(DisplayTree, TouchEventsBubbleAndClickNeedsTheSameTarget) {
  auto panel = box("panel", 0, 0, 400, 400);
  auto a = box("a", 0, 0, 100, 100);
  auto b = box("b", 200, 0, 100, 100);
  panel->addChild(a);
  panel->addChild(b);
  app.stage().addChild(panel);
  std::vector<std::string> log;
  for (auto* o : {static_cast<DisplayObject*>(a.get()), static_cast<DisplayObject*>(panel.get())}) {
    for (auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
      o->addEventListener(type, [&log, o](Event& e) {
        log.push_back(o->name + ":" + e.type + ":" + static_cast<DisplayObject*>(e.target)->name);
      });
    }
  }
  app.tapAt(50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"a:mouseDown:a", "panel:mouseDown:a", "a:mouseUp:a", "panel:mouseUp:a",
                                            "a:click:a", "panel:click:a"}));
  log.clear();
  app.rt().pointerDown(50, 50);
  app.rt().pointerUp(250, 50);  // released over another object: no click
  for (auto& l : log) EXPECT_EQ(l.find(":click:"), std::string::npos) << l;
}

TEST_F(DisplayTree, RemovingAListenerDuringDispatchIsSafe) {
  auto s = box("s", 0, 0, 10, 10);
  std::vector<int> calls;
  ListenerId second = 0;
  s->addEventListener("x", [&](Event&) {
    calls.push_back(1);
    s->removeEventListener(second);
  });
  second = s->addEventListener("x", [&](Event&) { calls.push_back(2); });
  s->addEventListener("x", [&](Event&) { calls.push_back(3); });
  s->dispatchEvent(Event("x"));
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(DisplayTree, AnExpiredOwnerIsNeverCalled) {
  auto s = box("s", 0, 0, 10, 10);
  int calls = 0;
  {
    auto owner = std::make_shared<int>(0);
    s->addEventListener("x", [&](Event&) { ++calls; }, owner);
    s->dispatchEvent(Event("x"));
  }
  s->dispatchEvent(Event("x"));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s->listenerCount(), 0u);  // dropped at the dispatch that found it expired
}

TEST_F(DisplayTree, StageEventsReachTheWholeSubtree) {
  auto p = box("p", 0, 0, 10, 10), c = box("c", 0, 0, 10, 10);
  p->addChild(c);
  int added = 0, removed = 0;
  c->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++added; });
  c->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { ++removed; });
  app.stage().addChild(p);
  app.stage().removeChild(p.get());
  EXPECT_EQ(added, 1);
  EXPECT_EQ(removed, 1);
}

// Joining and leaving the stage is told to the listeners in the subtree that moved, however
// deep, and to no other: not to a listener elsewhere on the stage, not to one taken off, not
// to one whose object is gone (and a gone one does not stop the others from hearing it).
TEST_F(DisplayTree, StageEventsReachOnlyListenersInTheSubtreeThatMoved) {
  auto p = box("p", 0, 0, 10, 10), c = box("c", 0, 0, 10, 10), g = box("g", 0, 0, 10, 10);
  auto elsewhere = box("elsewhere", 0, 0, 10, 10);
  p->addChild(c);
  c->addChild(g);
  app.stage().addChild(elsewhere);
  std::vector<std::string> heard;
  auto listen = [&](const std::shared_ptr<Sprite>& s) {
    for (const char* type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
      s->addEventListener(type, [&heard, name = s->name, type](Event& e) {
        heard.push_back(name + " " + type);
        EXPECT_EQ(e.type, type);
      });
  };
  listen(g);
  listen(elsewhere);
  ListenerId taken = c->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { heard.push_back("c taken off"); });
  c->removeEventListener(taken);
  {
    auto gone = box("gone", 0, 0, 10, 10);
    listen(gone);
    c->addChild(gone);
    c->removeChild(gone.get());
  }

  app.stage().addChild(p);
  app.stage().removeChild(p.get());
  c->removeChild(g.get());
  app.stage().addChild(p);  // g is no longer below p
  app.stage().addChild(g);
  EXPECT_EQ(heard, (std::vector<std::string>{"g addedToStage", "g removedFromStage", "g addedToStage"}));
}

TEST_F(DisplayTree, FindByPathAndLoudLookup) {
  auto root = box("root", 0, 0, 10, 10);
  auto mcc = box("mcc", 0, 0, 10, 10);
  auto tf = std::make_shared<TextField>();
  tf->name = "show_txt";
  mcc->addChild(tf);
  root->addChild(mcc);
  EXPECT_EQ(findByPath(root.get(), "mcc/show_txt"), tf.get());
  EXPECT_EQ(findByPath(root.get(), "mcc/nope"), nullptr);
  EXPECT_EQ(child<TextField>(root.get(), "mcc/show_txt"), tf.get());
  EXPECT_THROW(child<TextField>(root.get(), "mcc/yes_bt"), MissingChild);
  EXPECT_THROW(child<TextField>(root.get(), "mcc"), MissingChild);  // wrong kind
}

TEST_F(DisplayTree, DraggingFollowsThePointerWithinBounds) {
  auto s = box("s", 100, 100, 50, 50);
  app.stage().addChild(s);
  s->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { s->startDrag(false, Rect{0, 100, 300, 0}); });
  app.rt().pointerDown(110, 110);
  app.rt().pointerMove(160, 300);
  EXPECT_DOUBLE_EQ(s->x, 150);
  EXPECT_DOUBLE_EQ(s->y, 100);  // bounds of height 0 pin y
  app.rt().pointerMove(900, 300);
  EXPECT_DOUBLE_EQ(s->x, 300);
  s->stopDrag();
  app.rt().pointerMove(0, 0);
  EXPECT_DOUBLE_EQ(s->x, 300);
}

struct FitCase {
  int w, h;
  double sx, sy, ty;
};
class StageFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(StageFit, DesignFitsTheScreen) {
  TestApp app(GetParam().w, GetParam().h);
  const Matrix& m = app.stage().fitMatrix();
  EXPECT_NEAR(m.a, GetParam().sx, 1e-9);
  EXPECT_NEAR(m.d, GetParam().sy, 1e-9);
  EXPECT_NEAR(m.ty, GetParam().ty, 1e-9);
  EXPECT_DOUBLE_EQ(m.tx, 0);
}
INSTANTIATE_TEST_SUITE_P(Screens, StageFit,
                         ::testing::Values(FitCase{640, 960, 1, 1, 0},            // the design itself
                                           FitCase{1080, 2160, 1.6875, 1.6875, 270},  // tall: centred
                                           FitCase{640, 928, 1, 1, -16},          // 1.45: proportional, overflowing
                                           FitCase{1536, 2048, 2.4, 2048.0 / 960, 0}));  // tablet: stretched

TEST_F(DisplayTree, TextLayoutWrapsAndAutoSizes) {
  auto tf = std::make_shared<TextField>();
  tf->setSize(20);
  tf->setWidth(104);  // 100 of room inside the 2-unit gutters: five CJK characters a line
  tf->setWordWrap(true);
  tf->setAutoSize("center");
  tf->setText("一二三四五六七八九十十一");
  EXPECT_EQ(tf->numLines(), 3);
  EXPECT_DOUBLE_EQ(tf->width(), 104);  // a wrapping field keeps its width
  EXPECT_DOUBLE_EQ(tf->height(), tf->textHeight() + 4);

  auto one = std::make_shared<TextField>();
  one->setWidth(100);
  one->setAutoSize("center");
  one->setText("ab");  // 2 x 10 wide: the box shrinks about its centre
  EXPECT_DOUBLE_EQ(one->width(), 24);
  EXPECT_DOUBLE_EQ(one->x, 38);
}

TEST_F(DisplayTree, WrappedTextBreaksWhereChineseTypesettingAllows) {
  // 100 units of room at size 20: five ideographs or ten Latin letters a line.
  struct Case {
    const char* html;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"一二三四五六七八九十", {"一二三四五", "六七八九十"}},
      {"一二三四五，六七", {"一二三四", "五，六七"}},       // no line starts with a comma
      {"一二三四五。", {"一二三四", "五。"}},               // nor with a full stop
      {"一二三四五）", {"一二三四", "五）"}},               // nor with a closing bracket
      {"一二三四（五）", {"一二三四", "（五）"}},           // no line ends with an opening one
      {"一二三 hello", {"一二三", "hello"}},                // a Latin word stays whole
      {"一二三四12345", {"一二三四", "12345"}},             // and so does a number
      {"abcdefghijkl", {"abcdefghij", "kl"}},               // a word wider than the line is cut
      {"一二<br>三四", {"一二", "三四"}},                   // a forced break
      {"<font color='#ff0000'>一二三四五</font>。", {"一二三四", "五。"}},  // across styles
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.html);
    auto tf = std::make_shared<TextField>();
    tf->setSize(20);
    tf->setWidth(104);
    tf->setWordWrap(true);
    tf->setHtmlText(c.html);
    std::vector<std::string> lines;
    for (const auto& line : tf->lines()) {
      std::string text;
      for (const auto& run : line.runs) text += run.text;
      lines.push_back(text);
    }
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(DisplayTree, StyledTextRunsAndEscaping) {
  auto tf = std::make_shared<TextField>();
  tf->setHtmlText("<font color='#FF0000'>红</font>字<br>下一行 &lt;b&gt;");
  EXPECT_EQ(tf->text(), "红字\n下一行 <b>");
  ASSERT_GE(tf->runs().size(), 2u);
  EXPECT_EQ(tf->runs()[0].color, 0xFF0000u);
  tf->setHtmlText("<font color='#00FF00'>" + escapeHtml("<font size='90'>名</font>") + "</font>");
  EXPECT_EQ(tf->text(), "<font size='90'>名</font>");
  for (auto& r : tf->runs()) EXPECT_EQ(r.size, tf->defaultTextFormat.size);
  tf->setHtmlText("<font color=");  // truncated markup
  EXPECT_EQ(tf->text(), "<font color=");
}

// Setting the text a field already shows in its format is no change (a refilled list row
// keeps its texture); the same characters in another format or after styled text are.
TEST_F(DisplayTree, TheSameTextAgainIsNoChange) {
  auto tf = std::make_shared<TextField>();
  tf->setText("铜钱");
  auto v = tf->contentVersion();
  tf->setText("铜钱");
  EXPECT_EQ(tf->contentVersion(), v);
  tf->setText("铜钱 ");
  EXPECT_GT(tf->contentVersion(), v);
  tf->setHtmlText("<font color='#FF0000'>红</font>");
  v = tf->contentVersion();
  tf->setText("红");
  EXPECT_GT(tf->contentVersion(), v);
  EXPECT_EQ(tf->runs()[0].color, tf->defaultTextFormat.color);
  tf->setHtmlText("<b>a&b</b>");
  tf->setText("a&b");
  EXPECT_EQ(tf->htmlText(), "a&amp;b");
}

TEST_F(DisplayTree, TextAppendedInPiecesLaysOutAsTheWholeText) {
  // A log grows by a dot, a breath or a line at a time; only its last paragraph is laid
  // out again, and the lines must be those of the whole text laid out afresh.
  auto same = [](const TextField& grown, const TextField& whole) {
    ASSERT_EQ(grown.lines().size(), whole.lines().size());
    for (size_t i = 0; i < whole.lines().size(); ++i) {
      std::string a, b;
      for (auto& r : grown.lines()[i].runs) a += r.text;
      for (auto& r : whole.lines()[i].runs) b += r.text;
      EXPECT_EQ(a, b) << "line " << i;
      EXPECT_DOUBLE_EQ(grown.lines()[i].width, whole.lines()[i].width) << "line " << i;
    }
    EXPECT_DOUBLE_EQ(grown.textWidth(), whole.textWidth());
    EXPECT_DOUBLE_EQ(grown.textHeight(), whole.textHeight());
    EXPECT_EQ(grown.text(), whole.text());
    EXPECT_EQ(grown.htmlText(), whole.htmlText());
  };
  const std::vector<std::string> pieces = {"\n调息吐纳中", "·", "·", "\n调息吐纳，运功突破小周天二境98层", "\n调息吐纳中",
                                           "", "·", "a <b> & c", "\r", "\n", "\r\n", "尾", "\n"};
  for (bool wrap : {true, false}) {
    SCOPED_TRACE(wrap ? "wrapping" : "one line per paragraph");
    TextField grown;
    grown.setWidth(120);
    grown.setWordWrap(wrap);
    grown.setText("外练筋骨皮");
    std::string all = grown.text();
    for (int round = 0; round < 3; ++round)
      for (const std::string& p : pieces) {
        SCOPED_TRACE(round * 100 + static_cast<int>(&p - pieces.data()));
        grown.lines();  // laid out, as a drawn field is, before the next piece comes
        grown.appendText(p);
        all += p;
        TextField whole;
        whole.setWidth(120);
        whole.setWordWrap(wrap);
        whole.setText(all);
        same(grown, whole);
      }
  }
}

TEST_F(DisplayTree, TextScrollsByLinesWithinItsBox) {
  TextField tf;
  tf.setWidth(200);
  tf.setText("1\n2\n3\n4\n5");
  const double line = tf.lines()[0].height;
  tf.setHeight(2 * line + 4 + 1);  // two lines and the gutters
  EXPECT_EQ(tf.scrollV(), 1);
  EXPECT_EQ(tf.bottomScrollV(), 2);
  EXPECT_EQ(tf.maxScrollV(), 4) << "lines four and five fill the box at the end";
  tf.setScrollV(99);
  EXPECT_EQ(tf.scrollV(), 4);
  EXPECT_EQ(tf.bottomScrollV(), 5);
  tf.setScrollV(-3);
  EXPECT_EQ(tf.scrollV(), 1);
  // Text that fits never scrolls; a box lower than one line scrolls to the last line.
  tf.setScrollV(4);
  tf.setText("1");
  EXPECT_EQ(tf.scrollV(), 1);
  EXPECT_EQ(tf.maxScrollV(), 1);
  tf.setText("1\n2\n3");
  tf.setHeight(line / 2);
  EXPECT_EQ(tf.maxScrollV(), 3);
  // An appended line keeps a field scrolled to its end when it is set to its new maximum.
  tf.setHeight(2 * line + 4 + 1);
  tf.setScrollV(tf.maxScrollV());
  tf.setText(tf.text() + "\n4");
  tf.setScrollV(tf.maxScrollV());
  EXPECT_EQ(tf.scrollV(), 3);
  EXPECT_EQ(tf.bottomScrollV(), 4);
}

TEST_F(DisplayTree, InputFieldCountsCharactersNotBytes) {
  auto tf = std::make_shared<TextField>();
  tf->type = "input";
  tf->maxChars = 4;
  tf->setWidth(200);
  tf->setHeight(40);
  app.stage().addChild(tf);
  app.tapObject(tf.get());
  EXPECT_EQ(app.stage().focus(), tf.get());
  EXPECT_TRUE(app.shell().keyboard);
  app.rt().queueText("张三丰大侠");
  app.frame();
  EXPECT_EQ(tf->text(), "张三丰大");
  app.rt().queueKey(KeyboardEvent::BACKSPACE);
  app.frame();
  EXPECT_EQ(tf->text(), "张三丰");
}

// Input fields hear the focus arrive and leave, whether a tap or the code moves it; a
// field that keeps the focus hears nothing more, and a listener may move it on.
TEST_F(DisplayTree, InputFieldsHearTheFocusComeAndGo) {
  auto field = [this](double y) {
    auto tf = std::make_shared<TextField>();
    tf->type = "input";
    tf->y = y;
    tf->setWidth(200);
    tf->setHeight(40);
    app.stage().addChild(tf);
    return tf;
  };
  auto a = field(0), b = field(100);
  auto holder = std::make_shared<Sprite>();
  app.stage().addChild(holder);
  std::vector<std::string> heard;
  for (auto* tf : {a.get(), b.get()}) {
    const std::string who = tf == a.get() ? "a" : "b";
    tf->addEventListener(FocusEvent::FOCUS_IN, [&heard, who](Event&) { heard.push_back(who + " in"); });
    tf->addEventListener(FocusEvent::FOCUS_OUT, [&heard, who](Event&) { heard.push_back(who + " out"); });
  }
  // The notice bubbles to the field's ancestors.
  int stageHeard = 0;
  app.stage().addEventListener(FocusEvent::FOCUS_IN, [&stageHeard](Event&) { ++stageHeard; });

  app.tapObject(a.get());
  app.tapObject(a.get());
  EXPECT_EQ(heard, (std::vector<std::string>{"a in"}));
  app.stage().setFocus(b.get());
  EXPECT_EQ(heard, (std::vector<std::string>{"a in", "a out", "b in"}));
  app.tapAt(400, 600);  // nothing there: the focus goes
  EXPECT_EQ(app.stage().focus(), nullptr);
  EXPECT_EQ(heard.back(), "b out");
  EXPECT_EQ(stageHeard, 2);

  // A field that hands the focus on as it gets it: the second field ends with it.
  heard.clear();
  a->addEventListener(FocusEvent::FOCUS_IN, [this, &b](Event&) { app.stage().setFocus(b.get()); });
  app.stage().setFocus(a.get());
  EXPECT_EQ(app.stage().focus(), b.get());
  EXPECT_EQ(heard, (std::vector<std::string>{"a in", "a out", "b in"}));
}

// Every kind of change to a display object raises the change stamp of its ancestors above
// what a reader saw before it; a sibling's subtree keeps its stamp; writing the value a
// field already has changes nothing. Drawing passes over unchanged subtrees by this.
TEST_F(DisplayTree, ChangesMarkTheirAncestorsAndNothingElse) {
  struct Tree {
    std::shared_ptr<Sprite> root, group, other;
    std::shared_ptr<MovieClip> clip;
    std::shared_ptr<Sprite> leaf;
    std::shared_ptr<TextField> text;
    std::shared_ptr<Bitmap> picture;
  };
  auto build = [] {
    Tree t;
    t.root = std::make_shared<Sprite>();
    t.group = std::make_shared<Sprite>();
    t.other = box("other", 0, 0, 5, 5);
    t.clip = std::make_shared<MovieClip>();
    t.clip->setTotalFrames(2);
    t.clip->addTimelineChild(box("second", 0, 0, 3, 3), 2, 2);
    t.leaf = box("leaf", 0, 0, 10, 10);
    t.text = std::make_shared<TextField>();
    t.picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(2, 2));
    t.root->addChild(t.group);
    t.root->addChild(t.other);
    for (auto o : std::initializer_list<DisplayObjectPtr>{t.leaf, t.text, t.picture, t.clip}) t.group->addChild(o);
    return t;
  };
  struct Case {
    const char* name;
    std::function<void(Tree&)> change;
    bool marks;
  };
  const std::vector<Case> cases = {
      {"x", [](Tree& t) { t.leaf->x = 4; }, true},
      {"y added to", [](Tree& t) { t.leaf->y += 1; }, true},
      {"scale", [](Tree& t) { t.leaf->scaleX *= 2; }, true},
      {"rotation", [](Tree& t) { t.leaf->rotation = 10; }, true},
      {"alpha", [](Tree& t) { t.leaf->alpha = 0.5; }, true},
      {"visibility", [](Tree& t) { t.leaf->visible = false; }, true},
      {"same position again", [](Tree& t) { t.leaf->x = 0; t.leaf->visible = true; }, false},
      {"drawing", [](Tree& t) { t.leaf->graphics.drawCircle(1, 1, 1); }, true},
      {"text", [](Tree& t) { t.text->setText("7"); }, true},
      {"picture", [](Tree& t) { t.picture->setBitmapData(std::make_shared<BitmapData>(3, 3)); }, true},
      {"frame", [](Tree& t) { t.clip->gotoAndStop(2); }, true},
      {"child added", [](Tree& t) { t.leaf->addChild(box("k", 0, 0, 1, 1)); }, true},
      {"child removed", [](Tree& t) { t.group->removeChild(t.text.get()); }, true},
      {"children reordered", [](Tree& t) { t.group->setChildIndex(t.leaf.get(), 2); }, true},
      {"mask set", [](Tree& t) { t.leaf->mask = t.picture; }, true},
      {"a read", [](Tree& t) { (void)t.group->getBounds(nullptr); (void)t.leaf->width(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tree t = build();
    const std::uint64_t seen = DisplayObject::lookStamp();
    c.change(t);
    EXPECT_EQ(t.group->changeStamp() > seen, c.marks);
    EXPECT_EQ(t.root->changeStamp() > seen, c.marks);
    EXPECT_LE(t.other->changeStamp(), seen) << "a sibling's subtree did not change";
    if (c.marks) {
      // Marked again after a reader looked, the ancestors move on again.
      const std::uint64_t again = DisplayObject::lookStamp();
      t.leaf->x = t.leaf->x + 1;
      EXPECT_GT(t.root->changeStamp(), again);
    }
  }
}

TEST_F(DisplayTree, KeptBoundsFollowChangesDeepInside) {
  auto list = std::make_shared<Sprite>();
  std::vector<std::shared_ptr<Sprite>> rows;
  for (int i = 0; i < 20; ++i) {
    auto row = std::make_shared<Sprite>();
    row->y = i * 10;
    row->addChild(box("cell", 0, 0, 50, 8));
    list->addChild(row);
    rows.push_back(row);
  }
  EXPECT_DOUBLE_EQ(list->localBounds().bottom(), 198);
  static_cast<Sprite*>(rows[19]->getChildAt(0))->graphics.drawRect(0, 0, 50, 30);
  EXPECT_DOUBLE_EQ(list->localBounds().bottom(), 220) << "a row's drawing grew";
  rows[19]->visible = false;
  EXPECT_DOUBLE_EQ(list->localBounds().bottom(), 188) << "the last row hidden";
  rows[0]->getChildAt(0)->x = -7;
  EXPECT_DOUBLE_EQ(list->localBounds().x, -7) << "a cell moved inside its row";
  double w = 0;
  w = list->width();
  EXPECT_DOUBLE_EQ(w, 57);
}
