// The runtime without drawing: event dispatch with bubbling, and many timers and
// tweens on the manual clock.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Timer.h"
#include "platform/Tween.h"

using namespace rt;

namespace {

// 100 000 clicks dispatched at the innermost of ten nested sprites, each level listening.
void BM_Dispatch100kBubbling10Deep(benchmark::State& state) {
  Runtime::reset();
  Stage& stage = Runtime::get().stage();
  std::vector<std::shared_ptr<Sprite>> chain;
  long long heard = 0;
  DisplayObjectContainer* parent = &stage;
  for (int i = 0; i < 10; ++i) {
    auto s = std::make_shared<Sprite>();
    s->addEventListener(MouseEvent::CLICK, [&heard](Event&) { ++heard; });
    parent->addChild(s);
    parent = s.get();
    chain.push_back(s);
  }
  Sprite& innermost = *chain.back();
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) {
      MouseEvent e(MouseEvent::CLICK, 10, 10);
      innermost.dispatchEvent(e);
    }
  }
  benchmark::DoNotOptimize(heard);
  state.counters["listenerCalls/event"] = static_cast<double>(heard) / (100000.0 * state.iterations());
  state.SetItemsProcessed(state.iterations() * 100000);
  Runtime::reset();
}
BENCHMARK(BM_Dispatch100kBubbling10Deep)->Unit(benchmark::kMillisecond);

// 10 000 repeating timers and 10 000 tweens advanced over 60 s of manual clock at 30
// frames a second. Arg 0: each tween runs the whole minute. Arg 1: tweens of 0.5-3 s
// that start again when they end (about 440 000 tween starts in the minute).
void BM_Timers10kTweens10kOver60s(benchmark::State& state) {
  const bool restart = state.range(0) != 0;
  long long ticks = 0, tweensEnded = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Runtime::reset();
    Runtime& rt = Runtime::get();
    std::vector<std::shared_ptr<Timer>> timers;
    for (int i = 0; i < 10000; ++i) {
      auto t = Timer::create(100 + (i * 37) % 4900);
      t->addEventListener(Event::TIMER, [&ticks](Event&) { ++ticks; });
      t->start();
      timers.push_back(t);
    }
    std::vector<std::shared_ptr<Shape>> objs;
    std::function<void(const std::shared_ptr<Shape>&, int)> bounce = [&](const std::shared_ptr<Shape>& s, int i) {
      TweenVars v;
      v.x = s->x > 100 ? 0 : 200;
      v.alpha = s->alpha > 0.5 ? 0.2 : 1;
      v.ease = Ease::StrongOut;
      std::weak_ptr<Shape> w = s;
      v.onComplete = [&, w, i] {
        ++tweensEnded;
        if (auto sp = w.lock(); sp && restart) bounce(sp, i);
      };
      Tween::to(s, restart ? 0.5 + (i % 25) * 0.1 : 60, v);
    };
    for (int i = 0; i < 10000; ++i) {
      auto s = std::make_shared<Shape>();
      objs.push_back(s);
      bounce(s, i);
    }
    state.ResumeTiming();
    rt.advance(60000);
    state.PauseTiming();
    timers.clear();
    objs.clear();
    Runtime::reset();
    state.ResumeTiming();
  }
  state.counters["timerTicks"] = static_cast<double>(ticks) / state.iterations();
  state.counters["tweensEnded"] = static_cast<double>(tweensEnded) / state.iterations();
}
BENCHMARK(BM_Timers10kTweens10kOver60s)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
