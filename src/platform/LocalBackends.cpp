/*
 * Provides storage, files, resources and audio without a device. Records and files live in maps,
 * resources are read from a folder, and sounds are only timed against the runtime's clock.
 * Resource loads are queued and answered from poll, so nothing arrives until it is called. A play
 * runs until stop or finished marks it stopped, and a later finished call removes it.
 */
#include "platform/LocalBackends.h"

#include <cmath>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Runtime.h"

namespace rt {

std::optional<Json> MemoryStore::read(const std::string& name) {
  auto it = records.find(name);
  if (it == records.end()) return std::nullopt;
  return it->second;
}

FlushResult MemoryStore::write(const std::string& name, const Json& record) {
  // Counts attempts, so a write that failWrites turns down is included.
  ++writes;
  if (failWrites) return FlushResult::Failed;
  records[name] = record;
  return FlushResult::Flushed;
}

std::optional<std::string> MemoryFiles::read(const std::string& p) {
  auto it = files.find(p);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

bool MemoryFiles::write(const std::string& p, const std::string& bytes) {
  if (failWrites) return false;
  files[p] = bytes;
  return true;
}

// Only queues the work; done is called later from poll. The query part is cut off for the file
// name, so a.png?v=2 reads a.png, while requested keeps the path as asked.
void DirResources::load(const std::string& path, std::function<void(bool, std::string)> done) {
  requested.push_back(path);
  std::string clean = path.substr(0, path.find('?'));
  std::string full = root_ + "/" + clean;
  pending_.push_back([full, clean, done = std::move(done)] {
    // Checked before the file is opened; a refused path reports failure just as an unreadable file
    // does.
    if (!isSafeRelativePath(clean)) return done(false, "");
    std::ifstream in(full, std::ios::binary);
    if (!in) return done(false, "");
    std::stringstream ss;
    ss << in.rdbuf();
    done(true, ss.str());
  });
}

std::vector<std::string> DirResources::list(const std::string& folder) {
  std::vector<std::string> out;
  if (!isSafeRelativePath(folder)) return out;
  std::error_code ec;
  std::filesystem::path base = std::filesystem::path(root_) / folder;
  // The error_code forms make a missing folder end the loop and give an empty list.
  for (auto it = std::filesystem::recursive_directory_iterator(base, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file()) out.push_back(std::filesystem::relative(it->path(), base).generic_string());
  }
  // Directory order is unspecified, so sorting keeps the result the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

void DirResources::poll() {
  // The queue is taken out first: a callback that starts another load adds to the emptied queue,
  // which waits for the next poll, and cannot disturb this loop.
  auto now = std::move(pending_);
  pending_.clear();
  for (auto& fn : now) fn();
}

namespace {
// The log serves a look at the latest sounds: a long run keeps the recent ones only.
constexpr size_t kLogKept = 2000;
void keepLogShort(std::vector<std::string>& log) {
  // Trims only at 4000 entries, down to the latest 2000, so the cost of moving entries is not paid
  // at each sound.
  if (log.size() >= 2 * kLogKept) log.erase(log.begin(), log.end() - static_cast<std::ptrdiff_t>(kLogKept));
}
}  // namespace

double SilentAudio::lengthMs(const std::string& name) {
  auto it = lengths.find(name);
  return it == lengths.end() ? 0 : it->second;
}

// Returns 0 when there is no such sound; otherwise the handle by which the play is later found.
std::uint64_t SilentAudio::start(const std::string& name, double startMs, double volume) {
  if (!has(name)) return 0;
  std::uint64_t h = next_++;
  plays[h] = Play{name, Runtime::get().now(), std::max(0.0, startMs), volume};
  keepLogShort(log);
  log.push_back("play " + name + "@" + std::to_string(static_cast<long long>(startMs)) + " " +
                std::to_string(volume).substr(0, 4));
  return h;
}

void SilentAudio::stop(std::uint64_t h) {
  auto it = plays.find(h);
  if (it == plays.end() || it->second.stopped) return;
  // Read before stopped is set, because position then returns from, which does not yet hold the
  // final place.
  double pos = position(h);
  it->second.stopped = true;
  it->second.from = pos;
  keepLogShort(log);
  log.push_back("stop " + it->second.name + "@" + std::to_string(static_cast<long long>(pos)));
}

// A running play is where it began plus the time since, capped at the sound's length; a stopped
// one stays frozen at from.
double SilentAudio::position(std::uint64_t h) {
  auto it = plays.find(h);
  if (it == plays.end()) return 0;
  if (it->second.stopped) return it->second.from;
  double len = lengthMs(it->second.name);
  return std::min(len, it->second.from + Runtime::get().now() - it->second.startedAt);
}

void SilentAudio::setVolume(std::uint64_t h, double volume) {
  auto it = plays.find(h);
  if (it != plays.end()) it->second.volume = volume;
}

std::vector<std::uint64_t> SilentAudio::finished() {
  // As the device's player: a play over since the last look (stopped, or its end told
  // then) is let go.
  std::erase_if(plays, [](const auto& kv) { return kv.second.stopped; });
  std::vector<std::uint64_t> out;
  double now = Runtime::get().now();
  for (auto& [h, p] : plays) {
    if (p.stopped) continue;
    if (p.from + now - p.startedAt >= lengthMs(p.name)) {
      // Marked but not erased, so position still answers with the full length until the next call.
      // Plays ended by stop are never reported here.
      p.from = lengthMs(p.name);
      p.stopped = true;
      out.push_back(h);
    }
  }
  return out;
}

// Solves for the clock time at which finished would report a play: started at 1000 from 500 in a
// 3000 ms sound, it ends at 3500. With nothing running the answer is infinity.
double SilentAudio::nextEndAt() {
  double at = INFINITY;
  for (const auto& [h, p] : plays)
    if (!p.stopped) at = std::min(at, p.startedAt + lengthMs(p.name) - p.from);
  return at;
}

}  // namespace rt
