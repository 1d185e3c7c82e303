// The persistent store and the app-private files, both kept under the app's data folder.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/Backends.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/JsonWriter.h"
#include "platform/io/RecordSlots.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

// A record name becomes a file name, so it must be one plain path component.
bool isRecordName(const std::string& name) {
  return isSafeRelativePath(name) && name.find('/') == std::string::npos;
}

// Each record is kept in two slot files written in turn (io::RecordSlots): a flush is
// on the disk when it is reported, and a crash during one leaves the record before it.
// writeSoon turns the record into text on the caller's thread, so later changes to it are
// not written, and hands the text to one writer thread, which writes records in the order
// given; a record whose earlier text is still waiting replaces it. read, write and settle
// wait for the writer first, so a record always reads back as last given.
class FileStore : public StoreBackend {
 public:
  explicit FileStore(std::string dir) : dir_(std::move(dir)) {}
  ~FileStore() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    // What was queued is written before the store goes.
    if (writer_.joinable()) writer_.join();
  }

  std::optional<Json> read(const std::string& name) override {
    if (!isRecordName(name)) {
      std::fprintf(stderr, "store: refused record name\n");
      return std::nullopt;
    }
    waitForWriter();
    std::lock_guard disk(diskMutex_);
    return readSlots(name);
  }

  FlushResult write(const std::string& name, const Json& record) override {
    if (!isRecordName(name)) {
      std::fprintf(stderr, "store: refused record name\n");
      return FlushResult::Failed;
    }
    waitForWriter();
    std::string text = takeBuffer();
    toText(text, record);
    bool ok = writeText(name, text);
    giveBuffer(std::move(text));
    return ok ? FlushResult::Flushed : FlushResult::Failed;
  }

  FlushResult writeSoon(const std::string& name, const Json& record) override {
    if (!isRecordName(name)) {
      std::fprintf(stderr, "store: refused record name\n");
      return FlushResult::Failed;
    }
    std::string text = takeBuffer();
    toText(text, record);
    {
      std::lock_guard lock(mutex_);
      auto waiting = std::find_if(queue_.begin(), queue_.end(), [&](const auto& q) { return q.first == name; });
      if (waiting != queue_.end()) {
        std::swap(waiting->second, text);
        if (spare_.empty()) spare_ = std::move(text);  // the replaced text's buffer
      } else {
        queue_.emplace_back(name, std::move(text));
      }
      if (!writer_.joinable()) writer_ = std::thread([this] { writeQueued(); });
    }
    wake_.notify_one();
    return FlushResult::Queued;
  }

  bool settle() override {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
    return !std::exchange(failedSince_, false);
  }

 private:
  void waitForWriter() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
  }

  // Called with diskMutex_ held.
  io::RecordSlots& slotsOf(const std::string& name) {
    auto at = slots_.find(name);
    if (at == slots_.end()) at = slots_.emplace(name, io::RecordSlots(fs::path(dir_) / (name + ".json"))).first;
    return at->second;
  }

  // The newest whole record of the slots, which the next flush keeps; a damaged record is
  // set aside when no slot holds a whole one. Called with diskMutex_ held.
  std::optional<Json> readSlots(const std::string& name) {
    io::RecordSlots& slots = slotsOf(name);
    io::RecordSlots::Found found = slots.find();
    std::vector<int> damaged = found.damaged;
    for (const auto& c : found.whole) {
      // The JSON reader stops at a NUL byte; a record with one in it was damaged on disk.
      auto rec = c.text.find('\0') == std::string::npos ? parseJson(c.text) : std::nullopt;
      if (rec && rec->is_object()) {
        slots.keep(found, &c);
        return rec;
      }
      damaged.push_back(c.slot);
    }
    slots.keep(found, nullptr);
    for (const auto& why : found.unreadable) std::fprintf(stderr, "store: cannot read %s\n", why.c_str());
    // Unreadable is not the same as damaged: leave every file where it is.
    if (!found.unreadable.empty()) return std::nullopt;
    std::sort(damaged.begin(), damaged.end());
    for (int slot : damaged) moveAside(slots.path(slot));
    return std::nullopt;
  }

  static void toText(std::string& out, const Json& record) {
    out.assign(io::RecordSlots::kHeader, ' ');
    io::appendJson(out, record);
    out += '\n';
  }

  // `text` as toText made it; it may come back padded.
  bool writeText(const std::string& name, std::string& text) {
    std::string why;
    bool ok;
    {
      std::lock_guard disk(diskMutex_);
      io::RecordSlots& slots = slotsOf(name);
      if (!slots.known()) readSlots(name);  // which slot holds the record in use
      ok = slots.write(text, &why);
    }
    if (ok) return true;
    // The record itself is never printed: it holds the player's session.
    std::fprintf(stderr, "store: flush of \"%s\" failed (%s); the previous record is kept\n", name.c_str(),
                 why.c_str());
    return false;
  }

  // One text buffer is kept between flushes, so that a large record is not allocated anew
  // each time; larger ones are let go after use.
  std::string takeBuffer() {
    std::lock_guard lock(mutex_);
    return std::exchange(spare_, std::string());
  }
  void giveBuffer(std::string text) {
    if (text.capacity() > kKeepBuffer) return;
    std::lock_guard lock(mutex_);
    if (spare_.capacity() < text.capacity()) spare_ = std::move(text);
  }

  void writeQueued() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and everything written
      auto [name, text] = std::move(queue_.front());
      queue_.pop_front();
      writing_ = true;
      lock.unlock();
      bool ok = writeText(name, text);
      giveBuffer(std::move(text));
      lock.lock();
      writing_ = false;
      if (!ok) failedSince_ = true;
      if (queue_.empty()) idle_.notify_all();
    }
  }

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
  std::mutex diskMutex_;  // guards slots_ and the files: held by whoever reads or writes them
  std::map<std::string, io::RecordSlots> slots_;
  static constexpr size_t kKeepBuffer = 4u << 20;
  std::mutex mutex_;  // guards everything below
  std::condition_variable wake_, idle_;
  std::deque<std::pair<std::string, std::string>> queue_;  // record name, text
  std::string spare_;
  bool writing_ = false, stopping_ = false, failedSince_ = false;
  std::thread writer_;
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
