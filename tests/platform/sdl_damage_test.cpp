// Drawing only what changed: after each kind of change, a frame that redraws only the
// damaged regions leaves the same pixels as a full redraw of the same tree; an idle stage
// presents nothing; a countdown repaints its own field; a long list is culled to its
// mask without changing what a touch finds; fills written on the CPU, opaque or blended,
// match SDL's own fills bit for bit; flat triangles written on the CPU cover each pixel
// whose centre is inside, once.
#include <SDL.h>

#include <cstring>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdl_support.h"

using namespace rt;
using namespace sdl_support;

namespace {

// Handles to the objects buildScene puts on the stage, so that a test can change one part by name.
// Being shared, they also keep an object alive after it has been taken off the stage.
struct Scene {
  std::shared_ptr<Shape> backdrop, panel, marker;
  std::shared_ptr<TextField> title, note;
  std::shared_ptr<Sprite> list, content;
  std::shared_ptr<Shape> listMask;
  std::shared_ptr<Bitmap> pixels;
  std::shared_ptr<Sprite> turned;
  std::vector<std::shared_ptr<Sprite>> rows;
};

std::shared_ptr<TextField> label(const std::string& text, double x, double y, std::uint32_t color) {
  auto t = std::make_shared<TextField>();
  t->defaultTextFormat.size = 22;
  t->defaultTextFormat.color = color;
  // The size is fixed rather than fitted to the text, so a new text repaints within the same 220
  // by 34 box.
  t->setWidth(220);
  t->setHeight(34);
  t->setText(text);
  t->x = x;
  t->y = y;
  return t;
}

// A screen like the game's: a picture-like ground, a dimmed backdrop over it, an opaque
// panel with text, a masked list of 60 rows (most of them outside the mask), a bitmap
// and a turned shape.
Scene buildScene(Stage& stage) {
  Scene s;
  auto ground = std::make_shared<Sprite>();
  // Twelve bands of 80 fill the 960 px height, each in its own colour, so a patch repainted from
  // the wrong place shows up. No channel overflows into the next: red, the largest, ends at 0x20 +
  // 11 * 0x0A = 0x8E.
  for (int i = 0; i < 12; ++i) {
    auto band = rectShape(0, i * 80, 640, 80, 0x203040 + static_cast<std::uint32_t>(i) * 0x0A0604);
    ground->addChild(band);
  }
  stage.addChild(ground);
  // Translucent over the whole stage, so a repainted region must start again from the ground
  // below. Blending over old pixels would darken them a second time.
  s.backdrop = rectShape(0, 0, 640, 960, 0x000000, 0.55);
  stage.addChild(s.backdrop);
  s.panel = rectShape(60, 90, 520, 300, 0xD8C8A0);
  stage.addChild(s.panel);
  s.title = label("青罗 初见", 90, 110, 0x402010);
  s.note = label("倒计时 00:10", 90, 160, 0x802020);
  stage.addChild(s.title);
  stage.addChild(s.note);
  s.marker = rectShape(0, 0, 40, 40, 0x30A050, 0.8);
  s.marker->x = 400;
  s.marker->y = 250;
  stage.addChild(s.marker);

  s.list = std::make_shared<Sprite>();
  s.list->x = 80;
  s.list->y = 430;
  // In the list's coordinates, reaching from -5 to 325 in height. With rows 56 apart, row 5 starts
  // at 280 and row 6 at 336, so six of the sixty rows show at first.
  s.listMask = rectShape(-5, -5, 490, 330, 0x000000);
  s.list->addChild(s.listMask);
  s.content = std::make_shared<Sprite>();
  // The mask is a child of the list, not of the content. Scrolling the content therefore moves the
  // rows beneath a mask that stays put.
  s.content->mask = s.listMask;
  s.list->addChild(s.content);
  for (int i = 0; i < 60; ++i) {
    auto row = std::make_shared<Sprite>();
    row->graphics.beginFill(i % 2 ? 0x506070 : 0x607080, 0.9);
    row->graphics.drawRoundRect(0, 0, 470, 50, 12);
    row->y = i * 56;
    // The label is the row's first child; the tests rely on that when they change its text through
    // getChildAt(0).
    row->addChild(label("第" + std::to_string(i + 1) + "行", 10, 8, 0xFFFFFF));
    s.content->addChild(row);
    s.rows.push_back(row);
  }
  stage.addChild(s.list);

  auto data = std::make_shared<BitmapData>(32, 24, 0xFF3080C0);
  s.pixels = std::make_shared<Bitmap>(data);
  s.pixels->x = 500;
  s.pixels->y = 800;
  stage.addChild(s.pixels);

  s.turned = std::make_shared<Sprite>();
  s.turned->graphics.beginFill(0xE0A030, 0.7);
  // Drawn around its own origin, so that a rotation turns it in place.
  s.turned->graphics.drawRect(-30, -20, 60, 40);
  s.turned->x = 150;
  s.turned->y = 850;
  s.turned->rotation = 30;
  stage.addChild(s.turned);
  return s;
}

// Offscreen pixels as bytes, for an exact comparison.
std::vector<std::uint32_t> pixelsOf(sdl::Offscreen& off) {
  // Expects finish() to have been called on the offscreen, as the callers here do. Rows are copied
  // one by one because the surface's pitch may be larger than four bytes times the width.
  SDL_Surface* s = off.surface();
  std::vector<std::uint32_t> px(static_cast<size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(px.data() + static_cast<size_t>(y) * s->w, static_cast<const char*>(s->pixels) + y * s->pitch,
                static_cast<size_t>(s->w) * 4);
  return px;
}

// Where two pictures differ: the first such pixel, or "" when they are the same.
std::string firstDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int w) {
  // Checked first, because the loop below indexes both pictures by the size of a.
  if (a.size() != b.size()) return "sizes differ";
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i])
      return "pixel (" + std::to_string(i % w) + "," + std::to_string(i / w) + "): " + show(rgba(a[i])) + " vs " +
             show(rgba(b[i]));
  return "";
}

