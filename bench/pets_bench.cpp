// The pet screen's rebuild from the store: one setData over 60 nests holding 60 pets,
// 200 skill books and 200 pet items (with the five egg qualities and ten pools) refills
// the five lists. Rows are pooled: the counter `rowsAfterFirstFill` stays 0. Target: 5 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "Item/PetBox.h"
#include "pets/ChongWu.h"
#include "signed_in.h"

namespace {

using rt::Json;

// Copies one config table into GameGlobals::config under its own name. Text that does not parse
// leaves the entry as it was, with no error raised.
void loadTable(const char* table) {
  auto rows = rt::parseJson(bench_support::readText(bench_support::fs::path(QL_RESOURCE_DIR) / "tools" / "replies" /
                                                    "config" / (std::string(table) + ".json")));
  if (rows) GameGlobals::config[table] = *rows;
}

void BM_PetScreenSetData(benchmark::State& state) {
  bench_support::SignedIn client;
  for (const char* t : {"pet_conf", "pet_list", "pet_inner_skill", "pet_item", "pet_up", "character"}) loadTable(t);
  // A reference into the store, so the assignments to `info` below change the very data that the
  // screen reads.
  Json& info = QingLuo::data->data["info"];
  Json pets = Json::object(), books = Json::object(), items = Json::object(), eggs = Json::object(), pools = Json::object();
  // The moduli spread the pets over six pids, five stars, five types and four labels. Pet 6, for
  // example, gets pid 101, star 2 and lable_id 3.
  for (int i = 1; i <= 60; ++i)
    pets[std::to_string(i)] = {{"id", i},   {"pid", 101 + i % 6}, {"name", ""},        {"star", 1 + i % 5},
                               {"lv", i},   {"exp", 10 * i},      {"type", 1 + i % 5}, {"lable_id", 1 + i % 4},
                               {"hurt", 300}, {"body", 1000 + i}, {"skills", Json::array({1 + i % 8, 2})},
                               {"gain", Json::array({{{"v", 5}}})}};
  for (int i = 1; i <= 200; ++i) {
    books[std::to_string(i)] = i;
    items[std::to_string(1000 + i)] = i;
  }
  for (int q = 1; q <= 5; ++q) eggs[std::to_string(q)] = q;
  long long now = rt::jint(info, "serverTime");
  // Every pool ends after the server time, from now + 60 for pool 1 to now + 600 for pool 10.
  for (int p = 1; p <= 10; ++p) pools[std::to_string(p)] = {{"star", 1 + p % 5}, {"etime", now + 60 * p}};
  // `num` has to agree with the 60 pets built above, and the two taken pets, 7 and 9, are keys in
  // that same data.
  info["pet_list"] = {{"num", 60}, {"take", {{"1", 7}, {"2", 9}}}, {"data", pets}};
  info["pet_book"] = books;
  info["pet_item"] = items;
  info["pet_egg"] = eggs;
  info["pet_hatch"] = {{"num", 10}, {"data", pools}};

  ChongWu& screen = ChongWu::getInstance();
  screen.show(*GameGlobals::top);
  rt::Runtime::get().advance(600);
  auto made = [&] {
    size_t n = 0;
    for (int t = 1; t <= 5; ++t) n += screen.list(t).boxs.size();
    return n;
  };
  // Taken after the screen has been shown and run for 600 ms, so rows made by opening it belong to
  // the baseline. Only rows added by the measured setData calls show up in `rowsAfterFirstFill`.
  const size_t first = made();
  for (auto _ : state) screen.setData();
  state.counters["rows"] = static_cast<double>(first);
  state.counters["rowsAfterFirstFill"] = static_cast<double>(made() - first);
  screen.clickBack();
}
BENCHMARK(BM_PetScreenSetData)->Unit(benchmark::kMillisecond);

}  // namespace
