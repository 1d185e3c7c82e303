// The looks checks of support/Looks.h find each fault they are there for, in a small
// tree built for it, and stay quiet on the same tree without the fault.
#include "platform/SourceTree.h"
#include <gtest/gtest.h>

#include <functional>

#include "platform/sdl/Snapshot.h"
#include "platform/sdl_support.h"
#include "support/Looks.h"

using namespace testing_support;

namespace {

// The shape is drawn from the sprite's own origin and then moved by x and y, so children added to
// a board are placed relative to its corner. It gets no name, so the expected faults call it by
// its place among the screen's children: "#1" is the second child.
std::shared_ptr<rt::Sprite> board(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1) {
  auto s = std::make_shared<rt::Sprite>();
  s->graphics.beginFill(rgb, alpha);
  s->graphics.drawRect(0, 0, w, h);
  s->graphics.endFill();
  s->x = x;
  s->y = y;
  return s;
}
// A board of fixed size with a name and an empty click listener. Its centre is (x + 60, y + 25); a
// button at (100, 100) has it at (160, 125), the point written into the expected faults below.
// Changing the size means changing those strings.
std::shared_ptr<rt::Sprite> button(const std::string& name, double x, double y) {
  auto b = board(x, y, 120, 50, 0x8a5a2a);
  b->name = name;
  b->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) {});
  return b;
}
// The box is 200 by 30 whatever the text. The colour goes into the default format before the text
// is set, as in the Flash model that format applies to text set afterwards. With the mouse off, a
// label does not take the tap meant for a button beneath it.
std::shared_ptr<rt::TextField> label(const std::string& name, const std::string& text, double x, double y,
                                     std::uint32_t rgb = 0x4a2c10) {
  auto t = std::make_shared<rt::TextField>();
  t->name = name;
  t->setWidth(200);
  t->setHeight(30);
  t->defaultTextFormat.color = rgb;
  t->setText(text);
  t->mouseEnabled = false;
  t->x = x;
  t->y = y;
  return t;
}

// Each fault starts on its own line under the failed expectation; an empty list gives an empty
// string.
std::string joined(const std::vector<std::string>& faults) {
  std::string s;
  for (auto& f : faults) s += "\n  " + f;
  return s;
}

struct LayoutCase {
  const char* name;
  std::function<void(rt::Sprite& screen)> build;
  const char* fault;  // a piece of the one fault expected; "" for none
};