// Where a frame drawn from changes differs from a full redraw of the same stage ("" when
// nowhere).
std::string differenceFromFullRedraw(sdl::Offscreen& live, Stage& stage,
                                     const std::shared_ptr<sdl::PictureCache>& pictures) {
  live.finish();
  SDL_Surface* s = live.surface();
  // Uses the same fonts and pictures as the live one, so that a difference can come only from how
  // the frame was put together.
  sdl::Offscreen full(s->w, s->h, sharedFonts(), pictures);
  full.renderer().drawStage(stage);
  full.finish();
  return firstDifference(pixelsOf(live), pixelsOf(full), s->w);
}

// Adds up the rectangles of the last frame. Where two overlap, the shared part counts twice, so
// the sum can exceed the area really touched but does not fall below it.
long long damagedArea(const sdl::Renderer& r) {
  long long a = 0;
  for (auto& d : r.lastDamage()) a += d.area();
  return a;
}

}  // namespace

using SdlDamage = DrawTest;

TEST_F(SdlDamage, ChangeFramesMatchAFullRedraw) {
  struct Case {
    const char* name;
    std::function<void(Scene&, Stage&)> change;
    double maxShare;  // of the output the change may redraw
  };
  // The shares follow from the geometry. At 640x960, 0.05 allows 30720 pixels, while the marker
  // covers 1600 in each of its two places. The mask covers 490 * 330 = 161700, just over a
  // quarter, so scrolling the list gets 0.3. The backdrop fills the stage and gets 1.0.
  const std::vector<Case> cases = {
      {"move", [](Scene& s, Stage&) { s.marker->x += 37; s.marker->y -= 11.5; }, 0.05},
      {"hide", [](Scene& s, Stage&) { s.marker->visible = false; }, 0.05},
      {"alpha", [](Scene& s, Stage&) { s.title->alpha = 0.4; }, 0.05},
      {"text change", [](Scene& s, Stage&) { s.note->setText("倒计时 00:09"); }, 0.05},
      {"bitmap pixels", [](Scene& s, Stage&) { s.pixels->bitmapData()->setPixel32(3, 4, 0xFFFFFFFF); }, 0.05},
      {"turned", [](Scene& s, Stage&) { s.turned->rotation = 75; }, 0.05},
      {"order", [](Scene& s, Stage& st) { st.setChildIndex(s.marker.get(), st.getChildIndex(s.panel.get())); }, 0.05},
      {"child added under the mask",
       [](Scene& s, Stage&) {
         auto extra = rectShape(0, 0, 200, 30, 0xC03030);
         extra->x = 100;
         extra->y = 120;
         s.content->addChild(extra);
       },
       0.05},
      {"row scrolled out of the mask", [](Scene& s, Stage&) { s.rows[1]->y = 2000; }, 0.05},
      {"row taken out of the list onto the stage",
       [](Scene& s, Stage& st) {
         // Adding the row to the stage takes it out of the list, so the gap it leaves and the
         // place it lands on are both damaged, and the mask no longer cuts it.
         auto row = s.rows[2];
         st.addChild(row);
         row->x = 90;
         row->y = 20;
       },
       0.25},
      {"list scrolled", [](Scene& s, Stage&) { s.content->y -= 83; }, 0.3},
      {"mask moved", [](Scene& s, Stage&) { s.listMask->y += 40; }, 0.3},
      {"backdrop dimmer", [](Scene& s, Stage&) { s.backdrop->alpha = 0.8; }, 1.0},
      {"text in a row", [](Scene& s, Stage&) { static_cast<TextField*>(s.rows[0]->getChildAt(0))->setText("改"); },
       0.05},
      {"row hidden", [](Scene& s, Stage&) { s.rows[3]->visible = false; }, 0.05},
      {"rows out of order", [](Scene& s, Stage&) { s.rows[0]->y = s.rows[4]->y; s.rows[4]->y = 0; }, 0.1},
      {"mask taken off", [](Scene& s, Stage&) { s.content->mask = nullptr; }, 1.0},
  };
  struct Screen {
    int w, h;
  };
  // Design pixels one to one, and a screen the design is scaled to.
  for (Screen screen : {Screen{640, 960}, Screen{720, 1400}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(screen.w) + "x" + std::to_string(screen.h));
      // Each case starts from a new runtime. The stage has to be fetched after the reset, as a
      // reference taken before it would point at the old one.
      rt::Runtime::reset();
      Stage& stage = rt::Runtime::get().stage();
      // At 720x1400 the design is scaled by 720 / 640 = 1.125 and ends up 1080 px high, with 160
      // px above and below. Edges then fall between pixels, where rounding of damaged regions
      // matters.
      stage.setScreenSize(screen.w, screen.h);
      Scene s = buildScene(stage);
      sdl::Offscreen live(screen.w, screen.h, sharedFonts(), pictures);
      ASSERT_TRUE(live.ok());
      ASSERT_TRUE(live.renderer().drawStageChanges(stage));  // the first draws everything
      EXPECT_FALSE(live.renderer().drawStageChanges(stage)) << "nothing changed";
      c.change(s, stage);
      ASSERT_TRUE(live.renderer().drawStageChanges(stage));
      // This bound and the comparison below need each other: repainting everything would pass the
      // comparison alone, and repainting too little would pass the bound alone.
      EXPECT_LE(damagedArea(live.renderer()), static_cast<long long>(c.maxShare * screen.w * screen.h));
      EXPECT_EQ(differenceFromFullRedraw(live, stage, pictures), "");
    }
  }
}

