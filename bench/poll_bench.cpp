// One poll reply of realistic size applied by a signed-in client with its home scenes and
// HUD: the stand-in server's recorded trip home (a trip of 21 findings, a training and an
// achievement in one batch, the level-up of the current child, the item and fragment
// lists, two children), through the command client into the poll application: parse,
// server clock, the batch queued, the store's copies and list comparisons, the children's
// states, the scenes and HUD refreshed, the store written (in memory), the level-up card
// and the first event card put up. The second benchmark also draws the stage offscreen
// once, as the frame after the reply does. Target: 1 ms to apply one reply.
#include <benchmark/benchmark.h>

#include <memory>

#include "events/ShiJian.h"
#include "platform/Runtime.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Snapshot.h"
#include "signed_in.h"

using bench_support::fonts;
using bench_support::SignedIn;

namespace {

void BM_ApplyRecordedPollReply(benchmark::State& state) {
  SignedIn client;
  for (auto _ : state) {
    state.PauseTiming();
    client.rewind();
    state.ResumeTiming();
    client.applyReply();
  }
  state.counters["reply_bytes"] = static_cast<double>(client.reply.size());
  state.counters["cards_up"] = ShiJian::getInstance().isQueueRunning() ? 1 : 0;
  state.counters["requests_left"] = static_cast<double>(client.http->held.size());
}
BENCHMARK(BM_ApplyRecordedPollReply)->Unit(benchmark::kMicrosecond);

void BM_ApplyRecordedPollReplyAndDraw(benchmark::State& state) {
  fonts();
  SignedIn client;
  rt::sdl::Offscreen off(640, 960, fonts(), std::make_shared<rt::sdl::PictureCache>(QL_RESOURCE_DIR));
  auto& r = off.renderer();
  for (auto _ : state) {
    state.PauseTiming();
    client.rewind();
    state.ResumeTiming();
    client.applyReply();
    r.drawStage(rt::Runtime::get().stage());
    off.finish();
  }
  state.counters["reply_bytes"] = static_cast<double>(client.reply.size());
}
BENCHMARK(BM_ApplyRecordedPollReplyAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
