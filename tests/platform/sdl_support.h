/*
 * Tests derive from DrawTest, draw an object into a bitmap through its snapshotter, and then read
 * single pixels or count the inked ones in an area. The fonts are shared by the whole process,
 * while the picture cache and the snapshotter are made anew for each test.
 */
#pragma once
// Shared pieces of the drawing tests: the real font (opened once), an offscreen
// snapshotter, and pixel helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Snapshot.h"
#include "support/Harness.h"

namespace sdl_support {

struct Rgba {
  int r, g, b, a;
};
// Splits 0xAARRGGBB: 0x80FF0000 becomes {255, 0, 0, 128}.
inline Rgba rgba(std::uint32_t argb) {
  return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF),
          static_cast<int>(argb >> 24)};
}
// The tolerance is inclusive and holds for each channel by itself: with 4, a red of 251 matches
// 255 and 250 does not.
inline bool near(Rgba p, Rgba want, int tol = 4) {
  return std::abs(p.r - want.r) <= tol && std::abs(p.g - want.g) <= tol && std::abs(p.b - want.b) <= tol &&
         std::abs(p.a - want.a) <= tol;
}
inline std::string show(Rgba p) {
  return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," + std::to_string(p.a) + ")";
}

inline std::shared_ptr<rt::sdl::FontSet>& sharedFonts() {
  static std::shared_ptr<rt::sdl::FontSet> fonts = rt::sdl::FontSet::openDefault();
  return fonts;
}

// A fresh runtime with the real font metrics, restored to the estimate afterwards so that
// other tests keep theirs.
class DrawTest : public testing_support::HarnessTest {
 protected:
  // When the font is unusable the assertion leaves before snap is set; gtest then skips the test
  // body but still runs TearDown, which does not use it.
  void SetUp() override {
    ASSERT_TRUE(sharedFonts()->usable()) << "the CJK font (fonts-wqy-microhei) is needed for the drawing tests";
    rt::sdl::installTextMeasurer(sharedFonts());
    pictures = std::make_shared<rt::sdl::PictureCache>();
    snap = std::make_unique<rt::sdl::SdlSnapshotter>(sharedFonts(), pictures);
  }
  void TearDown() override { rt::setTextMeasurer(nullptr); }

  rt::BitmapDataPtr drawOf(rt::DisplayObject& obj, int w = 200, int h = 200) { return snap->draw(obj, w, h); }
  static Rgba at(const rt::BitmapDataPtr& b, int x, int y) { return rgba(b->getPixel32(x, y)); }
  // Pixels with any coverage inside [x0,x1) x [y0,y1).
  static int inked(const rt::BitmapDataPtr& b, int x0, int y0, int x1, int y1) {
    // Any alpha above zero counts, so faint antialiased edges are ink too.
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if ((b->getPixel32(x, y) >> 24) > 0) ++n;
    return n;
  }

  std::shared_ptr<rt::sdl::PictureCache> pictures;
  std::unique_ptr<rt::sdl::SdlSnapshotter> snap;
};

inline std::shared_ptr<rt::Shape> rectShape(double x, double y, double w, double h, std::uint32_t rgb, double a = 1) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics.beginFill(rgb, a);
  s->graphics.drawRect(x, y, w, h);
  s->graphics.endFill();
  return s;
}

}  // namespace sdl_support