// The same changes one after another, each followed by a change frame: what an unchanged
// part gave in an earlier frame is taken again only while it still holds.
TEST_F(SdlDamage, ASequenceOfChangeFramesMatchesAFullRedrawAtEachStep) {
  // Each step works on the scene the steps before it left behind, so their order matters: the mask
  // steps, for example, count on where the marker was moved earlier.
  const std::vector<std::pair<const char*, std::function<void(Scene&, Stage&)>>> steps = {
      {"list scrolled", [](Scene& s, Stage&) { s.content->y -= 120; }},
      {"nothing", [](Scene&, Stage&) {}},
      {"row text", [](Scene& s, Stage&) { static_cast<TextField*>(s.rows[5]->getChildAt(0))->setText("五"); }},
      {"marker moved", [](Scene& s, Stage&) { s.marker->x -= 200; }},
      {"list scrolled back", [](Scene& s, Stage&) { s.content->y += 120; }},
      {"panel hidden", [](Scene& s, Stage&) { s.panel->visible = false; }},
      {"nothing", [](Scene&, Stage&) {}},
      {"panel shown", [](Scene& s, Stage&) { s.panel->visible = true; }},
      {"bitmap pixels", [](Scene& s, Stage&) { s.pixels->bitmapData()->setPixel32(1, 1, 0xFF00FF00); }},
      {"list moved", [](Scene& s, Stage&) { s.list->x += 9; }},
      {"row moved back and forth", [](Scene& s, Stage&) { s.rows[2]->x += 30; }},
      {"", [](Scene& s, Stage&) { s.rows[2]->x -= 30; }},
      {"mask taken off", [](Scene& s, Stage&) { s.content->mask = nullptr; }},
      {"a mask from outside the list",
       [](Scene& s, Stage&) {
         // The marker is a child of the stage, not of the list, so a change to it must also damage
         // the content it masks. By now its x is 200, and at y 440 it lets a 40 by 40 piece of the
         // list show.
         s.content->mask = s.marker;
         s.marker->y = 440;
       }},
      {"that mask moved", [](Scene& s, Stage&) { s.marker->y += 30; s.marker->x -= 100; }},
      {"that mask grew", [](Scene& s, Stage&) { s.marker->scaleX = 3; }},
      {"mask put back", [](Scene& s, Stage&) { s.content->mask = s.listMask; }},
  };
  Stage& stage = rt::Runtime::get().stage();
  Scene s = buildScene(stage);
  sdl::Offscreen live(640, 960, sharedFonts(), pictures);
  ASSERT_TRUE(live.renderer().drawStageChanges(stage));
  for (auto& [name, change] : steps) {
    SCOPED_TRACE(name);
    change(s, stage);
    // The result is ignored because the steps named "nothing" have nothing to draw.
    live.renderer().drawStageChanges(stage);
    // Stops at the first difference, since every later step draws on top of this picture and would
    // only repeat the fault.
    ASSERT_EQ(differenceFromFullRedraw(live, stage, pictures), "");
  }
}

