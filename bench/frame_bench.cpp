// What a frame costs on the real screens, and what an idle client costs:
//  - the busiest real screen (the courtyard, the HUD, the level-up card and an event card,
//    as the stand-in server's recorded trip home leaves them), drawn whole, and a steady
//    frame of it in which only a countdown's text changes;
//  - a list of 10 000 pooled rows (17 in view), drawn whole, and a frame scrolled by a pixel;
//  - a refill of 100, 1 000 and 10 000 pooled rows (the growth should be linear).
// The client at rest is measured on the real process (process_bench.cpp).
// Frames go to a 640 x 960 offscreen surface through SDL's software renderer. Where the
// renderer can draw only what changed (QL_RENDERER_DRAWS_CHANGES), the steady frames do.
#include "platform/SourceTree.h"
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Item/ClickBox.h"
#include "Item/SelectBtItem.h"
#include "core/LoadSwf.h"
#include "gdata/LocalData.h"
#include "platform/Platform.h"
#include "platform/Runtime.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Snapshot.h"
#include "signed_in.h"
#include "utils/GameGlobals.h"

using bench_support::fonts;
using bench_support::SignedIn;
using bench_support::steadyFrame;

namespace {

std::shared_ptr<rt::sdl::PictureCache> pictures() {
  static auto p = std::make_shared<rt::sdl::PictureCache>(QL_RESOURCE_DIR);
  return p;
}

// The topmost text on the screen that shows digits: the one a countdown would change.
rt::TextField* countdownField(rt::DisplayObject* o, bool& onScreen) {
  if (!o->visible) return nullptr;
  if (o->isContainer()) {
    const auto& kids = static_cast<rt::DisplayObjectContainer*>(o)->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (auto* t = countdownField(it->get(), onScreen)) return t;
    return nullptr;
  }
  auto* tf = dynamic_cast<rt::TextField*>(o);
  if (!tf || tf->text().find_first_of("0123456789") == std::string::npos) return nullptr;
  rt::Rect b = tf->getBounds(nullptr);
  if (b.isEmpty() || b.right() < 0 || b.x > 640 || b.bottom() < 0 || b.y > 960) return nullptr;
  onScreen = true;
  return tf;
}

void BM_BusiestScreenFullRedraw(benchmark::State& state) {
  fonts();
  SignedIn client;
  client.applyReply();
  rt::sdl::Offscreen off(640, 960, fonts(), pictures());
  auto& stage = rt::Runtime::get().stage();
  for (auto _ : state) {
    off.renderer().drawStage(stage);
    off.finish();
  }
  auto& st = off.renderer().stats();
  state.counters["objectsDrawn/frame"] = static_cast<double>(st.objectsDrawn) / static_cast<double>(st.frames);
  state.counters["sdlCalls/frame"] = static_cast<double>(st.geometryCalls) / static_cast<double>(st.frames);
}
BENCHMARK(BM_BusiestScreenFullRedraw)->Unit(benchmark::kMicrosecond);

void BM_BusiestScreenCountdownFrame(benchmark::State& state) {
  fonts();
  SignedIn client;
  client.applyReply();
  rt::sdl::Offscreen off(640, 960, fonts(), pictures());
  auto& stage = rt::Runtime::get().stage();
  bool found = false;
  rt::TextField* field = countdownField(&stage, found);
  if (!field) {
    state.SkipWithError("no text with digits on the screen");
    return;
  }
  off.renderer().drawStage(stage);
  off.finish();
  const std::string was = field->text();
  int tick = 0;
  for (auto _ : state) {
    field->setText("00:" + std::to_string(10 + (tick++ % 50)));
    steadyFrame(off, stage);
  }
  field->setText(was);
  state.SetLabel(field->name.empty() ? "unnamed field" : field->name);
}
BENCHMARK(BM_BusiestScreenCountdownFrame)->Unit(benchmark::kMicrosecond);

rt::Json topicRows(int n, const std::string& prefix = "攻略") {
  rt::Json rows = rt::Json::array();
  for (int i = 0; i < n; ++i) rows.push_back({{"id", i + 1}, {"name", prefix + std::to_string(i + 1)}});
  return rows;
}

// The strategy guide's topic list (rows 50 apart in an 815 px window: 17 in view) with
// `n` rows, on the stage, filled once.
struct ListScreen {
  std::shared_ptr<ClickBox> list;
  explicit ListScreen(int n) {
    rt::Runtime::reset();
    auto& r = rt::Runtime::get();
    r.resources = std::make_unique<rt::DirResources>(QL_RESOURCE_DIR);
    LoadSwf::Instance().load({"myUI", "myPic"}, "READY");
    for (int i = 0; i < 300 && (LoadSwf::Instance().loading() || !LoadSwf::Instance().hasSymbol("Item.SelectBtItem")); ++i)
      r.advance(34);
    list = std::make_shared<ClickBox>("SelectBtItem", 110, 815);
    list->x = 40;
    list->y = 100;
    r.stage().addChild(list);
    list->ceartBox(topicRows(n), 50);
  }
  ~ListScreen() {
    list.reset();
    rt::Runtime::reset();
  }
};

void BM_List10000Frame(benchmark::State& state) {
  fonts();
  ListScreen screen(10000);
  rt::sdl::Offscreen off(640, 960, fonts(), pictures());
  auto& stage = rt::Runtime::get().stage();
  bool scroll = state.range(0) == 1;
  off.renderer().drawStage(stage);
  off.finish();
  double y = -50 * 4000;
  for (auto _ : state) {
    if (scroll) {
      // A finger dragging the list by a pixel a frame.
      screen.list->content->y = (y -= 1);
      steadyFrame(off, stage);
    } else {
      off.renderer().drawStage(stage);
      off.finish();
    }
  }
  auto& st = off.renderer().stats();
  state.counters["objectsDrawn/frame"] = static_cast<double>(st.objectsDrawn) / static_cast<double>(st.frames);
}
BENCHMARK(BM_List10000Frame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Second argument 0: the same entries again (a bag shown again); 1: every row's text changes
// from one refill to the next (two lists in turn).
void BM_RefillPooledRows(benchmark::State& state) {
  fonts();
  const int n = static_cast<int>(state.range(0));
  ListScreen screen(n);
  const rt::Json rows[2] = {topicRows(n), topicRows(n, "秘籍")};
  const bool alternate = state.range(1) == 1;
  int k = 0;
  for (auto _ : state) screen.list->ceartBox(rows[alternate ? (++k & 1) : 0], 50);
  state.counters["rows/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RefillPooledRows)
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
