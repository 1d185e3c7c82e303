// Drawing cost at 640 x 960 on the software renderer (what headless runs and the
// snapshotter use): a busy screen, and one whole frame of a 1 000-object tree against
// a direct loop over the same primitives.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Snapshot.h"

using namespace rt;

namespace {

// The static's initializer runs once per process, so all callers share one font set, and the text
// measurer is installed on the first call.
std::shared_ptr<sdl::FontSet>& fonts() {
  static auto f = [] {
    auto set = sdl::FontSet::openDefault();
    sdl::installTextMeasurer(set);
    return set;
  }();
  return f;
}

// Position goes into the drawn geometry, and the shape's own x and y are left alone. drawRoundRect
// is given the corner's diameter, so a radius of 8 is passed as 16.
std::shared_ptr<Shape> rect(double x, double y, double w, double h, std::uint32_t c, double radius = 0) {
  auto s = std::make_shared<Shape>();
  s->graphics.beginFill(c);
  if (radius > 0) s->graphics.drawRoundRect(x, y, w, h, radius * 2);
  else s->graphics.drawRect(x, y, w, h);
  return s;
}

std::shared_ptr<TextField> label(const std::string& text, double x, double y, double size, std::uint32_t color) {
  auto t = std::make_shared<TextField>();
  t->defaultTextFormat.size = size;
  t->defaultTextFormat.color = color;
  t->x = x;
  t->y = y;
  t->setAutoSize("left");
  t->setText(text);
  return t;
}

// A list screen as the client has many: a background, 25 rows each with a panel, an
// icon, badges, a progress bar and four texts, and 300 small ornaments.
struct BusyScreen {
  std::vector<std::shared_ptr<TextField>> texts;
  // Counts 1 background, 25 rows of 11 and 300 ornaments, 576 in all. The root sprite is left out.
  int objects = 0;
  explicit BusyScreen(Stage& stage) {
    auto root = std::make_shared<Sprite>();
    root->addChild(rect(0, 0, 640, 960, 0xF3E6C8));
    ++objects;
    // One 48 x 48 bitmap is shared by all 25 rows. At scale 0.6 it covers 28.8 units, which fits
    // the 34-unit panel.
    auto icon = std::make_shared<BitmapData>(48, 48, 0xFF8A5A2B);
    for (int r = 0; r < 25; ++r) {
      auto row = std::make_shared<Sprite>();
      row->x = 10;
      row->y = 10 + r * 37.6;
      row->addChild(rect(0, 0, 620, 34, 0xE8D2A0, 8));
      auto bmp = std::make_shared<Bitmap>(icon);
      bmp->scaleX = bmp->scaleY = 0.6;
      bmp->x = 4;
      bmp->y = 2;
      row->addChild(bmp);
      auto badge = std::make_shared<Shape>();
      badge->graphics.beginFill(0xC0392B);
      badge->graphics.drawCircle(30, 6, 6);
      row->addChild(badge);
      auto star = std::make_shared<Shape>();
      star->graphics.beginFill(0xF1C40F);
      star->graphics.drawCircle(600, 17, 8);
      row->addChild(star);
      row->addChild(rect(430, 22, 150, 8, 0x7F6A4A));
      // The fill grows from 40 units in row 0 to 136 in row 24, so it stays inside the 150-unit
      // track beneath it.
      row->addChild(rect(430, 22, 40 + r * 4, 8, 0x27AE60));
      const char* names[] = {"青罗剑法", "太极心法", "逍遥游", "无名弟子"};
      for (int k = 0; k < 4; ++k) {
        auto t = label(std::string(names[k]) + std::to_string(r), 40 + k * 100, k == 3 ? 16 : 4, k == 3 ? 14 : 18,
                       0x4A2C10);
        texts.push_back(t);
        row->addChild(t);
      }
      // The row itself, its six children without text (panel, icon, badge, star, track, fill) and
      // its four texts. Keep this sum in step with what is added above.
      objects += 1 + 6 + 4;
      root->addChild(row);
    }
    for (int i = 0; i < 300; ++i) {
      // The multipliers scatter the dots in a repeatable way: dot 20 lands at (120, 120). The
      // moduli keep each 12-unit square inside the 640 x 960 frame.
      auto dot = rect((i * 37) % 620, (i * 53) % 940, 12, 12, 0x000000 + (i * 0x030507) % 0xFFFFFF);
      dot->alpha = 0.5;
      root->addChild(dot);
      ++objects;
    }
    stage.addChild(root);
  }
};

void BM_BusyScreenFrame(benchmark::State& state) {
  // 0: nothing changes; 1: one text changes per frame; 2: every text changes (what
  // drawing would cost without the text cache).
  const int mode = static_cast<int>(state.range(0));
  Runtime::reset();
  Stage& stage = Runtime::get().stage();
  // Called before the screen is built, so the text measurer is in place when the labels get their
  // text.
  fonts();
  BusyScreen screen(stage);
  sdl::Offscreen off(640, 960, fonts(), nullptr);
  auto& r = off.renderer();
  r.drawStage(stage);  // first frame makes the text textures
  off.finish();
  // A copy, whereas `s` below is a reference to the live counters. The differences therefore leave
  // out the first frame, which made the text textures.
  auto before = r.stats();
  int n = 0;
  for (auto _ : state) {
    // Walks through the 100 texts in turn and returns to the first at n = 100. The number in the
    // string makes each new text differ from the last.
    if (mode == 1) screen.texts[n % screen.texts.size()]->setText("变化" + std::to_string(n));
    if (mode == 2)
      for (auto& t : screen.texts) t->setText("变化" + std::to_string(n));
    r.drawStage(stage);
    off.finish();
    ++n;
  }
  auto& s = r.stats();
  state.counters["objects"] = screen.objects;  // texts included
  state.counters["texts"] = static_cast<double>(screen.texts.size());
  state.counters["textRenders/frame"] = static_cast<double>(s.textRenders - before.textRenders) / std::max(1, n);
  state.counters["textDraws/frame"] = static_cast<double>(s.textDraws - before.textDraws) / std::max(1, n);
  state.counters["sdlCalls/frame"] = static_cast<double>(s.geometryCalls - before.geometryCalls) / std::max(1, n);
  state.SetLabel(mode == 0 ? "nothing changes" : mode == 1 ? "one text changes per frame" : "every text changes");
  Runtime::reset();
}
BENCHMARK(BM_BusyScreenFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// ---------------- 1 000 objects: the tree against a direct loop ----------------

constexpr int kGroups = 100, kPerGroup = 9;

struct Prim {
  double x, y, w, h;
  std::uint32_t color;
};

// Lays out a 10 x 10 grid of groups, each 3 x 3 rectangles. Group 23, k = 5 sits at index 212,
// with x = 3 * 64 + 2 * 18 = 228 and y = 2 * 96 + 26 = 218. Both benchmarks find a rectangle's
// group by this order, so it must not change.
std::vector<Prim> primitives() {
  std::vector<Prim> p;
  for (int g = 0; g < kGroups; ++g)
    for (int k = 0; k < kPerGroup; ++k)
      p.push_back({static_cast<double>((g % 10) * 64 + (k % 3) * 18), static_cast<double>((g / 10) * 96 + (k / 3) * 26),
                   16, 22, static_cast<std::uint32_t>(0x203040 + g * 0x010203 + k * 0x0A0000)});
  return p;
}

// Group g moves back and forth by up to 20 units; the same motion in both versions.
double groupOffset(int g, double tMs) { return 20 * std::sin(tMs / 500.0 + g); }

void BM_TreeFrame1000(benchmark::State& state) {
  Runtime::reset();
  // This local hides the namespace `rt` inside the function; the types below are found through the
  // using directive.
  Runtime& rt = Runtime::get();
  Stage& stage = rt.stage();
  auto prims = primitives();
  std::vector<std::shared_ptr<Sprite>> groups;
  for (int g = 0; g < kGroups; ++g) {
    auto s = std::make_shared<Sprite>();
    for (int k = 0; k < kPerGroup; ++k) {
      const Prim& p = prims[g * kPerGroup + k];
      s->addChild(rect(p.x, p.y, p.w, p.h, p.color));
    }
    s->addEventListener(MouseEvent::CLICK, [](Event&) {});
    stage.addChild(s);
    groups.push_back(s);
  }
  // A third of the groups tween their alpha at any time; all move every frame.
  for (int g = 0; g < kGroups; g += 3) {
    // The duration of 3600 is in seconds, matching the 3600000 ms in the direct loop. At 30 frames
    // a second the tween lasts 108000 frames.
    TweenVars v;
    v.alpha = 0.6;
    v.ease = Ease::RegularInOut;
    Tween::to(groups[g], 3600, v);
  }
  stage.addEventListener(Event::ENTER_FRAME, [&](Event&) {
    for (int g = 0; g < kGroups; ++g) groups[g]->x = groupOffset(g, rt.now());
  });
  sdl::Offscreen off(640, 960, nullptr, nullptr);
  auto& r = off.renderer();
  const double frameMs = 1000.0 / stage.frameRate;
  rt.onDraw = [&] {
    r.drawStage(stage);
    off.finish();
  };
  int n = 0;
  for (auto _ : state) {
    rt.advance(frameMs);  // input, tweens, frame tick, then the draw
    benchmark::DoNotOptimize(hitTarget(stage, {static_cast<double>((n * 37) % 640), static_cast<double>((n * 53) % 960)}));
    ++n;
  }
  // The callback holds references to the local renderer and offscreen target, so it is dropped
  // before they are destroyed.
  rt.onDraw = nullptr;
  state.counters["objects"] = kGroups * (kPerGroup + 1);
  Runtime::reset();
}
BENCHMARK(BM_TreeFrame1000)->Unit(benchmark::kMicrosecond);

// Does the same motion, fades, hit test and fills on flat arrays, with no display objects, as the
// baseline for BM_TreeFrame1000.
void BM_DirectLoop1000(benchmark::State& state) {
  auto prims = primitives();
  std::vector<double> alpha(kGroups, 1.0), offset(kGroups, 0);
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  double t = 0;
  const double frameMs = 1000.0 / 30;
  int n = 0;
  for (auto _ : state) {
    t += frameMs;
    // update and "tweens"
    for (int g = 0; g < kGroups; ++g) {
      offset[g] = groupOffset(g, t);
      if (g % 3 == 0) {
        // Quadratic ease in and out from alpha 1 to 0.6. At t = 900000, u is 0.25, the eased value
        // 0.125 and alpha 0.95.
        double u = std::min(1.0, t / 3600000.0);
        alpha[g] = 1 - 0.4 * (u < 0.5 ? 2 * u * u : 1 - std::pow(-2 * u + 2, 2) / 2);
      }
    }
    // hit test of one touch, front to back
    double px = (n * 37) % 640, py = (n * 53) % 960;
    int hit = -1;
    // Later rectangles are drawn on top, so the search runs backwards and stops at the first hit.
    // The index is signed because the loop ends by going below zero.
    for (int i = static_cast<int>(prims.size()) - 1; i >= 0 && hit < 0; --i) {
      const Prim& p = prims[i];
      double x = p.x + offset[i / kPerGroup];
      if (px >= x && px < x + p.w && py >= p.y && py < p.y + p.h) hit = i;
    }
    benchmark::DoNotOptimize(hit);
    // draw: each rectangle with one fill call, unblended where it is opaque
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (size_t i = 0; i < prims.size(); ++i) {
      const Prim& p = prims[i];
      // Alpha 0.6 becomes 153. Values above about 0.998 still round to 255 and take the unblended
      // path.
      Uint8 a = static_cast<Uint8>(std::lround(alpha[i / kPerGroup] * 255));
      // Only x carries a fractional offset and needs rounding; the other values are whole numbers,
      // so the casts lose nothing.
      SDL_Rect q{static_cast<int>(std::lround(p.x + offset[i / kPerGroup])), static_cast<int>(p.y),
                 static_cast<int>(p.w), static_cast<int>(p.h)};
      SDL_SetRenderDrawBlendMode(r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r, static_cast<Uint8>(p.color >> 16), static_cast<Uint8>(p.color >> 8),
                             static_cast<Uint8>(p.color), a);
      SDL_RenderFillRect(r, &q);
    }
    // SDL may queue draw calls, so the flush makes their cost fall inside this iteration.
    SDL_RenderFlush(r);
    ++n;
  }
  // The renderer draws into the surface, so it has to go first.
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surf);
  // 900 here against 1000 in the tree, because the 100 groups exist only as array slots.
  state.counters["objects"] = kGroups * kPerGroup;
}
BENCHMARK(BM_DirectLoop1000)->Unit(benchmark::kMicrosecond);

}  // namespace