TEST_F(SdlDamage, AnIdleStagePresentsNothingAndNeedsNoWakeUp) {
  Stage& stage = app.stage();
  Scene s = buildScene(stage);
  sdl::Offscreen off(640, 960, sharedFonts(), pictures);
  int presents = 0;
  // Stands in for the loop's presenting: drawStageChanges returns true only when it drew
  // something, so presents counts the frames a window would have shown.
  app.rt().onDraw = [&] {
    if (off.renderer().drawStageChanges(stage)) ++presents;
  };
  app.advance(100);
  EXPECT_EQ(presents, 1);  // the first frame
  EXPECT_EQ(app.rt().nextWakeAt(), INFINITY) << "nothing moves and no timer waits";
  app.advance(1000);
  EXPECT_EQ(presents, 1);
  // The callback holds references to off and presents, which end with this function, so it must be
  // taken out first.
  app.rt().onDraw = nullptr;
}

// Like the courtyard's cat at the first scene: a clip that plays for ever off the screen
// keeps its frames and frame scripts exact, and nothing is drawn or presented for it.
TEST_F(SdlDamage, AClipPlayingOffTheScreenKeepsItsFramesAndPresentsNothing) {
  Stage& stage = app.stage();
  Scene s = buildScene(stage);
  auto clip = std::make_shared<MovieClip>();
  clip->setTotalFrames(8);
  // Each frame has a rectangle of its own width, 31 to 38, so every step of the clip is a real
  // change and would be repainted if it were on the screen.
  for (int f = 1; f <= 8; ++f) clip->addTimelineChild(rectShape(0, 0, 30 + f, 30, 0x00FF00), f, f);
  int entered = 0;
  clip->addFrameScript(1, [&] { ++entered; });
  // The widest frame reaches from -400 to -362, wholly left of the stage.
  clip->x = -400;
  stage.addChild(clip);
  clip->play();
  sdl::Offscreen off(640, 960, sharedFonts(), pictures);
  int presents = 0;
  app.rt().onDraw = [&] {
    if (off.renderer().drawStageChanges(stage)) ++presents;
  };
  app.advance(100);
  EXPECT_EQ(presents, 1);
  const int before = clip->currentFrame(), enteredBefore = entered;
  app.advance(1000);  // 30 frames
  EXPECT_EQ(presents, 1) << "nothing visible changed";
  // Frames count from 1, so the sum is done from 0 and shifted back. From frame 4, 30 steps give
  // (3 + 30) % 8 + 1 = 2.
  EXPECT_EQ(clip->currentFrame(), (before - 1 + 30) % 8 + 1);
  int firsts = 0;
  // Counts how many of the 30 steps land on frame 1, where the script sits. From frame 4 these are
  // steps 5, 13, 21 and 29, so the script must have run four times.
  for (int k = 1; k <= 30; ++k) firsts += (before - 1 + k) % 8 == 0;
  EXPECT_EQ(entered - enteredBefore, firsts);
  clip->x = 100;
  // Just over one frame at 30 frames a second, enough for the move to be drawn.
  app.advance(34);
  EXPECT_EQ(presents, 2) << "on the screen it is drawn";
  EXPECT_EQ(differenceFromFullRedraw(off, stage, pictures), "");
  app.rt().onDraw = nullptr;
}

