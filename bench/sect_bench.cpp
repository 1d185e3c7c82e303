// One tick of the founded sect's practice room a hundred minutes into a meditation: the
// log already holds 100 layer lines and 3 000 breath dots (about 9 000 characters over
// some 300 wrapped lines); the tick adds its dot (or its breath or layer line) and the
// log is laid out again, as the next frame draws it. Target: 1 ms.
#include <benchmark/benchmark.h>

#include "core/HttpQQ.h"
#include "platform/Utf8.h"
#include "sects/MenPaiZJ.h"
#include "signed_in.h"

using bench_support::fonts;
using bench_support::SignedIn;

namespace {

using rt::Json;

void BM_PracticeRoomTick(benchmark::State& state) {
  fonts();
  SignedIn client;
  auto& r = rt::Runtime::get();
  GameGlobals::config["sect_build"] = Json::array({{{"lv", 1}, {"role_name", "弟子_掌门"}}});
  // A meditation of 200 minutes, so that ticks are left for the iterations after the first hundred minutes.
  const Json info = {{"sect", {{"name", "青萝派"}, {"camp", 2}, {"sect_lv", 1}, {"build_lvs", {{"lgf", 1}}}}},
                     {"role_id", 6},
                     {"skill_sit_data",
                      {{"d_time", 12000}, {"stime", 0}, {"etime", 12000}, {"pre_sit_lv", 2}, {"sit_lv", 3}, {"num", 100}}}};
  MenPaiZJ& hq = MenPaiZJ::getInstance();
  hq.show(*GameGlobals::top);
  client.http->answer("SectBuildInfo", Json({{"code", 0}, {"msg", ""}, {"data", info}}).dump());
  rt::MouseEvent click(rt::MouseEvent::CLICK, 0, 0);
  rt::child<rt::DisplayObject>(hq.view(), "build_3")->dispatchEvent(click);
  auto* log = rt::child<rt::TextField>(hq.page(), "show_txt");
  for (int s = 0; s < 6000; ++s) {
    r.advance(1000);
    log->maxScrollV();
  }
  for (auto _ : state) {
    state.PauseTiming();
    r.advance(999);
    state.ResumeTiming();
    r.advance(1);  // the tick
    benchmark::DoNotOptimize(log->maxScrollV());
  }
  state.counters["log_lines"] = log->numLines();
  state.counters["log_chars"] = static_cast<double>(rt::utf8::length(log->text()));
  client.http->held.clear();
}
BENCHMARK(BM_PracticeRoomTick)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
