// One poll reply of realistic size applied by a signed-in client with its home scenes and
// HUD: the stand-in server's recorded trip home (a trip of 21 findings, a training and an
// achievement in one batch, the level-up of the current child, the item and fragment
// lists, two children), through the command client into the poll application: parse,
// server clock, the batch queued, the store's copies and list comparisons, the children's
// states, the scenes and HUD refreshed, the store written (in memory), the level-up card
// and the first event card put up. The second benchmark also draws the stage offscreen
// once, as the frame after the reply does. Target: 1 ms to apply one reply.
// BM_PollFrameDuringAnimation: the frame of an animation in which a quiet poll's reply
// arrives (wall time: a frame that waits for the disk shows it), with the store on disk
// or with a store that writes nothing, so the two show what the save costs the frame.
#include "platform/SourceTree.h"
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "events/ShiJian.h"
#include "platform/Backends.h"
#include "platform/Tween.h"
#include "platform/Runtime.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Snapshot.h"
#include "signed_in.h"

using bench_support::fonts;
using bench_support::SignedIn;
using bench_support::steadyFrame;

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

// A store that keeps nothing: the frame without the save.
class NoStore : public rt::StoreBackend {
 public:
  std::optional<rt::Json> read(const std::string&) override { return std::nullopt; }
  rt::FlushResult write(const std::string&, const rt::Json&) override { return rt::FlushResult::Flushed; }
};

// Second argument 0: the store writes nothing; 1: the store on disk (`QL_BENCH_DIR`, else
// the temporary folder; not a RAM disk, or the disk costs nothing).
void BM_PollFrameDuringAnimation(benchmark::State& state) {
  namespace fs = std::filesystem;
  fonts();
  SignedIn client;
  auto& r = rt::Runtime::get();
  const char* base = std::getenv("QL_BENCH_DIR");
  std::string tmpl = (fs::path(base ? base : fs::temp_directory_path().string()) / "ql-bench-XXXXXX").string();
  fs::path dir = mkdtemp(tmpl.data());
  if (state.range(0) == 1) r.store = rt::makeFileStore(dir.string());
  else r.store = std::make_unique<NoStore>();
  // Something moving over the scene: a panel sliding to and fro.
  auto panel = std::make_shared<rt::Shape>();
  panel->graphics.beginFill(0x3C8D5A);
  panel->graphics.drawRect(0, 0, 120, 80);
  panel->y = 400;
  r.stage().addChild(panel);
  rt::sdl::Offscreen off(640, 960, fonts(), std::make_shared<rt::sdl::PictureCache>(QL_RESOURCE_DIR));
  auto& renderer = off.renderer();
  // The first quiet poll levels the child up; the ones measured change nothing.
  client.main->loadUserEvent();
  client.http->answer("UserEvent", client.quietPoll);
  r.advance(1000);
  client.rewind();
  renderer.drawStage(r.stage());
  off.finish();
  const double frame = 1000.0 / r.stage().frameRate;
  int k = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rt::tween(panel).x(++k % 2 ? 500 : 0).over(30);
    r.advance(frame);
    steadyFrame(off, r.stage());
    client.main->loadUserEvent();
    state.ResumeTiming();
    client.http->answer("UserEvent", client.quietPoll);
    r.advance(frame);
    steadyFrame(off, r.stage());
  }
  r.store.reset();
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_PollFrameDuringAnimation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