TEST_F(SdlDamage, ACountdownRepaintsItsOwnFieldOnly) {
  Stage& stage = app.stage();
  Scene s = buildScene(stage);
  sdl::Offscreen off(640, 960, sharedFonts(), pictures);
  int left = 10;
  // A std::function, so that the lambda can name itself and schedule its next call. It is captured
  // by reference, so tick and left must live as long as the clock is advanced.
  std::function<void()> tick = [&] {
    s.note->setText("倒计时 00:0" + std::to_string(--left));
    app.rt().schedule(1000, tick);
  };
  app.rt().schedule(1000, tick);
  std::vector<std::vector<sdl::PixRect>> repaints;
  app.rt().onDraw = [&] {
    if (off.renderer().drawStageChanges(stage)) repaints.push_back(off.renderer().lastDamage());
  };
  app.advance(50);
  ASSERT_EQ(repaints.size(), 1u);
  EXPECT_EQ(app.rt().nextWakeAt(), 1000) << "the loop sleeps until the countdown's timer";
  for (int i = 0; i < 3; ++i) app.advance(1000);
  ASSERT_EQ(repaints.size(), 4u) << "one repaint a second";
  // The bounds are compared directly with pixel rectangles, which works because the stage is drawn
  // here at its design size. The 4 px margin leaves room for rounding outward.
  Rect field = s.note->getBounds(nullptr);
  sdl::PixRect around{static_cast<int>(field.x) - 4, static_cast<int>(field.y) - 4,
                      static_cast<int>(field.right()) + 4, static_cast<int>(field.bottom()) + 4};
  // Starts at 1 because the first repaint is the whole stage.
  for (size_t i = 1; i < repaints.size(); ++i)
    for (auto& d : repaints[i]) EXPECT_TRUE(around.holds(d)) << d.x0 << "," << d.y0 << " " << d.x1 << "," << d.y1;
  EXPECT_EQ(differenceFromFullRedraw(off, stage, pictures), "");
  app.rt().onDraw = nullptr;
}

