// The configuration loader at start-up:
//  - warm: every table current in the on-device cache (real files), more than 5 MB of
//    tables; reported with its ratio to parsing the same bytes with the JSON library alone;
//  - cold: every table downloaded from the stand-in server over loopback, per table.
#include "platform/SourceTree.h"
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/LoadGameConfig.h"
#include "core/QingLuo.h"
#include "devserver/DevServer.h"
#include "gevent/GameEvent.h"
#include "platform/Backends.h"
#include "platform/LocalBackends.h"
#include "platform/Runtime.h"
#include "utils/GameGlobals.h"

namespace fs = std::filesystem;
using rt::Json;
using Clock = std::chrono::steady_clock;

namespace {

// Answers the manifest from memory when asked to deliver (never inside send()).
class ManifestOnly : public rt::HttpTransport {
 public:
  explicit ManifestOnly(std::string manifest) : manifest_(std::move(manifest)) {}
  // The request itself is ignored: whatever the address, the answer is the manifest. Holding the
  // callback lets the loader's caller attach its listener before anything completes.
  rt::RequestId send(const rt::HttpRequest&, std::function<void(const rt::HttpResult&)> done) override {
    pending_.push_back(std::move(done));
    return pending_.size();
  }
  void cancel(rt::RequestId) override {}
  // Each callback is taken off the list before it runs, because it may call send() and so change
  // the list under the loop. Requests made that way are answered in the same call, since the loop
  // goes on until nothing is left.
  void deliverAll() {
    while (!pending_.empty()) {
      auto done = std::move(pending_.front());
      pending_.erase(pending_.begin());
      rt::HttpResult r;
      r.ok = true;
      r.status = 200;
      r.body = manifest_;
      done(r);
    }
  }

 private:
  std::string manifest_;
  std::vector<std::function<void(const rt::HttpResult&)>> pending_;
};

// mkdtemp() writes the chosen name over the six X's, so it needs a writable string; the returned
// path is a copy and outlives it. Removing the directory is left to the caller.
fs::path makeTempDir(const char* stem) {
  std::string tmpl = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
  return mkdtemp(tmpl.data());
}

// Rows shaped like the server's: item templates, martial arts, masters, speaking lines,
// story fights and plain lookup tables, about 5.5 MB in all.
std::map<std::string, std::string> bigTables() {
  std::map<std::string, std::string> out;
  // Calls `row` with 0 to rows - 1 and stores the array as text, the form in which the tables are
  // written to disk, served and parsed.
  auto table = [&](const std::string& name, int rows, const std::function<Json(int)>& row) {
    Json t = Json::array();
    for (int i = 0; i < rows; ++i) t.push_back(row(i));
    out[name] = t.dump();
  };
  // The ids of the item-like tables do not overlap: 1000 to 6999 here, 20000 to 22999 for
  // equip_list, 30000 to 31499 for amulet_list and 40000 to 41499 for treasure_list.
  table("item", 6000, [](int i) {
    return Json{{"id", 1000 + i}, {"name", "金疮药" + std::to_string(i)}, {"desc", "止血生肌的常用伤药，可恢复少侠体力。出游必备。"},
                {"price", 200 + i}, {"sell", i % 2}, {"isMaxOne", 0}, {"isuse", 1}, {"type", 1}};
  });
  table("equip_list", 3000, [](int i) {
    return Json{{"id", 20000 + i}, {"name", "青锋剑"}, {"desc", "剑身如秋水，削铁如泥。"}, {"slv", i % 5 + 1},
                {"pos", i % 5 + 1}, {"forging", "3_15000"}, {"price", 0}, {"sell", 0}};
  });
  table("treasure_list", 1500, [](int i) {
    return Json{{"id", 40000 + i}, {"name", "玉佩"}, {"desc", "温润如玉，可回复内力。"}, {"slv", i % 5 + 1},
                {"inner_exp", 10}, {"up_info", "inner_3"}};
  });
  table("amulet_list", 1500, [](int i) {
    return Json{{"id", 30000 + i}, {"name", "平安符"}, {"desc", "可随身佩戴。"}, {"slv", i % 5}, {"effect_desc", "减伤"},
                {"up_add_effect", "1:2,2:4,3:6,4:8,5:10"}, {"attr_k", "hp"}, {"up_add_attr", "1:10,2:20,3:30,4:40,5:50"}};
  });
  table("skill", 3000, [](int i) {
    return Json{{"id", 100 + i}, {"name", "降龙十八掌"}, {"desc", "江湖绝学之一，刚猛无俦。"}, {"type", i % 5 + 1},
                {"lv", i % 9 + 1}, {"is_out", i % 3}, {"exp", 0}};
  });
  table("study_npc", 2000, [](int i) {
    return Json{{"npc_id", i + 1}, {"name", "洪七公"}, {"lv", i % 5 + 1}, {"head", i % 8 + 1},
                {"skill_fav_point", "103_500,101_50,202_800,401_600"}, {"excursion", "在酒楼偶遇少侠，传授了几招。"}};
  });
  // One row in 25 carries a label, 240 of the 6000; the others hold an empty string.
  table("speak_config", 6000, [](int i) {
    return Json{{"id", i + 1}, {"action", i % 3 + 1}, {"label_type", i % 5 + 1}, {"type", i % 5},
                {"speak", "今天天气真好，出去走走吧。"}, {"label", i % 25 == 0 ? "乐观，开朗" : ""}};
  });
  table("battle", 5001, [](int i) {
    return Json{{"id", i + 1}, {"npc_id", 100 + i}, {"name", "山贼"}, {"head", i % 8 + 1}, {"mlv", i % 60},
                {"award_item_list", "item:1001_2,coin_500"}, {"award_item_list_m1", "item:1002_2,coin_1000"}};
  });
  // Twelve tables of 2500 rows join the eight above, which makes 20 tables and 58001 rows. `k` is
  // captured by value and tells their names apart.
  for (int k = 0; k < 12; ++k)
    table("lookup_" + std::to_string(k), 2500, [k](int i) {
      return Json{{"id", i + 1}, {"lv", i % 10}, {"name", "配置" + std::to_string(k)}, {"need_item", "1001_5"},
                  {"up_exp", "1_100,2_200,3_400,4_800,5_1600"}, {"effect", "hp_10,str_5"}};
    });
  return out;
}

struct WarmFixture {
  fs::path dir;
  std::map<std::string, std::string> tables;
  std::string manifest;
  Json versions = Json::object();
  // Counts the table texts alone, without the manifest, so that it matches what parseOnlySeconds()
  // reads.
  size_t bytes = 0;

