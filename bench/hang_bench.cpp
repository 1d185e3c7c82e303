// The idle hang view at its busiest: a HangHeart reply with 200 children on the map and
// 40 loot keys applied (the player list refilled, the narration given the heartbeat),
// then one offscreen frame of the view, drawn whole. Target: 4 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "adventures/LiLian.h"
#include "pets/MengRuJiangHu.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Snapshot.h"
#include "signed_in.h"

using bench_support::fonts;
using bench_support::SignedIn;

namespace {

using rt::Json;

// Builds the reply used both for HangSceneInfo and for each HangHeart. `down` goes out unchanged
// as downTime, while `round` raises every loot count and the coins, so successive replies differ.
Json heartbeat(long long down, int round) {
  Json uids = Json::object();
  // Ids run from 20000 to 20199, so the upID 20001 below shares its number with the second entry.
  // Every seventh child gets hatred 2 (29 of the 200), and the five room ids get 40 children each.
  for (int i = 0; i < 200; ++i)
    uids[std::to_string(20000 + i) + "-1_1"] = {
        {"name", "侠客" + std::to_string(i)}, {"sex", 1 + i % 2}, {"hatred", i % 7 == 0 ? 2 : 0}, {"room_id", 1 + i % 5}};
  Json items = Json::object();
  for (int i = 0; i < 40; ++i) {
    const char* kinds[] = {"item:11", "gem:", "pitem:", "pbook:", "egg:"};
    std::string key = i % 5 == 1 ? "gem:" + std::to_string(1 + i % 5) + "#" + std::to_string(1 + i % 3)
                                 : std::string(kinds[i % 5]) + std::to_string(10 + i);
    items[key] = 1 + i + round;
  }
  return {{"code", 0},
          {"msg", ""},
          {"data",
           {{"self",
             {{"upID", 20001}, {"roomID", 1}, {"downTime", down}, {"getItem", items}, {"getCoin", 100 + round},
              {"beRob", 0}, {"power", 50}, {"hatred", 1}}},
            {"users", {{"uids", uids}}}}}};
}

void BM_HangHeartAndFrame(benchmark::State& state) {
  fonts();
  SignedIn client;
  auto& r = rt::Runtime::get();
  LiLian::getInstance().show(*GameGlobals::top, 1);
  client.http->answer("HangInit", Json({{"code", 0}, {"msg", ""}, {"data", {{"upID", 20001}, {"roomID", 1}}}}).dump());
  client.http->answer("HangSceneInfo", heartbeat(36000, 0).dump());
  client.http->answer("HangEnemyList", R"({"code":0,"msg":"","data":[]})");
  r.advance(1000);
  rt::sdl::Offscreen off(640, 960, fonts(), std::make_shared<rt::sdl::PictureCache>(QL_RESOURCE_DIR));
  auto& stage = r.stage();
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The heartbeat of the 31st tick.
    for (int i = 0; i < 40 && client.http->held.empty(); ++i) r.advance(1000);
    // Built while the clock is paused, so making and dumping the JSON is not measured. downTime
    // drops by 31 a round: 36000 in round 0, 35938 in round 2.
    const std::string reply = heartbeat(36000 - 31 * round, round).dump();
    ++round;
    state.ResumeTiming();
    client.http->answer("HangHeart", reply);
    off.renderer().drawStage(stage);
    off.finish();
    state.PauseTiming();
    // The wait at the top of the loop stops as soon as `held` is non-empty. A request left here
    // would end it at once, before the runtime had advanced to the next heartbeat.
    client.http->held.clear();
    state.ResumeTiming();
  }
  state.counters["players"] = static_cast<double>(200);
  LiLian::getInstance().clickBack();
}
BENCHMARK(BM_HangHeartAndFrame)->Unit(benchmark::kMillisecond);

}  // namespace
