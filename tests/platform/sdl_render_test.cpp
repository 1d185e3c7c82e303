// Drawing of the display tree through the software renderer: shapes, alpha, rotation,
// masks, bitmaps, the screen fit and the offscreen snapshot.
#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <fstream>

#include "sdl_support.h"

using namespace rt;
using namespace sdl_support;

using SdlRender = DrawTest;

namespace {

// One row of the shape test. `draw` has to paint in 0xFF0000, because `inside` is compared with
// opaque red, while `outside` only has to keep alpha 0.
struct ShapeCase {
  const char* name;
  std::function<void(Graphics&)> draw;
  Point inside, outside;
};

// The process id in the directory name keeps test processes running side by side out of each
// other's files. The directory is created here but the file is not, so a path can also stand for a
// missing picture.
std::string tempPath(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("ql_sdl_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// Binary mode keeps the PNG bytes free of newline translation, and truncation drops what an
// earlier run left under the same name.
void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Encodes a picture of one colour. A failed encode comes back as an empty string, so a caller that
// needs real bytes has to check the size first.
std::string pngOf(int w, int h, std::uint32_t argb) {
  std::vector<std::uint32_t> px(static_cast<size_t>(w) * h, argb);
  auto png = sdl::encodePngPixels(px.data(), w, h);
  return png ? *png : "";
}

}  // namespace

// The outside points mostly sit within the shape's bounding box, so filling the box would fail.
// For the circle, (55, 55) is about 63.6 from the centre against a radius of 50. For the concave
// path, (50, 80) lies in the notch below its tip at (50, 30). The strokes are centred on the
// outline: width 6 around y = 150 covers 147 to 153, which leaves y = 140 empty.
TEST_F(SdlRender, ShapesFillWhereTheyAreDrawnAndNowhereElse) {
  const std::vector<ShapeCase> cases = {
      {"rect", [](Graphics& g) { g.beginFill(0xFF0000); g.drawRect(20, 20, 60, 40); }, {50, 40}, {90, 40}},
      {"circle", [](Graphics& g) { g.beginFill(0xFF0000); g.drawCircle(100, 100, 50); }, {100, 140}, {55, 55}},
      {"ellipse", [](Graphics& g) { g.beginFill(0xFF0000); g.drawEllipse(10, 80, 180, 40); }, {100, 100}, {15, 85}},
      {"round rect corner is cut", [](Graphics& g) { g.beginFill(0xFF0000); g.drawRoundRect(0, 0, 100, 100, 60); },
       {50, 50}, {2, 2}},
      {"concave path", [](Graphics& g) {
         g.beginFill(0xFF0000);
         g.moveTo(0, 0); g.lineTo(100, 0); g.lineTo(100, 100); g.lineTo(50, 30); g.lineTo(0, 100); g.lineTo(0, 0);
       }, {10, 50}, {50, 80}},
      {"stroke only rect", [](Graphics& g) { g.lineStyle(4, 0xFF0000); g.drawRect(20, 20, 100, 100); }, {20, 70}, {70, 70}},
      {"stroked circle is a ring", [](Graphics& g) { g.lineStyle(6, 0xFF0000); g.drawCircle(100, 100, 50); },
       {100, 51}, {100, 100}},
      {"stroked polyline", [](Graphics& g) { g.lineStyle(6, 0xFF0000); g.moveTo(10, 150); g.lineTo(190, 150); },
       {100, 150}, {100, 140}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = std::make_shared<Shape>();
    c.draw(s->graphics);
    auto b = drawOf(*s);
    EXPECT_TRUE(near(at(b, c.inside.x, c.inside.y), {255, 0, 0, 255})) << show(at(b, c.inside.x, c.inside.y));
    EXPECT_EQ(at(b, c.outside.x, c.outside.y).a, 0) << show(at(b, c.outside.x, c.outside.y));
  }
}

// Compares every pixel of a 200 by 200 picture with a formula for the shape. Coordinates are
// fractional on purpose, so that rounding an edge the wrong way shows up as a whole row or column
// of wrong pixels.
TEST_F(SdlRender, FillsCoverExactlyThePixelsWhoseCentresAreInside) {
  struct Case {
    const char* name;
    std::function<void(Graphics&)> draw;
    std::function<bool(double, double)> inside;  // pixel centre -> covered
  };
  // Clamps the point to the inner rectangle spanned by the corner centres, then measures the
  // distance to the clamped point. With x = 10.3, w = 120.5 and r = 14 the centres run from 24.3
  // to 116.8; along the straight sides the distance is at most r, so only corners get cut. Both w
  // and h must be at least 2r, or the clamp bounds cross. drawRoundRect takes the corner's
  // diameter, hence 28 there and 14 here.
  auto inRoundRect = [](double x, double y, double w, double h, double r, double px, double py) {
    if (px < x || px >= x + w || py < y || py >= y + h) return false;
    double cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
  };
  const std::vector<Case> cases = {
      {"rect at fractions", [](Graphics& g) { g.beginFill(0xFF0000); g.drawRect(0.5, 3.4, 33.3, 20.2); },
       [](double px, double py) { return px >= 0.5 && px < 33.8 && py >= 3.4 && py < 23.6; }},
      {"round rect", [](Graphics& g) { g.beginFill(0xFF0000); g.drawRoundRect(10.3, 7.6, 120.5, 60.2, 28); },
       [&](double px, double py) { return inRoundRect(10.3, 7.6, 120.5, 60.2, 14, px, py); }},
      {"ellipse", [](Graphics& g) { g.beginFill(0xFF0000); g.drawEllipse(30.25, 90.7, 100.4, 50.3); },
       [](double px, double py) {
         // Centre and radii follow from the box passed to drawEllipse: 30.25 + 100.4 / 2 = 80.45
         // and 90.7 + 50.3 / 2 = 115.85, with radii 50.2 and 25.15.
         double dx = (px - 80.45) / 50.2, dy = (py - 115.85) / 25.15;
         return dx * dx + dy * dy < 1;
       }},
      {"circle outline", [](Graphics& g) { g.lineStyle(6, 0xFF0000); g.drawCircle(100.2, 100.7, 40); },
       [](double px, double py) {
         // A line of width 6 on radius 40 reaches 3 to each side, so the ring runs from 37 to 43.
         double d = std::hypot(px - 100.2, py - 100.7);
         return d < 43 && d > 37;
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = std::make_shared<Shape>();
    c.draw(s->graphics);
    auto b = drawOf(*s);
    int wrong = 0, covered = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        // Pixel x has its centre at x + 0.5. The first rectangle spans 0.5 to 33.8, so columns 0
        // (centre 0.5) to 33 (centre 33.5) count as covered. Any non-zero alpha counts as drawn.
        bool want = c.inside(x + 0.5, y + 0.5), got = (b->getPixel32(x, y) >> 24) != 0;
        covered += want;
        wrong += want != got;
      }
    // Without this, a formula that is never true would agree with a blank picture.
    EXPECT_GT(covered, 300);
    // Two pixels of slack allow for centres that fall almost on a curve, where rounding may decide
    // either way.
    EXPECT_LE(wrong, 2) << "pixels off the outline's edge";
  }
}

// Alpha of parent and child multiply: 0.5 x 0.5 gives 0.25, and 255 * 0.75 is about 191. Red stays
// 255 throughout because both the white base and the shape have full red, so only green and blue
// reveal the blend. The tolerance of 3 absorbs 8-bit rounding.
TEST_F(SdlRender, AlphaMultipliesDownTheTree) {
  struct Case {
    double outer, inner;
    int expectGreen;  // white background under pure red: green = 255 * (1 - alpha)
  };
  for (auto c : {Case{1, 1, 0}, Case{0.5, 1, 128}, Case{0.5, 0.5, 191}, Case{1, 0, 255}}) {
    SCOPED_TRACE(std::to_string(c.outer) + " x " + std::to_string(c.inner));
    Sprite root;
    root.addChild(rectShape(0, 0, 100, 100, 0xFFFFFF));
    auto outer = std::make_shared<Sprite>();
    outer->alpha = c.outer;
    auto red = rectShape(10, 10, 50, 50, 0xFF0000);
    red->alpha = c.inner;
    outer->addChild(red);
    root.addChild(outer);
    auto b = drawOf(root, 100, 100);
    Rgba p = at(b, 30, 30);
    EXPECT_EQ(p.r, 255);
    EXPECT_NEAR(p.g, c.expectGreen, 3) << show(p);
    EXPECT_NEAR(p.b, c.expectGreen, 3) << show(p);
  }
}

// Rotation turns about the object's own origin, clockwise on a y-down screen: a local point (x, y)
// of the bar lands at (50 - y, 50 + x). A turn about the bar's centre would leave (40, 140) empty.
TEST_F(SdlRender, RotationAndScaleMoveWhatIsDrawn) {
  Sprite root;
  auto bar = rectShape(0, 0, 100, 20, 0x00FF00);
  bar->x = 50;
  bar->y = 50;
  bar->rotation = 90;  // now covers x 30..50, y 50..150
  root.addChild(bar);
  auto sq = rectShape(0, 0, 10, 10, 0x0000FF);
  sq->x = 150;
  sq->y = 10;
  sq->scaleX = 4;  // x 150..190
  root.addChild(sq);
  auto b = drawOf(root);
  EXPECT_TRUE(near(at(b, 40, 140), {0, 255, 0, 255})) << show(at(b, 40, 140));
  EXPECT_EQ(at(b, 100, 60).a, 0);  // where the bar lay before turning
  EXPECT_EQ(at(b, 55, 100).a, 0);
  // Undoing the scale, (185 - 150) / 4 = 8.75 is within the 10 px square, while 195 gives 11.25
  // and falls outside.
  EXPECT_TRUE(near(at(b, 185, 15), {0, 0, 255, 255}));
  EXPECT_EQ(at(b, 195, 15).a, 0);
}

TEST_F(SdlRender, RotatedTextureStillDraws) {
  // Text, bitmaps and cached looks go through textured quads: check the rotated path.
  Sprite root;
  auto bmp = std::make_shared<Bitmap>(std::make_shared<BitmapData>(40, 10, 0xFFFF00FF));
  bmp->x = 100;
  bmp->y = 20;
  bmp->rotation = 90;  // x 90..100, y 20..60
  root.addChild(bmp);
  auto b = drawOf(root);
  EXPECT_TRUE(near(at(b, 95, 50), {255, 0, 255, 255})) << show(at(b, 95, 50));
  // This point is covered if the bitmap is drawn unrotated, at x 100..140 and y 20..30.
  EXPECT_EQ(at(b, 120, 25).a, 0);
}

TEST_F(SdlRender, MasksClipToTheirBoundsAndAreNotDrawnThemselves) {
  Sprite root;
  auto content = std::make_shared<Sprite>();
  content->addChild(rectShape(0, 0, 200, 200, 0xFF0000));
  // The mask is added after the content and has its own colour, so if it were drawn it would cover
  // the red with blue.
  auto mask = rectShape(50, 50, 100, 100, 0x0000FF);
  root.addChild(content);
  root.addChild(mask);
  content->mask = mask;
  // A nested mask narrows further.
  auto inner = std::make_shared<Sprite>();
  inner->addChild(rectShape(0, 0, 200, 200, 0x00FF00));
  // Covers x 0..80, which together with the outer mask's 50..150 leaves 50..80 for the green. It
  // also follows `inner` in the child order, so drawing it would blacken the pixel at x = 60.
  auto innerMask = rectShape(0, 0, 80, 200, 0);
  content->addChild(inner);
  content->addChild(innerMask);
  inner->mask = innerMask;

  auto b = drawOf(root);
  EXPECT_TRUE(near(at(b, 120, 100), {255, 0, 0, 255})) << show(at(b, 120, 100));  // in the mask: red, not blue
  EXPECT_TRUE(near(at(b, 60, 100), {0, 255, 0, 255})) << show(at(b, 60, 100));   // both masks
  EXPECT_EQ(at(b, 20, 100).a, 0);   // outside the outer mask though inside the inner one
  EXPECT_EQ(at(b, 170, 170).a, 0);  // outside both
}

// Three separate reasons to skip, placed side by side: the object's own flag, zero alpha, and a
// hidden parent whose child is itself visible.
TEST_F(SdlRender, InvisibleAndFullyTransparentObjectsAreSkipped) {
  Sprite root;
  auto hidden = rectShape(0, 0, 50, 50, 0xFF0000);
  hidden->visible = false;
  auto clear = rectShape(50, 0, 50, 50, 0xFF0000);
  clear->alpha = 0;
  auto parentHidden = std::make_shared<Sprite>();
  parentHidden->visible = false;
  parentHidden->addChild(rectShape(100, 0, 50, 50, 0xFF0000));
  root.addChild(hidden);
  root.addChild(clear);
  root.addChild(parentHidden);
  auto b = drawOf(root);
  EXPECT_EQ(inked(b, 0, 0, 200, 200), 0);
}

// Each case starts from a valid square that would leave ink, spoils it, and expects an empty
// picture both upright and turned by 30 degrees, since the two go through different drawing paths.
TEST_F(SdlRender, PositionsAndSizesThatAreNotNumbersDrawNothing) {
  const double nan = std::nan(""), inf = INFINITY;
  struct Case {
    const char* name;
    std::function<void(Shape&)> spoil;
  };
  const std::vector<Case> cases = {
      {"x not a number", [&](Shape& s) { s.x = nan; }},
      {"infinite scale", [&](Shape& s) { s.scaleX = inf; }},
      {"alpha not a number", [&](Shape& s) { s.alpha = nan; }},
      {"huge rectangle", [&](Shape& s) { s.graphics.clear(); s.graphics.beginFill(0xFF0000); s.graphics.drawRect(1e300, 0, 1e300, 10); }},
      {"radius not a number", [&](Shape& s) { s.graphics.clear(); s.graphics.beginFill(0xFF0000); s.graphics.drawCircle(50, 50, nan); }},
      {"path through infinity", [&](Shape& s) {
         // The clear comes first because the valid square from rectShape would otherwise still be
         // in the drawing and leave ink.
         s.graphics.clear(); s.graphics.beginFill(0xFF0000); s.graphics.moveTo(0, 0); s.graphics.lineTo(inf, 5); s.graphics.lineTo(5, 50);
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite root;
    auto s = rectShape(10, 10, 50, 50, 0xFF0000);
    c.spoil(*s);
    s->rotation = 0;
    root.addChild(s);
    auto b = drawOf(root, 100, 100);
    EXPECT_EQ(inked(b, 0, 0, 100, 100), 0);
    s->rotation = 30;  // the triangle path too
    b = drawOf(root, 100, 100);
    EXPECT_EQ(inked(b, 0, 0, 100, 100), 0);
  }
  auto tf = std::make_shared<TextField>();
  tf->defaultTextFormat.size = nan;
  tf->setText("字");
  drawOf(*tf, 50, 50);  // no crash is the point
}

// The same renderer draws both times, so a picture kept from the first draw would show up as stale
// green. finish() comes before each pixel read.
TEST_F(SdlRender, PixelBitmapsRedrawWhenTheirPixelsChange) {
  auto data = std::make_shared<BitmapData>(20, 20, 0xFF00FF00);
  Bitmap bmp(data);
  sdl::Offscreen off(40, 40, sharedFonts(), pictures);
  off.renderer().draw(bmp, Matrix{});
  off.finish();
  EXPECT_TRUE(near(rgba(off.pixel(10, 10)), {0, 255, 0, 255}));
  // Changes a single pixel, the one read back below; the size and the bitmap object stay the same,
  // so only the pixel change itself can trigger the redraw.
  data->setPixel32(10, 10, 0xFFFF0000);
  off.renderer().draw(bmp, Matrix{});
  off.finish();
  EXPECT_TRUE(near(rgba(off.pixel(10, 10)), {255, 0, 0, 255})) << show(rgba(off.pixel(10, 10)));
}

// The file is 8 by 8 but the bitmap is declared 64 by 32, so it stretches 8 times across and 4
// times down. (60, 30) is inked only if both factors apply; (70, 30) and (40 down) lie just past
// the edges.
TEST_F(SdlRender, PictureFilesDrawScaledToTheirBitmapSize) {
  std::string path = tempPath("blue.png");
  writeFile(path, pngOf(8, 8, 0xFF0000FF));
  Bitmap bmp(BitmapData::fromFile(path, 64, 32, "blue"));
  auto b = drawOf(bmp, 100, 100);
  EXPECT_TRUE(near(at(b, 60, 30), {0, 0, 255, 255})) << show(at(b, 60, 30));
  EXPECT_EQ(at(b, 70, 30).a, 0);
  EXPECT_EQ(at(b, 30, 40).a, 0);
  EXPECT_EQ(pictures->loads(), 1);
}

TEST_F(SdlRender, BadPictureFilesAreReportedAndDrawNothing) {
  std::string good = pngOf(16, 16, 0xFFFF0000);
  // pngOf returns an empty string on failure, and half of nothing would turn the truncated case
  // into a copy of the empty one.
  ASSERT_GT(good.size(), 40u);
  struct Case {
    const char* name;
    std::string bytes;
    bool create;
  };
  const std::vector<Case> cases = {
      {"truncated.png", good.substr(0, good.size() / 2), true},
      {"garbage.png", std::string(300, '\x5a'), true},
      {"empty.png", "", true},
      {"missing.png", "", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = tempPath(c.name);
    // Removes a leftover from an earlier pass in the same process, so that the missing file really
    // is missing.
    std::filesystem::remove(path);
    if (c.create) writeFile(path, c.bytes);
    Sprite root;
    root.addChild(std::make_shared<Bitmap>(BitmapData::fromFile(path, 16, 16, c.name)));
    testing::internal::CaptureStderr();
    auto b = drawOf(root, 32, 32);
    auto again = drawOf(root, 32, 32);  // reported once, not every frame
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(inked(b, 0, 0, 32, 32), 0);
    EXPECT_EQ(inked(again, 0, 0, 32, 32), 0);
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
    // First and last occurrence coincide when the message appears once. They would also coincide
    // if it never appeared, which the two checks above rule out.
    EXPECT_EQ(err.find("qingluo: picture"), err.rfind("qingluo: picture")) << "reported more than once: " << err;
  }
}

// The design is 640 by 960. On 1080 by 2160 the scale is 1080 / 640 = 1.6875, giving a height of
// 1620 and bands of (2160 - 1620) / 2 = 270, so y = 200 is black and y = 300 white. On 1536 by
// 2048 an even scale would end near x = 1451, so white at x = 1530 shows the stretch.
TEST_F(SdlRender, StageFitFollowsTheScreenShape) {
  struct Case {
    int w, h;
    Point designInside;  // screen pixel that must show the design's background
    Point outsideDesign; // screen pixel in the band above the design (black), or {-1,-1}
  };
  const std::vector<Case> cases = {
      {640, 960, {630, 950}, {-1, -1}},
      {1080, 2160, {540, 300}, {540, 200}},  // design 1620 px high, centred: starts at 270
      {1536, 2048, {1530, 2040}, {-1, -1}},  // tablet: stretched to the whole screen
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // Hides the fixture's `app` within the loop, as each row needs a stage built for its own
    // screen size.
    testing_support::TestApp app(c.w, c.h);
    app.stage().addChild(rectShape(0, 0, 640, 960, 0xFFFFFF));
    sdl::Offscreen off(c.w, c.h, sharedFonts(), pictures);
    off.renderer().drawStage(app.stage());
    off.finish();
    EXPECT_TRUE(near(rgba(off.pixel(c.designInside.x, c.designInside.y)), {255, 255, 255, 255}));
    if (c.outsideDesign.x >= 0) {
      EXPECT_TRUE(near(rgba(off.pixel(c.outsideDesign.x, c.outsideDesign.y)), {0, 0, 0, 255}));
    }
  }
}

// Draws the same shape with and without the texture cache and demands identical pixels. A
// threshold of 0 leaves caching off, while 1 yields a single texture that serves all three draws.
TEST_F(SdlRender, CachedVectorLookMatchesDirectDrawingAndIsReused) {
  auto make = [] {
    auto s = std::make_shared<Shape>();
    s->graphics.beginFill(0x3366CC);
    s->graphics.drawCircle(50, 50, 45);
    s->graphics.drawRoundRect(110, 10, 80, 80, 30);
    return s;
  };
  auto direct = make(), cached = make();
  sdl::Offscreen a(200, 100, sharedFonts(), pictures), b(200, 100, sharedFonts(), pictures);
  a.renderer().shapeTextureThreshold = 0;
  b.renderer().shapeTextureThreshold = 1;
  for (int i = 0; i < 3; ++i) {
    a.renderer().draw(*direct, Matrix{});
    b.renderer().draw(*cached, Matrix{});
  }
  a.finish();
  b.finish();
  EXPECT_EQ(b.renderer().stats().shapeTextures, 1u);
  EXPECT_EQ(a.renderer().stats().shapeTextures, 0u);
  int differ = 0, inkA = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      if ((a.pixel(x, y) >> 24) != 0) ++inkA;
      if (a.pixel(x, y) != b.pixel(x, y)) ++differ;
    }
  // The circle has about 6360 pixels and the rounded square about 6200, so 10000 requires both
  // shapes; two blank pictures would otherwise count as equal.
  EXPECT_GT(inkA, 10000);
  EXPECT_EQ(differ, 0) << "the cached look strays from the shape";
  // A change of the drawing makes a new look.
  cached->graphics.clear();
  cached->graphics.beginFill(0xFF0000);
  cached->graphics.drawRect(0, 0, 10, 10);
  b.renderer().draw(*cached, Matrix{});
  b.finish();
  // (5, 5) lies outside the old circle, about 63.6 from its centre against a radius of 45, so red
  // here can only come from the new drawing.
  EXPECT_TRUE(near(rgba(b.pixel(5, 5)), {255, 0, 0, 255}));
}

// Goes through the runtime's snapshotter and decodes with SDL_image, so the encoder is checked
// against an independent reader.
TEST_F(SdlRender, SnapshotEncodesAsPngThatDecodesBack) {
  app.rt().snapshotter = std::make_unique<sdl::SdlSnapshotter>(sharedFonts(), pictures);
  Sprite root;
  root.addChild(rectShape(0, 0, 30, 20, 0x102030));
  auto bmp = app.rt().snapshotter->draw(root, 48, 24);
  ASSERT_TRUE(bmp);
  auto png = app.rt().snapshotter->encodePng(*bmp);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->substr(1, 3), "PNG");
  // The stream reads straight from the string's memory, so `png` must outlive it. The 1 passed to
  // IMG_Load_RW makes that call close the stream.
  SDL_RWops* rw = SDL_RWFromConstMem(png->data(), static_cast<int>(png->size()));
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  ASSERT_NE(s, nullptr) << IMG_GetError();
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  ASSERT_NE(argb, nullptr);
  EXPECT_EQ(argb->w, 48);
  EXPECT_EQ(argb->h, 24);
  // Rows are stepped by pitch, not by width * 4, because a surface may pad its rows.
  auto px = [&](int x, int y) { return *reinterpret_cast<std::uint32_t*>(static_cast<char*>(argb->pixels) + y * argb->pitch + x * 4); };
  EXPECT_TRUE(near(rgba(px(5, 5)), {0x10, 0x20, 0x30, 255}));
  // Right of the 30 px shape the picture must stay transparent, which shows that alpha survives
  // the encoding.
  EXPECT_EQ(rgba(px(40, 5)).a, 0);
  SDL_FreeSurface(argb);
}

// The saved file takes the screen's 720 by 1440, not the design's 640 by 960. A path that cannot
// be written returns false and names the path in `error`.
TEST_F(SdlRender, StagePictureInOneCallHasTheScreenSize) {
  testing_support::TestApp tall(720, 1440);
  tall.stage().addChild(rectShape(0, 0, 640, 960, 0xFFFFFF));
  std::string path = tempPath("stage.png"), error;
  ASSERT_TRUE(sdl::saveStagePng(tall.stage(), path, error)) << error;
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 720);
  EXPECT_EQ(s->h, 1440);
  SDL_FreeSurface(s);
  EXPECT_FALSE(sdl::saveStagePng(tall.stage(), "/nonexistent-dir/stage.png", error));
  EXPECT_NE(error.find("/nonexistent-dir/stage.png"), std::string::npos);
}

// Sizes that cannot be drawn still give a bitmap object, but one without pixels, which then
// refuses to encode. 100000 x 100000 is 10^10 pixels, more than a 32-bit int can hold.
TEST_F(SdlRender, EmptyPicturesDoNotEncode) {
  BitmapData empty(0, 0);
  EXPECT_FALSE(snap->encodePng(empty));
  Sprite root;
  for (auto [w, h] : {std::pair{0, 10}, std::pair{-5, 10}, std::pair{100000, 100000}}) {
    auto b = snap->draw(root, w, h);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->width() * b->height(), 0) << w << "x" << h;
    EXPECT_FALSE(snap->encodePng(*b));
  }
  // This bitmap has a declared size of 10 by 10, so the refusal comes from the absent file and not
  // from an empty size.
  auto missing = BitmapData::fromFile(tempPath("nowhere.png"), 10, 10, "nowhere");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(snap->encodePng(*missing));
  // Ends the capture and drops the text; googletest allows only one stderr capture at a time, so
  // leaving it open would break a later one.
  testing::internal::GetCapturedStderr();
}
