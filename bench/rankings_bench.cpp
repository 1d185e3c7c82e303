// The rankings' busiest moment: a ranking of 200 equipment entries filled into its list,
// or refilled with only the player's own entries, then one offscreen frame of the
// signed-in client with the rankings open. Target: 2 ms per fill.
#include "platform/SourceTree.h"
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Item/JiangHuRankBox.h"
#include "arenas/JiangHuPaiHang.h"
#include "core/HttpQQ.h"
#include "platform/Runtime.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Snapshot.h"
#include "signed_in.h"
#include "utils/GameGlobals.h"

using bench_support::fonts;
using bench_support::SignedIn;
using rt::Json;

namespace {

Json ranking(int n) {
  Json out = Json::array();
  for (int i = 0; i < n; ++i) {
    // One entry in eight is the player's.
    const std::string uid = i % 8 == 3 ? HttpQQ::uid : std::to_string(30000 + i);
    out.push_back({{"rank", i + 1}, {"uid", uid}, {"name", "侠客" + std::to_string(i)}, {"score", 5000 - i},
                   {"slv", i % 6},
                   {"equip", {{"tpl_eid", 21011 + i % 5}, {"strengthen", i % 4}, {"attr", {{"str", 10}}}, {"quality", 1 + i % 6}}}});
  }
  return out;
}

// range(0): 0 fills all 200 entries, 1 refills them by only-mine (25 rows) after a full fill.
void BM_Ranking200Fill(benchmark::State& state) {
  fonts();
  SignedIn client;
  auto& r = rt::Runtime::get();
  JiangHuPaiHang& screen = JiangHuPaiHang::getInstance();
  screen.show(*GameGlobals::top);
  const Json rows = ranking(200);
  client.http->answer("EquipRank", Json{{"code", 0}, {"msg", ""}, {"data", rows}}.dump());
  r.advance(600);
  static auto pictures = std::make_shared<rt::sdl::PictureCache>(QL_RESOURCE_DIR);
  rt::sdl::Offscreen off(640, 960, fonts(), pictures);
  off.renderer().drawStage(r.stage());
  off.finish();
  JiangHuRankBox& list = screen.list(screen.tab());
  auto frame = [&] {
#ifdef QL_RENDERER_DRAWS_CHANGES
    off.renderer().drawStageChanges(r.stage());
#else
    off.renderer().drawStage(r.stage());
#endif
    off.finish();
  };
  const bool onlyMine = state.range(0) == 1;
  for (auto _ : state) {
    if (onlyMine) {
      state.PauseTiming();
      list.ceartEquipRank(rows, false);
      frame();
      state.ResumeTiming();
    }
    list.ceartEquipRank(rows, onlyMine);
    frame();
  }
  state.counters["rows"] = static_cast<double>(list.shownCount());
}
BENCHMARK(BM_Ranking200Fill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