TEST(LooksChecks, LayoutFindsCoveredButtonsStrayTextsAndPanels) {
  const LayoutCase cases[] = {
      {"a button alone", [](rt::Sprite& s) { s.addChild(button("ok_bt", 100, 100)); }, ""},
      {"a button under a later board",
       [](rt::Sprite& s) {
         s.addChild(button("ok_bt", 100, 100));
         // The board spans (150, 110) to (250, 140). It leaves much of the button free but holds
         // its centre (160, 125), and the centre is what counts.
         s.addChild(board(150, 110, 100, 30, 0x333333));
       },
       "ok_bt: a tap at its centre (160, 125) reaches #1"},
      {"a button under another's button",
       [](rt::Sprite& s) {
         s.addChild(button("ok_bt", 100, 100));
         // The second button reaches from y 110 to 160 and so takes the first one's centre. Its
         // own centre (160, 135) stays on top, which keeps this at one fault.
         s.addChild(button("tab_bt", 100, 110));
       },
       "ok_bt: a tap at its centre (160, 125) reaches tab_bt"},
      {"a text on its board", [](rt::Sprite& s) { s.addChild(label("name_txt", "萧青萝", 100, 300)); }, ""},
      {"a text off the stage", [](rt::Sprite& s) { s.addChild(label("name_txt", "萧青萝", -100, 300)); },
       "name_txt: \"萧青萝\" at"},
      {"a text under a later picture of the screen",
       [](rt::Sprite& s) {
         s.addChild(label("count_txt", "12", 100, 300));
         // Only the first 50 units of the label's 200-unit box are covered, but the two digits
         // stand there.
         s.addChild(board(90, 290, 60, 60, 0x336699));
       },
       "count_txt: \"12\" lies under #1"},
      {"a board under the screen's own entry page",
       [](rt::Sprite& s) {
         s.addChild(button("ok_bt", 100, 100));
         s.addChild(label("count_txt", "12", 100, 300));
         // The page fills the whole 640 by 960, so both the button and the text lie under it. That
         // counts as a page replacing what was there, and not as a fault.
         auto page = board(0, 0, 640, 960, 0xf3e2c0);
         page->addChild(button("join_bt", 260, 500));
         s.addChild(page);
         s.addChild(button("back_bt", 0, 0));  // the back bar over the page: the page takes not every tap
       },
       ""},
      {"a button under a panel of half the width",
       [](rt::Sprite& s) {
         s.addChild(button("ok_bt", 100, 100));
         // The counterpart of the page above: at 320 of 640 units wide the panel is no replacement
         // for the screen, so the button it covers is reported again.
         s.addChild(board(0, 0, 320, 960, 0xf3e2c0));
       },
       "ok_bt: a tap at its centre (160, 125) reaches #1"},
      {"a text under a see-through veil", [](rt::Sprite& s) {
         s.addChild(label("count_txt", "12", 100, 300));
         // Same place and size as the opaque board that hides this text above; only the fill's
         // alpha of 0.3 makes the difference.
         s.addChild(board(90, 290, 60, 60, 0x000000, 0.3));
       }, ""},
      {"a text wider than its box",
       [](rt::Sprite& s) {
         auto t = label("tip_txt", "一二三四五六七八九十一二三四五六七八九十", 100, 300);
         // Narrowed after the text is set. Twenty full-width characters would fit on one line of
         // 80 units only at 4 units each.
         t->setWidth(80);
         s.addChild(t);
       },
       "tip_txt: a line of"},
      {"a panel on the stage", [](rt::Sprite& s) { s.addChild(board(110, 90, 420, 680, 0xf3e2c0)); }, ""},
      {"a panel past the left edge", [](rt::Sprite& s) { s.addChild(board(-10, -10, 420, 680, 0xf3e2c0)); },
       "#0: its panel (-10, -10)–(410, 670) leaves the shown area"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new app for each case, so nothing one case put on the stage can cover or be reported in
    // the next.
    TestApp app;
    auto screen = std::make_shared<rt::Sprite>();
    screen->name = "screen";
    app.stage().addChild(screen);
    c.build(*screen);
    auto faults = looks::layoutFaults(app.stage(), *screen);
    if (std::string(c.fault).empty()) {
      EXPECT_TRUE(faults.empty()) << joined(faults);
    } else {
      // Exactly one fault, so a check that also reports something harmless fails here. The
      // assertion must come first, since the next line reads faults[0]; when it fails, the
      // remaining cases are not run.
      ASSERT_EQ(faults.size(), 1u) << joined(faults);
      EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
  }
}

TEST(LooksChecks, ContrastRatioFollowsTheWcagFormula) {
  // The formula is (lighter + 0.05) / (darker + 0.05) on relative luminance: 1.05 / 0.05 = 21, the
  // largest ratio possible.
  EXPECT_NEAR(looks::contrastRatio(0x000000, 0xffffff), 21, 1e-9);
  EXPECT_NEAR(looks::contrastRatio(0x777777, 0x777777), 1, 1e-9);
  // The grey has a luminance of about 0.184, so 1.05 / 0.234 gives 4.48.
  EXPECT_NEAR(looks::contrastRatio(0xffffff, 0x777777), 4.48, 0.01);
  // The lighter colour goes on top of the fraction whichever argument it is, so swapping them
  // changes nothing.
  EXPECT_DOUBLE_EQ(looks::contrastRatio(0x4a2c10, 0x3b2a1c), looks::contrastRatio(0x3b2a1c, 0x4a2c10));
}

TEST(LooksChecks, ContrastJudgesEachTextAgainstWhatLiesBehindIt) {
  struct Case {
    const char* name;
    std::uint32_t text, behind;
    double alpha;
    bool fault;
  };
  // The last two cases differ only in alpha. At 0.2 the red channel seen is 0.2 × 74 + 0.8 × 243 ≈
  // 209 against 243 behind it, so the check has to judge the blended colour, not the text's own.
  const Case cases[] = {
      {"dark brown on dark brown", 0x4a2c10, 0x3b2a1c, 1, true},
      {"cream on dark brown", 0xf3d28a, 0x3b2a1c, 1, false},
      {"dark brown on cream", 0x4a2c10, 0xf3e2c0, 1, false},
      {"dark brown on cream, faded to a fifth", 0x4a2c10, 0xf3e2c0, 0.2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app;
    auto screen = std::make_shared<rt::Sprite>();
    app.stage().addChild(screen);
    auto t = label("rank_lbl", "排名：", 100, 300, c.text);
    t->alpha = c.alpha;
    screen->addChild(t);
    // One flat colour the size of the design stage stands for what is drawn behind the text. The
    // 0xff on top makes each pixel opaque.
    rt::BitmapData behind(640, 960, 0xff000000 | c.behind);
    auto faults = looks::contrastFaults(app.stage(), *screen, behind);
    EXPECT_EQ(faults.size(), c.fault ? 1u : 0u) << joined(faults);
    // The size check above does not stop the test, hence the guard before faults[0].
    if (c.fault && !faults.empty()) {
      EXPECT_NE(faults[0].find("rank_lbl: \"排名：\""), std::string::npos) << faults[0];
    }
  }
}

// Text and background are the pair that fails in the test above, so a missing fault can only mean
// the label was taken as out of view. The first case, with no cover, proves the pair still fails.
TEST(LooksChecks, ContrastLeavesOutTextsOutOfView) {
  struct Case {
    const char* name;
    std::function<void(rt::Sprite& screen)> cover;  // what is drawn after the label
    bool fault;
  };
  const Case cases[] = {
      {"in view", [](rt::Sprite&) {}, true},
      {"under the screen's entry page",
       [](rt::Sprite& s) {
         s.addChild(board(0, 0, 640, 960, 0x3b2a1c));
         s.addChild(button("back_bt", 0, 0));
       },
       false},
      {"wholly under a cup of another group",
       [](rt::Sprite& s) {
         auto cup = std::make_shared<rt::Sprite>();
         // The board reaches from (80, 280) to (320, 360), right around the label's box of (100,
         // 300) to (300, 330).
         cup->addChild(board(80, 280, 240, 80, 0x3b2a1c));
         s.addChild(cup);
       },
       false},
      {"half under a cup of another group",
       [](rt::Sprite& s) {
         auto cup = std::make_shared<rt::Sprite>();
         // This one ends at x 140, so the text from there on is still seen and still has to be
         // readable.
         cup->addChild(board(80, 280, 60, 80, 0x3b2a1c));
         s.addChild(cup);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app;
    auto screen = std::make_shared<rt::Sprite>();
    app.stage().addChild(screen);
    // The label sits in a group of its own, so the cup is no sibling of it; the cover has to be
    // found through the drawing order of their parents.
    auto group = std::make_shared<rt::Sprite>();
    group->addChild(label("rank_lbl", "排名：", 100, 300, 0x4a2c10));
    screen->addChild(group);
    c.cover(*screen);
    rt::BitmapData behind(640, 960, 0xff3b2a1c);
    EXPECT_EQ(looks::contrastFaults(app.stage(), *screen, behind).size(), c.fault ? 1u : 0u);
  }
}

TEST(LooksChecks, CoverFindsTheBandsAPopupLeavesOnATallScreen) {
  ASSERT_TRUE(sdl_support::sharedFonts()->usable());
  struct Case {
    const char* name;
    int w, h;
    rt::Rect backdrop;
    const char* fault;  // a piece of the first fault; "" for none
  };
  // On the tall screen the scale is 1080 / 640 = 1.6875, so 2160 pixels show 1280 units: the
  // design's 960 and 160 more above and below. A backdrop from 0 to 960 leaves both bands open,
  // while one from -480 to 1440 covers them.
  const Case cases[] = {
      {"a design-sized backdrop on the standard screen", 640, 960, {0, 0, 640, 960}, ""},
      {"a design-sized backdrop on a tall screen", 1080, 2160, {0, 0, 640, 960}, "a tap within (0, -160)–(640, 0)"},
      {"a backdrop for any screen on a tall screen", 1080, 2160, {0, -480, 640, 1920}, ""},
      {"a half-screen panel on the tablet", 1536, 2048, {0, 0, 640, 480}, "a tap within (0, 480)–(640, 960)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app(c.w, c.h);
    rt::sdl::SdlSnapshotter snap(sdl_support::sharedFonts(), std::make_shared<rt::sdl::PictureCache>());
    looks::TapCatcher catcher(app.stage());
    // Half-transparent black: where it covers, the stage shows through dimmed, and that must not
    // count as a fault.
    auto popup = board(c.backdrop.x, c.backdrop.y, c.backdrop.width, c.backdrop.height, 0x000000, 0.5);
    app.stage().addChild(popup);
    // Drawn after the popup is added, so the picture holds the popup over the stage.
    auto drawn = snap.drawStage(app.stage());
    ASSERT_TRUE(drawn);
    auto faults = looks::coverFaults(app.stage(), catcher, *drawn);
    if (std::string(c.fault).empty()) {
      EXPECT_TRUE(faults.empty()) << joined(faults);
    } else {
      // No exact count here, because one gap gives a fault for the tap and another for the
      // picture, and a tall screen has two gaps. The tap fault has to come first; the other may
      // stand anywhere.
      ASSERT_FALSE(faults.empty());
      EXPECT_NE(faults[0].find(c.fault), std::string::npos) << joined(faults);
      bool shows = false;
      for (auto& f : faults) shows = shows || f.find("what lies under the screen shows") != std::string::npos;
      EXPECT_TRUE(shows) << "the band is drawn undimmed, too" << joined(faults);
    }
  }
}

}  // namespace
