// The battle replay's two costs that grow with a fight: preparing a bout (the side swap
// and the play list of every action) and one tick at the end of a long combat log (the
// entry appended to the HTML log field, its layout, and the scroll to the last line).
// Targets: 20 ms to prepare a bout of 10 000 actions; 2 ms for one tick at the end of a
// log of 1 000 entries.
#include <benchmark/benchmark.h>

#include <memory>

#include "events/PiKi.h"
#include "platform/Runtime.h"
#include "platform/sdl/Fonts.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {

void useFonts() {
  static auto f = [] {
    auto set = rt::sdl::FontSet::openDefault();
    rt::sdl::installTextMeasurer(set);
    return set;
  }();
  (void)f;
}

// A duel of n actions of every kind: plain hits, arts and combos, criticals, specials,
// dodges and counters, heals, stuns, self-hurt, both fighters with pets; the local
// player on the right, so that the bout is swapped.
Json bout(int n) {
  Json pk = Json::array();
  for (int i = 0; i < n; ++i) {
    const Json actor = i % 2 ? Json("7") : Json(9);
    const Json use = i % 7 == 6 ? Json(-1) : i % 3 == 0 ? Json(0) : i % 3 == 1 ? Json(1022) : Json("七伤拳");
    const Json effect = Json::array({i % 11, 40, i % 13 == 4 ? 4 : i % 17 == 5 ? 5 : 0, 30});
    Json status = Json::array({Json::array(), i % 19 == 0 ? Json({{"10", 0}}) : Json::array()});
    Json a = Json::array({actor, use, 1 + i % 2, 500 + i % 300, 1, effect, status, Json::array({90000 - i, 80000 - i})});
    if (i % 5 == 0) a.push_back({{"2001", 1}, {"3005", 1}});
    else a.push_back(Json::array());
    pk.push_back(std::move(a));
  }
  auto fighter = [](const Json& id, const char* name) {
    return Json{{"id", id}, {"name", name}, {"life", 90000}, {"max_life", 90000}, {"sex", 1}, {"main_attr", 3},
                {"pet", {{"hurt", 200}, {"name", "炭烧牛蛙"}}}};
  };
  return {{"user1", fighter(9, "魔族长老")}, {"user2", fighter("7", "无名老人")}, {"arms", {{"user1", 3}, {"user2", 4}}},
          {"win", "7"}, {"pk", std::move(pk)}};
}

void BM_PrepareBout(benchmark::State& state) {
  rt::Runtime::reset();
  GameGlobals::wuXue = Json::array({{{"id", 1022}, {"name", "太祖长拳"}}, {{"id", 2001}, {"name", "降龙掌"}}});
  const Json sent = bout(static_cast<int>(state.range(0)));
  size_t entries = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Json b = sent;
    state.ResumeTiming();
    PiKi::swapSides(b);
    auto list = PiKi::buildPlayList(b);
    entries = list.size();
    benchmark::DoNotOptimize(list.data());
    // Freeing the record and the list is no part of preparing the bout (a fifth of the
    // time with them).
    state.PauseTiming();
    b = Json();
    std::vector<ReplayEntry>().swap(list);
    state.ResumeTiming();
  }
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_PrepareBout)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The log field as the replay's artwork has it (568 x 446, wrapped, size 20), holding
// state.range(0) entries; one iteration appends one more and scrolls to the end.
void BM_LogTickAtTheEnd(benchmark::State& state) {
  rt::Runtime::reset();
  useFonts();
  GameGlobals::wuXue = Json::array({{{"id", 1022}, {"name", "太祖长拳"}}, {{"id", 2001}, {"name", "降龙掌"}}});
  Json b = bout(2000);
  PiKi::swapSides(b);
  const auto list = PiKi::buildPlayList(b);
  const size_t n = static_cast<size_t>(state.range(0));
  auto txt = std::make_shared<rt::TextField>();
  txt->setWidth(568);
  txt->setHeight(446);
  txt->setWordWrap(true);
  txt->multiline = true;
  txt->defaultTextFormat.size = 20;
  auto fill = [&] {
    txt->setHtmlText("");
    for (size_t i = 0; i < n; ++i) txt->appendHtmlText(list[i % list.size()].text);
    txt->setScrollV(txt->maxScrollV());
  };
  fill();
  size_t next = n;
  for (auto _ : state) {
    if (next - n >= 500) {  // keep the log near its size
      state.PauseTiming();
      fill();
      next = n;
      state.ResumeTiming();
    }
    txt->appendHtmlText(list[next++ % list.size()].text);
    txt->setScrollV(txt->maxScrollV());
    benchmark::DoNotOptimize(txt->bottomScrollV());
  }
  state.counters["lines"] = static_cast<double>(txt->numLines());
}
BENCHMARK(BM_LogTickAtTheEnd)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
