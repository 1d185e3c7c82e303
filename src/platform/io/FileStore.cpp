// The persistent store and the app-private files, both kept under the app's data folder.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/Backends.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/JsonWriter.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

// A record name becomes a file name, so it must be one plain path component.
bool isRecordName(const std::string& name) {
  return isSafeRelativePath(name) && name.find('/') == std::string::npos;
}

class FileStore : public StoreBackend {
 public:
  explicit FileStore(std::string dir) : dir_(std::move(dir)) {}

  std::optional<Json> read(const std::string& name) override {
    if (!isRecordName(name)) {
      std::fprintf(stderr, "store: refused record name\n");
      return std::nullopt;
    }
    fs::path file = fileOf(name);
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    std::string why;
    auto text = io::readWhole(file, &why);
    if (!text) {
      // Unreadable is not the same as damaged: leave the file where it is.
      std::fprintf(stderr, "store: cannot read %s: %s\n", file.c_str(), why.c_str());
      return std::nullopt;
    }
    // The JSON reader stops at a NUL byte; a record with one in it was damaged on disk.
    auto rec = text->find('\0') == std::string::npos ? parseJson(*text) : std::nullopt;
    if (rec && rec->is_object()) return rec;
    moveAside(file);
    return std::nullopt;
  }

  FlushResult write(const std::string& name, const Json& record) override {
    if (!isRecordName(name)) {
      std::fprintf(stderr, "store: refused record name\n");
      return FlushResult::Failed;
    }
    // One buffer, reused: a large record is turned into text in a single pass and written
    // with one call (measured faster than writing it piece by piece as it is produced).
    text_.clear();
    io::appendJson(text_, record);
    text_ += '\n';
    std::string why;
    bool ok = io::atomicWrite(fileOf(name), text_, &why);
    if (text_.capacity() > kKeepBuffer) std::string().swap(text_);
    if (!ok) {
      // The record itself is never printed: it holds the player's session.
      std::fprintf(stderr, "store: flush of \"%s\" failed (%s); the previous record is kept\n", name.c_str(),
                   why.c_str());
      return FlushResult::Failed;
    }
    return FlushResult::Flushed;
  }

 private:
  fs::path fileOf(const std::string& name) const { return fs::path(dir_) / (name + ".json"); }

  // A damaged record is kept for inspection (it may be the only copy of the player's
  // settings); the store then opens empty.
  static void moveAside(const fs::path& file) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    fs::path aside;
    std::error_code ec;
    for (int n = 0;; ++n) {
      aside = file;
      aside += ".bad-" + std::to_string(ms) + (n ? "-" + std::to_string(n) : "");
      if (!fs::exists(aside, ec)) break;
    }
    fs::rename(file, aside, ec);
    if (ec)
      std::fprintf(stderr, "store: %s does not parse and cannot be moved aside: %s\n", file.c_str(),
                   ec.message().c_str());
    else
      std::fprintf(stderr, "store: %s does not parse; moved to %s, opening empty\n", file.c_str(), aside.c_str());
  }

  std::string dir_;
  static constexpr size_t kKeepBuffer = 4u << 20;  // larger buffers are released after use
  std::string text_;
};

class DirFiles : public FileBackend {
 public:
  explicit DirFiles(std::string dir) : dir_(std::move(dir)) {}

  std::optional<std::string> read(const std::string& rel) override {
    if (!isSafeRelativePath(rel)) return std::nullopt;
    return io::readWhole(fullPath(rel));
  }

  bool write(const std::string& rel, const std::string& bytes) override {
    if (!isSafeRelativePath(rel)) return false;
    std::string why;
    if (io::atomicWrite(fullPath(rel), bytes, &why)) return true;
    std::fprintf(stderr, "files: cannot write %s: %s\n", rel.c_str(), why.c_str());
    return false;
  }

  bool exists(const std::string& rel) override {
    std::error_code ec;
    return isSafeRelativePath(rel) && fs::is_regular_file(fullPath(rel), ec);
  }

  bool remove(const std::string& rel) override {
    std::error_code ec;
    // Only files: removing a whole folder by a relative name is never what a caller means.
    if (!isSafeRelativePath(rel) || !fs::is_regular_file(fullPath(rel), ec)) return false;
    return fs::remove(fullPath(rel), ec) && !ec;
  }

  std::string nativePath(const std::string& rel) override {
    return isSafeRelativePath(rel) ? fullPath(rel).string() : "";
  }

 private:
  fs::path fullPath(const std::string& rel) const { return fs::path(dir_) / rel; }
  std::string dir_;
};

}  // namespace

std::unique_ptr<StoreBackend> makeFileStore(const std::string& dataDir) {
  return std::make_unique<FileStore>(dataDir.empty() ? io::defaultDataDir() : dataDir);
}

std::unique_ptr<FileBackend> makeDirFiles(const std::string& dataDir) {
  return std::make_unique<DirFiles>(dataDir.empty() ? io::defaultDataDir() : dataDir);
}

}  // namespace rt