TEST_F(SdlDamage, CulledListsDrawOnlyTheirVisibleRowsAndTouchesFindTheSameRows) {
  Stage& stage = app.stage();
  auto list = std::make_shared<Sprite>();
  list->x = 40;
  list->y = 100;
  auto mask = rectShape(0, 0, 400, 300, 0);
  list->addChild(mask);
  auto content = std::make_shared<Sprite>();
  content->mask = mask;
  list->addChild(content);
  constexpr int kRows = 2000;
  // Plain pointers used for comparison; the rows own the buttons and stay on the stage throughout
  // the test.
  std::vector<DisplayObject*> buttons;
  for (int i = 0; i < kRows; ++i) {
    auto row = std::make_shared<Sprite>();
    row->name = "row" + std::to_string(i);
    row->graphics.beginFill(0x405060);
    row->graphics.drawRect(0, 0, 380, 40);
    row->y = i * 50;
    auto button = std::make_shared<Sprite>();
    button->graphics.beginFill(0xA0A040);
    button->graphics.drawRect(0, 0, 60, 30);
    // Sticks out past the row's right end: found there too.
    button->x = 350;
    button->y = 5;
    row->addChild(button);
    buttons.push_back(button.get());
    content->addChild(row);
  }
  stage.addChild(list);
  // In the list, row i starts at i * 50 - 1000: row 20 at 0, and row 26 at 300, right on the
  // mask's lower edge.
  content->y = -1000;  // rows 20 to 26 in view

  sdl::Offscreen off(640, 960, sharedFonts(), pictures);
  off.renderer().drawStage(stage);
  // Seven rows with a button each make 14 objects, plus a few containers. Without culling there
  // would be over 4000.
  EXPECT_LT(off.renderer().stats().objectsDrawn, 40u) << "only the rows in view";

  struct Touch {
    const char* name;
    Point at;
    DisplayObject* want;
  };
  // Points are on the stage and the list starts at (40, 100). For row 22's button, x 435 is 395 in
  // the list: past the row's end at 380, but before the button's at 410 and the mask's at 400.
  const std::vector<Touch> touches = {
      {"row 20", {100, 120}, content->getChildAt(20)},
      {"row 25", {100, 100 + 5 * 50 + 20}, content->getChildAt(25)},
      {"button of row 22 past the row's end", {40 + 400 - 5, 100 + 2 * 50 + 10}, buttons[22]},
      // The list's own area (its mask's shape) takes what no row does.
      {"gap between rows", {100, 100 + 45}, list.get()},
      {"below the mask, where row 27 would be", {100, 100 + 7 * 50 + 20}, &stage},
      {"above the list", {100, 90}, &stage},
  };
  for (const Touch& t : touches) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(hitTarget(stage, t.at), t.want);
  }
}

TEST_F(SdlDamage, CpuFillsMatchSdlsFills) {
  struct Case {
    std::uint32_t rgb;
    double alpha;
  };
  // Covers blended and opaque fills. A very low alpha such as 0.01 leaves so little of the colour
  // that a different way of rounding would show at once.
  const std::vector<Case> cases = {{0x000000, 0.5}, {0xFFFFFF, 0.01}, {0x3080C0, 0.3}, {0xFF0000, 0.99}, {0x7F7F7F, 0.75},
                                 {0x3080C0, 1.0},  {0x000000, 1.0},  {0xFFFFFF, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rgb) + " at " + std::to_string(c.alpha));
    // Every value of every channel under the fill, and an odd width for the row ends.
    auto ground = std::make_shared<BitmapData>(257, 64);
    // Red follows x, and green follows x * 7 modulo 256, which also takes all 256 values because 7
    // is odd. Alpha and blue change with the row, so the fill meets many mixtures of channels.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 257; ++x)
        ground->setPixel32(x, y, (static_cast<std::uint32_t>(y * 4) << 24) | (static_cast<std::uint32_t>(x & 255) << 16) |
                                     (static_cast<std::uint32_t>((x * 7) & 255) << 8) | static_cast<std::uint32_t>(y * 3));
    auto tree = std::make_shared<Sprite>();
    tree->addChild(std::make_shared<Bitmap>(ground));
    // The fractional left edge and width make both ways of filling round to the same columns, and
    // the rows left uncovered at the top and bottom show any fill that runs over.
    tree->addChild(rectShape(0.4, 1, 256.2, 60, c.rgb, c.alpha));
    sdl::Offscreen cpu(257, 64, sharedFonts(), pictures);
    cpu.renderer().draw(*tree, Matrix{});
    cpu.finish();
    sdl::Offscreen sdlOnly(257, 64, sharedFonts(), pictures);
    // Takes away the surface the CPU fills write to, so the same tree is filled by SDL. It has to
    // come before the draw.
    sdlOnly.renderer().setDirectSurface(nullptr);
    sdlOnly.renderer().draw(*tree, Matrix{});
    sdlOnly.finish();
    EXPECT_EQ(firstDifference(pixelsOf(cpu), pixelsOf(sdlOnly), 257), "");
  }
}

