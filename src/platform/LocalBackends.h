#pragma once
// Backends that need no device: in-memory store and files, packaged resources read
// from a folder, and a silent audio player whose positions advance with the clock.
// The app uses the folder resources and, without an audio device, the silent player;
// tests use all of them.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace rt {

class MemoryStore : public StoreBackend {
 public:
  std::optional<Json> read(const std::string& name) override;
  FlushResult write(const std::string& name, const Json& record) override;
  std::map<std::string, Json> records;
  int writes = 0;
  bool failWrites = false;
};

class MemoryFiles : public FileBackend {
 public:
  std::optional<std::string> read(const std::string& p) override;
  bool write(const std::string& p, const std::string& bytes) override;
  bool exists(const std::string& p) override { return files.count(p) != 0; }
  bool remove(const std::string& p) override { return files.erase(p) != 0; }
  std::map<std::string, std::string> files;
  bool failWrites = false;
};

// Packaged files under a folder on disk; a "?query" in a path is ignored, as a web
// cache-buster would be.
class DirResources : public ResourceBackend {
 public:
  explicit DirResources(std::string root) : root_(std::move(root)) {}
  void load(const std::string& path, std::function<void(bool, std::string)> done) override;
  std::vector<std::string> list(const std::string& folder) override;
  void poll() override;
  bool busy() const override { return !pending_.empty(); }
  const std::string& root() const { return root_; }
  std::vector<std::string> requested;  // every path asked for, query included

 private:
  std::string root_;
  std::vector<std::function<void()>> pending_;
};

// Plays nothing; keeps every playback's position on the runtime clock so that
// stop/resume and end-of-sound behave as with a device.
class SilentAudio : public AudioBackend {
 public:
  bool has(const std::string& name) override { return lengths.count(name) != 0; }
  double lengthMs(const std::string& name) override;
  std::uint64_t start(const std::string& name, double startMs, double volume) override;
  void stop(std::uint64_t h) override;
  double position(std::uint64_t h) override;
  void setVolume(std::uint64_t h, double volume) override;
  std::vector<std::uint64_t> finished() override;
  double nextEndAt() override;

  std::map<std::string, double> lengths;  // known sounds and their lengths in ms
  struct Play {
    std::string name;
    double startedAt, from, volume;
    bool stopped = false;
  };
  std::map<std::uint64_t, Play> plays;
  std::vector<std::string> log;  // "play name@from vol", "stop name@pos"

 private:
  std::uint64_t next_ = 1;
};

}  // namespace rt
