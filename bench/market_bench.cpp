// One frame of the market tab while its goods strip slides from page to page: 300 goods
// on 50 pages, each cell with its picture, name and price, the strip's tween running,
// drawn offscreen. Target: 4 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/sdl/Renderer.h"
#include "platform/sdl/Snapshot.h"
#include "signed_in.h"
#include "social/ShiJi.h"

using bench_support::fonts;
using bench_support::SignedIn;

namespace {

using rt::Json;

void BM_MarketStripSlideFrame(benchmark::State& state) {
  fonts();
  SignedIn client;
  auto& r = rt::Runtime::get();
  Json goods = Json::array();
  for (int i = 0; i < 300; ++i)
    goods.push_back({{"id", 1001 + i % 20}, {"name", "货物" + std::to_string(i)}, {"desc", "说明"},
                     {"price", 100 + i}, {"sell", 1}});
  GameGlobals::itemInfo = goods;
  ShiJi& m = ShiJi::getInstance();
  m.show(*GameGlobals::top, 1);
  r.advance(1000);
  rt::sdl::Offscreen off(640, 960, fonts(), std::make_shared<rt::sdl::PictureCache>(QL_RESOURCE_DIR));
  auto& stage = r.stage();
  auto* right = rt::child<rt::DisplayObject>(&m, "JSJM_MC/shiji_mc/right_bt");
  auto* left = rt::child<rt::DisplayObject>(&m, "JSJM_MC/shiji_mc/left_bt");
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new slide every half second: on to the last page, then back to the first.
    if (frame++ % 30 == 0) {
      static bool forward = true;
      if (m.shownPage() >= m.pageCount()) forward = false;
      if (m.shownPage() <= 1) forward = true;
      rt::MouseEvent click(rt::MouseEvent::CLICK, 0, 0);
      (forward ? right : left)->dispatchEvent(click);
    }
    r.advance(1000.0 / 60);
    state.ResumeTiming();
    off.renderer().drawStage(stage);
    off.finish();
  }
}
BENCHMARK(BM_MarketStripSlideFrame)->Unit(benchmark::kMillisecond);

}  // namespace
