// The bag's change operation on a late-game bag: one changeItem among 2 000 item stacks
// rebuilds the 24 category lists and refills every row list of the opened bag. The
// counter `rowsMade` stays at the first fill's rows: refills reuse them.
#include <benchmark/benchmark.h>

#include "Item/ThingBox.h"
#include "inventory/CangKu.h"
#include "signed_in.h"

namespace {

using rt::Json;

void BM_ChangeItemOn2000Stacks(benchmark::State& state) {
  bench_support::SignedIn client;
  Json& items = QingLuo::data->data["items"];
  items = Json::array();
  // Spread over the item categories the sample tables name: foods, maps, props, pills,
  // fragments, crystals, blueprints, costume materials.
  const long long heads[] = {1000, 2000, 5000, 6010, 7000, 8000, 9000, 4000};
  for (int i = 0; i < 2000; ++i) items.push_back({{"id", heads[i % 8] + 1 + (i / 8) % 9}, {"num", 1 + i}});
  CangKu& bag = CangKu::getInstance();
  bag.setData();
  bag.show(*GameGlobals::top);
  rt::Runtime::get().advance(600);
  auto made = [&] {
    size_t n = 0;
    for (int c = 0; c < BagCategory::kCount; ++c) n += bag.list(c)->rowsMade();
    return n;
  };
  const size_t first = made();
  long long sign = 1;
  for (auto _ : state) {
    bag.changeItem(1001, sign, false);
    sign = -sign;
  }
  state.counters["rowsMade"] = static_cast<double>(made());
  state.counters["rowsAfterFirstFill"] = static_cast<double>(made() - first);
  bag.close();
}
BENCHMARK(BM_ChangeItemOn2000Stacks)->Unit(benchmark::kMillisecond);

}  // namespace