TEST_F(SdlDamage, CpuTrianglesCoverEachPixelCentreInsideOnce) {
  struct Case {
    const char* name;
    std::vector<Point> corners;  // a convex outline, drawn as a filled path
    double alpha;
  };
  const std::vector<Case> cases = {
      {"triangle", {{10.3, 5.2}, {150.7, 40.1}, {60.2, 180.9}}, 1.0},
      {"thin slanted band", {{20, 20}, {23.5, 18}, {183.5, 148}, {180, 150}}, 0.5},
      {"quad at fractions", {{30.25, 60.75}, {170.5, 50.1}, {160.2, 170.6}, {40.4, 150.3}}, 0.3},
  };
  // Whether the centre (px, py) is inside the convex outline (either turning sense): 1 in,
  // 0 out, -1 on an edge, where either answer is right.
  auto inside = [](const std::vector<Point>& c, double px, double py) {
    // The cross product's sign tells on which side of an edge the point lies. Inside a convex
    // outline the side is the same for every edge, so the first sign found is kept and a different
    // one means outside.
    int sign = 0;
    bool edge = false;
    for (size_t i = 0; i < c.size(); ++i) {
      const Point& a = c[i];
      const Point& b = c[(i + 1) % c.size()];
      const double cross = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
      if (cross == 0) {
        // Zero only puts the point on the edge's line, which runs on past the corners. The loop
        // continues, as another edge may still show the point to be outside.
        edge = true;
        continue;
      }
      const int s = cross > 0 ? 1 : -1;
      if (sign != 0 && s != sign) return 0;
      sign = s;
    }
    return edge ? -1 : 1;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto tree = std::make_shared<Sprite>();
    // An opaque white ground, so that every pixel that is not white has been inked by the shape.
    tree->addChild(rectShape(0, 0, 200, 200, 0xFFFFFF));
    auto shape = std::make_shared<Shape>();
    shape->graphics.beginFill(0x2040C0, c.alpha);
    shape->graphics.moveTo(c.corners[0].x, c.corners[0].y);
    for (size_t i = 1; i < c.corners.size(); ++i) shape->graphics.lineTo(c.corners[i].x, c.corners[i].y);
    shape->graphics.lineTo(c.corners[0].x, c.corners[0].y);
    shape->graphics.endFill();
    tree->addChild(shape);
    sdl::Offscreen cpu(200, 200, sharedFonts(), pictures);
    cpu.renderer().draw(*tree, Matrix{});
    cpu.finish();
    const std::vector<std::uint32_t> ours = pixelsOf(cpu);
    // The one colour a pixel covered once has: the commonest of the inked pixels.
    std::map<std::uint32_t, int> colours;
    for (std::uint32_t px : ours)
      if (px != 0xFFFFFFFFu) ++colours[px];
    // Must stop the test here: on an empty map, max_element returns end(), which cannot be read.
    ASSERT_FALSE(colours.empty());
    const std::uint32_t once =
        std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int covered = 0, wrong = 0, twice = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        const std::uint32_t px = ours[static_cast<size_t>(y * 200 + x)];
        const int want = inside(c.corners, x + 0.5, y + 0.5);
        const bool got = px != 0xFFFFFFFFu;
        // Where two triangles of the outline overlap, a translucent colour is blended twice and
        // differs from once. At alpha 1.0 a second cover leaves the same colour, so the
        // translucent rows carry this check. It comes before the edge test below, so pixels on an
        // edge are counted too.
        twice += got && px != once;
        if (want < 0) continue;
        // Here want is 0 or 1, so adding it counts the pixels that should be inked.
        covered += want;
        wrong += (want == 1) != got;
      }
    // Guards against a check that looked at almost nothing. Even the thin band has an area of 3.5
    // * 130 + 2 * 160 = 775 pixels.
    EXPECT_GT(covered, 300);
    EXPECT_LE(wrong, 2) << "pixels off the outline's edge";
    EXPECT_EQ(twice, 0) << "pixels blended more than once";
  }
}
