// Store flush cost: a 1 MB record through the on-disk store (serialise, then the store's
// crash-safe write: in this tree, the record's older slot file overwritten in place and its
// data synced) against the floor of writing the same bytes once and fsyncing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Backends.h"
#include "platform/Json.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/JsonWriter.h"
#if __has_include("platform/io/RecordSlots.h")
#include "platform/io/RecordSlots.h"
#define QL_STORE_HAS_SLOTS 1
#endif

namespace fs = std::filesystem;

namespace {

// A record shaped like a late-game player's: long lists of equipment and item stacks.
rt::Json bigRecord(size_t targetBytes) {
  rt::Json rec = rt::Json::object();
  rec["first"] = false;
  rec["user"] = "player_10086";
  rec["versions"] = rt::Json::object();
  for (int i = 0; i < 40; ++i) rec["versions"]["table_" + std::to_string(i)] = "3a9f00" + std::to_string(i);
  rt::Json& equips = rec["EquipList"] = rt::Json::array();
  for (int i = 0; i % 512 != 0 || rt::toJsonText(rec).size() < targetBytes; ++i) {
    equips.push_back({{"id", 100000 + i},
                      {"item_id", 2000 + i % 300},
                      {"name", "青锋剑·" + std::to_string(i)},
                      {"lv", i % 80},
                      {"exp", i * 13},
                      {"attr", {i % 7, i % 11, i % 13, i % 17}},
                      {"wear", i % 5 == 0}});
  }
  return rec;
}

struct Fixture {
  fs::path dir;
  rt::Json record;
  std::string bytes;
  Fixture() {
    // On the disk the app data lives on (not a RAM disk), or fsync would cost nothing.
    const char* base = std::getenv("QL_BENCH_DIR");
    std::string tmpl = (fs::path(base ? base : fs::temp_directory_path().string()) / "ql-bench-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    record = bigRecord(1 << 20);
    bytes = rt::toJsonText(record) + "\n";
  }
  ~Fixture() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_StoreFlush1MB(benchmark::State& state) {
  auto& f = fixture();
  auto store = rt::makeFileStore(f.dir.string());
  for (auto _ : state) {
    if (store->write("ShiLuQingLuo", f.record) != rt::FlushResult::Flushed) state.SkipWithError("flush failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
  state.counters["record_bytes"] = static_cast<double>(f.bytes.size());
}

void BM_OneWriteAndFsync1MB(benchmark::State& state) {
  auto& f = fixture();
  std::string path = (f.dir / "plain.json").string();
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (::write(fd, f.bytes.data(), f.bytes.size()) != static_cast<ssize_t>(f.bytes.size()))
      state.SkipWithError("write failed");
    ::fsync(fd);
    ::close(fd);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}

// Where the flush's time goes: the crash-safe replacement of a file (temporary file, fsync,
// rename, folder fsync; the app's other files are written so) ...
void BM_AtomicReplace1MB(benchmark::State& state) {
  auto& f = fixture();
  auto path = f.dir / "replaced.json";
  for (auto _ : state)
    if (!rt::io::atomicWrite(path, f.bytes)) state.SkipWithError("write failed");
}

#ifdef QL_STORE_HAS_SLOTS
// ... the store's own write of the same text: into the record's older slot, in place, one
// data sync ...
void BM_SlotWrite1MB(benchmark::State& state) {
  auto& f = fixture();
  rt::io::RecordSlots slots(f.dir / "slots.json");
  std::string buffer;
  for (auto _ : state) {
    buffer.assign(rt::io::RecordSlots::kHeader, ' ');
    buffer += f.bytes;
    if (!slots.write(buffer, nullptr)) state.SkipWithError("write failed");
  }
}
#endif

// ... and turning the record into text: the store's writer against the general serialiser.
void BM_StoreWriter1MB(benchmark::State& state) {
  auto& f = fixture();
  std::string out;
  for (auto _ : state) {
    out.clear();
    rt::io::appendJson(out, f.record);
    benchmark::DoNotOptimize(out.data());
  }
}
void BM_GeneralSerialiser1MB(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(rt::toJsonText(f.record));
}

}  // namespace

BENCHMARK(BM_StoreFlush1MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneWriteAndFsync1MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AtomicReplace1MB)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef QL_STORE_HAS_SLOTS
BENCHMARK(BM_SlotWrite1MB)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
BENCHMARK(BM_StoreWriter1MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GeneralSerialiser1MB)->Unit(benchmark::kMillisecond)->UseRealTime();
