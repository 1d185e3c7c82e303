#pragma once
// The stand-in game server over real loopback HTTP, for the end-to-end tests. It serves a
// copy of the sample replies in a temporary folder of its own, which a test may change
// while it runs, and logs every request there.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace ql::devserver {
class DevServer;
}

namespace testing_support {

class TestApp;

class LoopbackServer {
 public:
  // Makes the folder (named after `name`) with its copy of the replies; `ok()` says whether
  // that worked. Nothing is served before `start`.
  explicit LoopbackServer(const std::string& name);
  ~LoopbackServer();  // stops serving and removes the folder
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // False in a build without the stand-in server, or when the folder could not be made.
  bool ok() const { return !dir_.empty(); }
  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path replies() const { return dir_ / "replies"; }
  // Serves on a free port of 127.0.0.1; the address the client sends its commands to.
  std::string start();
  // For screen tests without the main object: serves, points the commands here over the
  // real HTTP transport with a session of the sample child, and puts the snapshot's
  // account in a new store (`info`, `playerInfo`); returns that account.
  rt::Json serveScreens(TestApp& app);
  // Stops serving (the client's kept-alive connections should be closed first).
  void stop();
  int port() const { return port_; }

  // The stand-in answers `command` with this envelope from now on.
  void reply(const std::string& command, const rt::Json& envelope) const;
  // A command's sample reply file, parsed ("commands/<command>.json").
  rt::Json sample(const std::string& command) const;
  // A table of the stand-in's configuration ("config/<name>.json").
  rt::Json table(const std::string& name) const;
  // The requests the server logged, in order (each with its "path" and "form"); only those
  // to `path` when one is given.
  std::vector<rt::Json> requests(const std::string& path = "") const;

 private:
  std::filesystem::path dir_;
  int port_ = 0;
  std::unique_ptr<ql::devserver::DevServer> server_;
};

// Frames of the client, with a breath of real time between them for the loopback replies,
// until `done` holds; a failure naming `what` after `maxFrames` frames (0: no such bound)
// or 15 s of real time.
bool runUntil(TestApp& app, const std::function<bool()>& done, const char* what, int maxFrames = 0);

// No request under way: neither the loading screen nor the request overlay is up to take
// the taps.
bool clientIdle();

}  // namespace testing_support