  WarmFixture() {
    dir = makeTempDir("ql-config-bench");
    tables = bigTables();
    Json m = Json::array();
    fs::create_directories(dir / "config");
    for (auto& [name, text] : tables) {
      // The stream is a temporary, closed at the end of the statement, so the file is complete
      // before a loader opens it.
      std::ofstream(dir / "config" / (name + ".json"), std::ios::binary) << text;
      // The manifest and `versions` must carry the same number for each table. That match is what
      // makes the cached file current; a difference would make the load no longer a warm one.
      m.push_back({{"key", name}, {"value", 7}});
      versions[name] = 7;
      bytes += text.size();
    }
    manifest = m.dump();
  }
  // The error_code form is used so that a failed removal does not throw out of the destructor.
  ~WarmFixture() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// Built at the first call and shared by the benchmarks here. It is destroyed at program exit,
// which is when its directory is removed.
WarmFixture& warm() {
  static WarmFixture f;
  return f;
}

// One warm start: store with current versions, real cache files, manifest from memory.
double warmLoadSeconds() {
  // Fetched before the clock starts, because the first call generates and writes all the tables.
  auto& f = warm();
  rt::Runtime::reset();
  auto& r = rt::Runtime::get();
  auto store = std::make_unique<rt::MemoryStore>();
  store->records["ShiLuQingLuo"] = Json{{"first", false}, {"versions", f.versions}};
  r.store = std::move(store);
  r.files = rt::makeDirFiles(f.dir.string());
  auto http = std::make_unique<ManifestOnly>(f.manifest);
  // The runtime takes ownership on the next line; the plain pointer is kept to call deliverAll()
  // later.
  auto* transport = http.get();
  r.http = std::move(http);
  QingLuo::data = std::make_shared<LocalData>();

  auto t0 = Clock::now();
  auto loader = std::make_shared<LoadGameConfig>();
  bool done = false;
  loader->addEventListener(GameEvent::LOAD_CONFIG_COMPLETE, [&](rt::Event&) { done = true; });
  // The load has to finish inside this call, as the runtime's clock is not advanced here. `done`
  // is therefore checked straight afterwards, without waiting.
  transport->deliverAll();
  double s = std::chrono::duration<double>(Clock::now() - t0).count();
  // -1 marks a run that must not be counted: either the load did not complete, or a table was
  // downloaded and the time is not that of a warm start.
  if (!done || loader->downloads() != 0) return -1;
  return s;
}

double parseOnlySeconds() {
  auto& f = warm();
  auto t0 = Clock::now();
  size_t rows = 0;
  for (auto& [name, text] : f.tables) rows += Json::parse(text).size();
  // Using the row count keeps the compiler from dropping the parsing as dead work.
  benchmark::DoNotOptimize(rows);
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Each iteration times a warm load and, right after, the JSON library parsing the same
// bytes from memory; the ratio is taken per iteration (the machine is shared, so the
// two are measured under the same load) and the median reported.
void BM_ConfigWarmLoad(benchmark::State& state) {
  auto& f = warm();
  std::vector<double> ratios, parses;
  for (auto _ : state) {
    double s = warmLoadSeconds();
    if (s < 0) {
      // SkipWithError() does not leave the loop by itself, so the break is needed, and it also
      // keeps the -1 out of the ratios.
      state.SkipWithError("the warm load downloaded or did not complete");
      break;
    }
    // Only the load is reported as the iteration's time; the parse that follows goes into the
    // counters alone.
    state.SetIterationTime(s);
    double p = parseOnlySeconds();
    parses.push_back(p);
    ratios.push_back(s / p);
  }
  rt::Runtime::reset();
  // Takes a copy, so sorting leaves the caller's order alone. With 15 values it returns the
  // eighth; with an even count, the upper of the two middle ones; with none, 0, as after a failed
  // first iteration.
  auto median = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  // Counts the loads that succeeded, not the iterations asked for.
  state.SetBytesProcessed(static_cast<int64_t>(f.bytes) * static_cast<int64_t>(ratios.size()));
  state.counters["MB"] = static_cast<double>(f.bytes) / 1e6;
  state.counters["tables"] = static_cast<double>(f.tables.size());
  state.counters["parse_ms"] = median(parses) * 1e3;
  // A ratio of 1 would mean that the loader costs no more than the bare parsing; 1.5 means half as
  // much again.
  state.counters["ratio"] = median(ratios);
}
BENCHMARK(BM_ConfigWarmLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_ConfigParseOnly(benchmark::State& state) {
  auto& f = warm();
  for (auto _ : state) state.SetIterationTime(parseOnlySeconds());
  state.SetBytesProcessed(static_cast<int64_t>(f.bytes) * state.iterations());
}
BENCHMARK(BM_ConfigParseOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Cold start over loopback: `range(0)` 0 = the stand-in server's sample tables,
// 1 = the 5 MB set above.
void BM_ConfigColdLoopback(benchmark::State& state) {
  // Two trees share this directory: replies, which the server reads, and data, which is the
  // client's cache.
  fs::path dir = makeTempDir("ql-config-cold");
  fs::create_directories(dir / "replies" / "config");
  size_t tables = 0;
  if (state.range(0) == 0) {
    fs::path samples = fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / "config";
    for (auto& e : fs::directory_iterator(samples)) {
      fs::copy(e.path(), dir / "replies" / "config" / e.path().filename());
      // Files whose names begin with an underscore are copied for the server but not counted,
      // because `tables` must equal the number of downloads checked below.
      if (e.path().filename().string()[0] != '_') ++tables;
    }
  } else {
    for (auto& [name, text] : warm().tables) {
      std::ofstream(dir / "replies" / "config" / (name + ".json"), std::ios::binary) << text;
      ++tables;
    }
  }
  auto server = std::make_unique<ql::devserver::DevServer>(dir / "replies");
  // The port comes from start(), so it is known only once the server is running and the address
  // has to be built after that.
  std::string url = "http://127.0.0.1:" + std::to_string(server->start(0)) + "/Config?name=";

  double total = 0;
  int n = 0;
  for (auto _ : state) {
    std::error_code ec;
    // The cache directory is emptied and the store replaced for every iteration; tables or
    // versions left by the previous load would spoil the cold start.
    fs::remove_all(dir / "data", ec);
    fs::create_directories(dir / "data");
    rt::Runtime::reset();
    auto& r = rt::Runtime::get();
    r.store = std::make_unique<rt::MemoryStore>();
    r.files = rt::makeDirFiles((dir / "data").string());
    r.http = rt::makeCurlTransport();
    // Set before the loader is made, so that its requests go to the local server.
    LoadGameConfig::Config_URL = url;
    QingLuo::data = std::make_shared<LocalData>();

    auto t0 = Clock::now();
    auto loader = std::make_shared<LoadGameConfig>();
    bool done = false;
    loader->addEventListener(GameEvent::LOAD_CONFIG_COMPLETE, [&](rt::Event&) { done = true; });
    // The limit is in real time, not the runtime's clock, so a stalled transfer ends as an error
    // after 60 seconds instead of hanging the benchmark.
    auto deadline = t0 + std::chrono::seconds(60);
    // The manual clock steps one frame per call; the transport is polled every frame.
    while (!done && Clock::now() < deadline) r.advance(1000.0 / 30 + 0.01);
    double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (!done || loader->downloads() != static_cast<int>(tables)) {
      state.SkipWithError("the cold load did not complete");
      break;
    }
    state.SetIterationTime(s);
    total += s;
    ++n;
  }
  // The runtime goes first, and the client's transport with it, then the server, and last the
  // files the server was reading.
  rt::Runtime::reset();
  server.reset();
  std::error_code ec;
  fs::remove_all(dir, ec);
  state.counters["tables"] = static_cast<double>(tables);
  // The mean over completed loads: 2 s in total for 5 loads of 20 tables gives 20 ms a table. With
  // no completed load it is 0, which avoids a division by zero.
  state.counters["ms_per_table"] = n ? total / n / static_cast<double>(tables) * 1e3 : 0;
}
BENCHMARK(BM_ConfigColdLoopback)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
