// The store file as the device may hold it after any damage: the client opens it (a
// damaged one is set aside and the store opens empty), flushes, and reads back what it
// flushed.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "gdata/LocalData.h"
#include "platform/Backends.h"
#include "support/Harness.h"

namespace {
namespace fs = std::filesystem;

// In memory where the system has a tmpfs: the same file store, renames and syncs, without
// a disk sync per input (on a disk they made up most of the time of a run).
const fs::path& dir() {
  static const fs::path d = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path p = base / ("ql-fuzz-store-" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
  }();
  // Gone when the run ends (in memory, it would stay until the system restarts).
  static const struct Remove {
    ~Remove() {
      std::error_code ec;
      fs::remove_all(d, ec);
    }
  } remove;
  return d;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::error_code ec;
  fs::remove_all(dir(), ec);
  fs::create_directories(dir());
  {
    std::ofstream out(dir() / (std::string(LocalData::kName) + ".json"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  testing_support::TestApp app;
  app.rt().store = rt::makeFileStore(dir().string());
  {
    LocalData local;
    fuzz::readAll(local.data);
    local.setNewPlayer(3);  // flushes, by the store's own writer
    app.rt().store->settle();
    auto back = rt::makeFileStore(dir().string())->read(LocalData::kName);
    fuzz::check(back && *back == local.data, "the flushed record reads back the same");
  }
  return 0;
}
