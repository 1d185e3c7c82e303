// The courtyard, the busiest home scene (the money tree with ten coins, the visitor,
// the dog, the bubbles, ten hidden scroll spots), drawn offscreen at 640 x 960 while it
// is being flung back and forth: the time of one frame, the fling's tween and the
// frame loop included. Target: 4 ms a frame.
#include "platform/SourceTree.h"
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/LoadSwf.h"
#include "core/QingLuo.h"
#include "entry/YuanZiChangJing.h"
#include "gdata/LocalData.h"
#include "platform/LocalBackends.h"
#include "platform/Runtime.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Snapshot.h"
#include "utils/GameGlobals.h"

namespace {

std::shared_ptr<rt::sdl::FontSet>& fonts() {
  static auto f = [] {
    auto set = rt::sdl::FontSet::openDefault();
    rt::sdl::installTextMeasurer(set);
    return set;
  }();
  return f;
}

void loadUiSymbols() {
  namespace fs = std::filesystem;
  fs::path root = fs::path(QL_RESOURCE_DIR) / "ui" / "myUI";
  auto& lib = LoadSwf::Instance().library();
  for (auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    lib.addSymbolFile(fs::relative(entry.path(), root).string(), ss.str());
  }
}

// A signed-in courtyard: a full tree, a visitor, the dog, on the back layer.
std::shared_ptr<YuanZiChangJing> courtyard() {
  rt::Runtime& rt = rt::Runtime::get();
  rt.store = std::make_unique<rt::MemoryStore>();
  loadUiSymbols();
  QingLuo::data = std::make_shared<LocalData>();
  rt::Json& d = QingLuo::data->data;
  d["playerInfo"] = {{"madeCoin", 1000}, {"coin", 5230}, {"lv", 6}};
  d["appearNpc"] = {{"status", 0}};
  d["everydayFind"] = rt::Json::array({7, 0});
  GameGlobals::bottom = std::make_shared<rt::Sprite>();
  GameGlobals::middle = std::make_shared<rt::Sprite>();
  GameGlobals::top = std::make_shared<rt::Sprite>();
  for (auto& layer : {GameGlobals::bottom, GameGlobals::middle, GameGlobals::top}) rt.stage().addChild(layer);
  auto yard = YuanZiChangJing::create();
  yard->show();
  GameGlobals::bottom->addChild(yard);
  yard->x = -498;
  yard->setAVD();
  GameGlobals::nowVisitor = rt::Json::array({1, 1002, 1});
  yard->showVisitor(false);
  return yard;
}

// One fling: a quick sideways swipe of 60 units over three frames, then the release.
void fling(rt::Runtime& rt, double dir) {
  double x = 320 - dir * 30;
  rt.pointerDown(x, 200);
  for (int i = 1; i <= 3; ++i) {
    rt.pointerMove(x + dir * 20 * i, 200);
    rt.advance(1000.0 / 30);
  }
  rt.pointerUp(x + dir * 60, 200);
}

void BM_CourtyardFlingFrame(benchmark::State& state) {
  rt::Runtime::reset();
  rt::Runtime& rt = rt::Runtime::get();
  fonts();
  auto yard = courtyard();
  rt::sdl::Offscreen off(640, 960, fonts(), std::make_shared<rt::sdl::PictureCache>(QL_RESOURCE_DIR));
  auto& r = off.renderer();
  const double frameMs = 1000.0 / rt.stage().frameRate;
  int n = 0;
  double dir = 1;
  bool drawing = false;
  rt.onDraw = [&] {
    if (!drawing) return;
    r.drawStage(rt.stage());
    off.finish();
  };
  auto before = r.stats();
  for (auto _ : state) {
    // A fling lasts 0.6 s, 18 frames: start the next one as the last settles, the other way.
    if (n % 18 == 0) {
      state.PauseTiming();
      fling(rt, dir);
      dir = -dir;
      state.ResumeTiming();
    }
    drawing = true;
    rt.advance(frameMs);
    drawing = false;
    ++n;
  }
  rt.onDraw = nullptr;
  auto& s = r.stats();
  state.counters["objectsDrawn/frame"] =
      static_cast<double>(s.objectsDrawn - before.objectsDrawn) / std::max(1, n);
  state.counters["sdlCalls/frame"] = static_cast<double>(s.geometryCalls - before.geometryCalls) / std::max(1, n);
  state.counters["x"] = yard->x.value();
  yard.reset();
  QingLuo::data.reset();
  rt::Runtime::reset();
}
BENCHMARK(BM_CourtyardFlingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
