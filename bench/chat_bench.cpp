// The chat's busiest moment: a batch of 20 messages appended to a world list that
// already holds its 50 rows (20 old rows leave for the pool, 20 are filled from it), then
// one offscreen frame of the signed-in client with the chat open. Target: 4 ms.
// The fills, whose cost per message should not grow with their length (to 5 000):
//  - BM_ChatFillWorldList/n: the world list built again from a first batch of n messages
//    (its rows back to the pools, then taken from them), at sizes between, so that a step
//    where the rows stop fitting the caches shows apart from a cost that keeps growing;
//  - BM_ChatAppendLongBatch/n: a batch of n messages appended to a list of 50 rows, of
//    which 50 stay.
#include "platform/SourceTree.h"
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Item/LiaoTianBox.h"
#include "platform/Runtime.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Snapshot.h"
#include "signed_in.h"
#include "social/LiaoTian.h"
#include "utils/GameGlobals.h"

using bench_support::fonts;
using bench_support::SignedIn;
using rt::Json;

namespace {

Json world(int n, int from) {
  Json out = Json::array();
  for (int i = 0; i < n; ++i) {
    const int k = from + i;
    Json title = k % 3 ? Json::array()
                       : Json{{"dressId", 2}, {"emojiId", 1 + k % 8}, {"ext", "三"},
                              {"sect_arena", {{"rank", 1}, {"lvId", 2}}}, {"server_arena", {{"rank", 3}}}};
    out.push_back({{"uid", 20000 + k}, {"sid", 1 + k % 12}, {"nick", "侠客" + std::to_string(k)},
                   {"msg", k % 7 ? "今天的古墓谁去？第" + std::to_string(k) + "句" : "rp_" + std::to_string(k)},
                   {"t", k}, {"type", k % 7 ? 0 : 1}, {"f_sex", 1 + k % 2}, {"avt_id", k % 5 ? 0 : 10001},
                   {"title", title}});
  }
  return out;
}

void BM_ChatAppend20OnAFullWorldList(benchmark::State& state) {
  fonts();
  SignedIn client;
  auto& r = rt::Runtime::get();
  LiaoTian& chat = LiaoTian::getInstance();
  chat.show(*GameGlobals::top);
  client.http->answer("ChatReceive", Json{{"code", 0}, {"msg", ""}, {"data", {{"info", {{"world", world(50, 0)}, {"last", "50"}}}}}}.dump());
  r.advance(600);
  static auto pictures = std::make_shared<rt::sdl::PictureCache>(QL_RESOURCE_DIR);
  rt::sdl::Offscreen off(640, 960, fonts(), pictures);
  off.renderer().drawStage(r.stage());
  off.finish();
  LiaoTianBox& list = chat.list(0);
  const Json batch = world(20, 50);
  for (auto _ : state) {
    list.addTalk(batch);
#ifdef QL_RENDERER_DRAWS_CHANGES
    off.renderer().drawStageChanges(r.stage());
#else
    off.renderer().drawStage(r.stage());
#endif
    off.finish();
  }
  state.counters["rows"] = static_cast<double>(list.rowCount());
}
BENCHMARK(BM_ChatAppend20OnAFullWorldList)->Unit(benchmark::kMicrosecond);

struct OpenChat {
  bool fontsOpen = (fonts(), true);
  SignedIn client;
  LiaoTianBox* list = nullptr;
  OpenChat() {
    LiaoTian& chat = LiaoTian::getInstance();
    chat.show(*GameGlobals::top);
    client.http->answer("ChatReceive",
                        Json{{"code", 0}, {"msg", ""}, {"data", {{"info", {{"world", world(50, 0)}, {"last", "50"}}}}}}.dump());
    rt::Runtime::get().advance(600);
    list = &chat.list(0);
  }
};

void BM_ChatFillWorldList(benchmark::State& state) {
  OpenChat chat;
  const int n = static_cast<int>(state.range(0));
  const Json batches[2] = {world(n, 0), world(n, n)};
  chat.list->ceartTalk(batches[1]);
  int k = 0;
  for (auto _ : state) chat.list->ceartTalk(batches[k++ & 1]);
  state.counters["us_per_message"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["rows"] = static_cast<double>(chat.list->rowCount());
}
BENCHMARK(BM_ChatFillWorldList)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ChatAppendLongBatch(benchmark::State& state) {
  OpenChat chat;
  const int n = static_cast<int>(state.range(0));
  const Json batch = world(n, 50);
  for (auto _ : state) chat.list->addTalk(batch);
  state.counters["us_per_message"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["rows"] = static_cast<double>(chat.list->rowCount());
}
BENCHMARK(BM_ChatAppendLongBatch)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
