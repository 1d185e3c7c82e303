/*
 * Runs a development server on a throwaway copy of the sample replies and points the client at it.
 * The constructor makes the folder and start launches the server on it; after that the tests and
 * the server meet through files there, as reply rewrites a command's file and requests reads the
 * log back. Without QL_HAVE_DEVSERVER the folder stays unset, so ok() has to be checked before
 * start. runUntil then turns frames while the replies travel in real time.
 */
#include "support/Loopback.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/HttpQQ.h"
#include "core/JiaZai.h"
#include "core/QingLuo.h"
#include "gdata/LocalData.h"
#include "platform/Backends.h"
#include "platform/SourceTree.h"
#include "support/Files.h"
#include "support/Harness.h"

#ifdef QL_HAVE_DEVSERVER
#include "devserver/DevServer.h"
#endif

namespace testing_support {

namespace fs = std::filesystem;
using rt::Json;

LoopbackServer::LoopbackServer(const std::string& name) {
#ifdef QL_HAVE_DEVSERVER
  std::string pattern = (fs::temp_directory_path() / ("ql-" + name + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so from here on pattern holds the real folder name.
  if (!mkdtemp(pattern.data())) return;
  std::error_code ec;
  fs::copy(fs::path(QL_RESOURCE_DIR) / "tools" / "replies", fs::path(pattern) / "replies", fs::copy_options::recursive, ec);
  // dir_ is set only after a complete copy: a partial one is removed here, and ok() stays false.
  if (ec) {
    fs::remove_all(pattern, ec);
    return;
  }
  dir_ = pattern;
#else
  (void)name;
#endif
}

LoopbackServer::~LoopbackServer() {
  stop();
  std::error_code ec;
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

std::string LoopbackServer::start() {
#ifdef QL_HAVE_DEVSERVER
  server_ = std::make_unique<ql::devserver::DevServer>(replies(), dir_ / "server.log");
  port_ = server_->start(0);
#endif
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

Json LoopbackServer::serveScreens(TestApp& app) {
  // start comes first because the port in the address is known only once the server listens.
  HttpQQ::_requestUrl = start();
  app.rt().http = rt::makeCurlTransport();
  HttpQQ::setSession("e2e-token", "10001", "1");
  const Json info = rt::jget(rt::jget(sample("UserInfo"), "data"), "info");
  QingLuo::data = std::make_shared<LocalData>();
  QingLuo::data->data["info"] = info;
  QingLuo::data->data["playerInfo"] = rt::jget(info, "playerInfo");
  return info;
}

void LoopbackServer::stop() {
#ifdef QL_HAVE_DEVSERVER
  if (server_) server_->stop();
  server_.reset();
#endif
}

void LoopbackServer::reply(const std::string& command, const Json& envelope) const {
  std::ofstream(replies() / "commands" / (command + ".json"), std::ios::trunc) << envelope.dump();
}

namespace {
Json parsed(const fs::path& file) {
  auto j = rt::parseJson(readFile(file));
  return j ? *j : Json();
}
}  // namespace

Json LoopbackServer::sample(const std::string& command) const { return parsed(replies() / "commands" / (command + ".json")); }
Json LoopbackServer::table(const std::string& name) const { return parsed(replies() / "config" / (name + ".json")); }

std::vector<Json> LoopbackServer::requests(const std::string& path) const {
  std::vector<Json> out;
  std::istringstream lines(readFile(dir_ / "server.log"));
  // A log line that does not parse is skipped, not reported.
  for (std::string line; std::getline(lines, line);)
    if (auto j = rt::parseJson(line); j && (path.empty() || rt::jstr(*j, "path") == path)) out.push_back(*j);
  return out;
}

bool runUntil(TestApp& app, const std::function<bool()>& done, const char* what, int maxFrames) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  for (int frames = 0; std::chrono::steady_clock::now() < deadline && (maxFrames <= 0 || frames < maxFrames); ++frames) {
    if (done()) return true;
    app.frame();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  // Asked once more, since the last frame may have met the condition: with maxFrames 1, done is
  // asked before and after that one frame.
  if (done()) return true;
  ADD_FAILURE() << "never: " << what;
  return false;
}

bool clientIdle() { return !JiaZai::getInstance().isShown() && !HttpQQ::isLoadingShown(); }

}  // namespace testing_support
