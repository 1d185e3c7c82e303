// One frame of the dice-board outing while the figure hops: the board scrolled by the
// per-frame camera over its 56 squares with their marks, the die's flight and the hop's
// tween running, drawn offscreen. Target: 4 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "adventures/WaiChu.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Snapshot.h"
#include "signed_in.h"

using bench_support::fonts;
using bench_support::readText;
using bench_support::SignedIn;

namespace {

using rt::Json;

Json table(const std::string& name) {
  auto j = rt::parseJson(readText(bench_support::fs::path(QL_RESOURCE_DIR) / "tools/replies/config" / (name + ".json")));
  return j ? *j : Json::array();
}
std::string reply(const std::string& command) {
  return readText(bench_support::fs::path(QL_RESOURCE_DIR) / "tools/replies/commands" / (command + ".json"));
}

void BM_OutingHopFrame(benchmark::State& state) {
  fonts();
  SignedIn client;
  auto& r = rt::Runtime::get();
  for (const char* t : {"task", "walk_map", "walk_map_conf"}) GameGlobals::config[t] = table(t);
  WaiChu& w = WaiChu::getInstance();
  w.show(*GameGlobals::top);
  client.http->answer("MapInit", reply("MapInit"));
  r.advance(1000);
  rt::sdl::Offscreen off(640, 960, fonts(), std::make_shared<rt::sdl::PictureCache>(QL_RESOURCE_DIR));
  auto& stage = r.stage();
  // Each walk hops six squares up the board; the figure starts again from square 0.
  const std::string walk = R"({"code":0,"msg":"","data":{"walk_num":6,"map":{"map":1,"pos":1006,"power":9},
                               "award":[],"pk":[]}})";
  for (auto _ : state) {
    state.PauseTiming();
    if (!w.board().locked()) {
      // A fresh walk from the start: the die tapped, its reply answered, past the face.
      w.board().placeOn(0);
      rt::MouseEvent click(rt::MouseEvent::CLICK, 320, 900);
      rt::child<rt::DisplayObject>(&w, "CMYW_MC/bottom_mc/shai_mc")->dispatchEvent(click);
      client.http->answer("MapWalk", walk);
      r.advance(620);
    }
    r.advance(1000.0 / 60);
    state.ResumeTiming();
    off.renderer().drawStage(stage);
    off.finish();
  }
}
BENCHMARK(BM_OutingHopFrame)->Unit(benchmark::kMillisecond);

}  // namespace
