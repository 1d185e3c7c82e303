// What every screen test pays before its body: a fresh runtime and the UI symbol files
// added to its libraries, with the files' parse made anew (0) or kept for the process
// (1, as the test program has it). Target: a few milliseconds with the parse kept.
#include "platform/SourceTree.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/LoadSwf.h"
#include "platform/Runtime.h"
#include "platform/SymbolLibrary.h"
#include "signed_in.h"

namespace {

void BM_ScreenTestSymbols(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(QL_RESOURCE_DIR) / "ui" / "myUI";
  std::vector<std::pair<std::string, std::string>> files;
  for (auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.emplace_back(fs::relative(entry.path(), root).string(), bench_support::readText(entry.path()));
  std::sort(files.begin(), files.end());
  rt::SymbolLibrary::keepParsedFiles(state.range(0) != 0);
  for (auto _ : state) {
    rt::Runtime::reset();
    auto& lib = LoadSwf::Instance().library();
    for (const auto& [name, text] : files) lib.addSymbolFile(name, text);
    benchmark::DoNotOptimize(lib.hasSymbol("YXTS_MC"));
  }
  rt::SymbolLibrary::keepParsedFiles(false);
  rt::Runtime::reset();
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ScreenTestSymbols)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
