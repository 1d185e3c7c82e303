// The real client binary, headless, against the real stand-in server over loopback:
// a fresh data folder stops at the first-login road; a stored account signs in, loads
// the snapshot and polls. Checked through the server's request log and the store file
// the client leaves behind.
#include "platform/SourceTree.h"
#include "support/TestPaths.h"
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Backends.h"
#include "platform/Json.h"
#include "support/Files.h"

#ifdef QL_HAVE_DEVSERVER
#include <httplib.h>
#endif

namespace {

namespace fs = std::filesystem;
using rt::Json;

using testing_support::readFile;

// A child process with its stdout on a pipe.
struct Child {
  pid_t pid = -1;
  int out = -1;
  int exitCode = -1;

  static Child spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    Child c;
    c.pid = fork();
    if (c.pid == 0) {
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      // "NAME=value" sets a variable, a bare "NAME" takes it out.
      for (auto& e : env) {
        if (e.find('=') == std::string::npos) unsetenv(e.c_str());
        else putenv(const_cast<char*>(e.c_str()));
      }
      std::vector<char*> args;
      for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execv(args[0], args.data());
      _exit(127);
    }
    close(fds[1]);
    c.out = fds[0];
    return c;
  }

  // The first line the child writes, or "" after `timeoutMs`.
  std::string firstLine(int timeoutMs) {
    std::string line;
    fcntl(out, F_SETFL, O_NONBLOCK);
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
      char ch;
      ssize_t n = read(out, &ch, 1);
      if (n == 1) {
        if (ch == '\n') return line;
        line += ch;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
    return "";
  }

  // Waits for the exit; kills the child after `timeoutMs`. The exit code, or -1.
  int wait(int timeoutMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (running()) {
      if (std::chrono::steady_clock::now() >= end) {
        stop();
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return exitCode;
  }

  // False once the child has exited (its exit code is kept).
  bool running() {
    if (pid <= 0) return false;
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == 0) return true;
    pid = -1;
    exitCode = r > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
  }

  // Asks the child to quit, as closing its window would.
  void terminate() {
    if (pid > 0) kill(pid, SIGTERM);
  }

  void stop() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
      pid = -1;
    }
    if (out >= 0) {
      close(out);
      out = -1;
    }
  }
};

class StartupE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(QL_DEVSERVER_BIN).empty()) GTEST_SKIP() << "no stand-in server in this build";
    char tmpl[] = "/tmp/ql_e2e_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    dataDir = dir / "data";
    logFile = dir / "server.log";
    server = Child::spawn({QL_DEVSERVER_BIN, "--port", "0", "--log", logFile.string()}, {});
    std::string line = server.firstLine(5000);
    auto colon = line.rfind(':');
    ASSERT_NE(colon, std::string::npos) << "the server said: " << line;
    port = line.substr(colon + 1);
  }
  void TearDown() override {
    server.stop();
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }

  // Runs the client until `done` holds (read from the server's log and the files the
  // client writes), then closes it as the window closing would and waits for its exit.
  // The time limits only end a run that goes wrong.
  // `env` follows the usual settings (and may take them out).
  void runClientUntil(const std::function<bool()>& done, const char* what, const std::vector<std::string>& env = {}) {
    logStart = allRequests().size();
    std::vector<std::string> settings = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "QL_SPLASH_MS=300"};
    settings.insert(settings.end(), env.begin(), env.end());
    Child client = Child::spawn({QL_CLIENT_BIN, "--headless", "--server", "http://127.0.0.1:" + port + "/",
                                 "--data-dir", dataDir.string(), "--quit-after", "120",
                                 "--screenshot", (dir / "stage.png").string()},
                                settings);
    ASSERT_GT(client.pid, 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool reached = false;
    while (!(reached = done()) && std::chrono::steady_clock::now() < deadline && client.running())
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(reached) << "never: " << what;
    client.terminate();
    EXPECT_EQ(client.wait(30000), 0);
    client.stop();
  }
  bool logged(const std::string& path) {
    auto seen = paths(requests());
    return std::find(seen.begin(), seen.end(), path) != seen.end();
  }

  std::vector<Json> allRequests() {
    std::vector<Json> out;
    std::istringstream in(readFile(logFile));
    for (std::string line; std::getline(in, line);)
      if (auto j = rt::parseJson(line)) out.push_back(*j);
    return out;
  }
  // The requests of the last client run (the server keeps one log for its whole life).
  std::vector<Json> requests() {
    auto all = allRequests();
    return std::vector<Json>(all.begin() + static_cast<long>(std::min(logStart, all.size())), all.end());
  }
  static std::vector<std::string> paths(const std::vector<Json>& reqs) {
    std::vector<std::string> out;
    for (auto& r : reqs) {
      std::string p = rt::jstr(r, "path");
      if (p == "/Config") p += ":" + rt::jstr(rt::jget(r, "query"), "name");
      out.push_back(p);
    }
    return out;
  }
  // The record as the device holds it, read while the client may be writing it.
  Json store() { return rt::makeFileStore(dataDir.string())->read("ShiLuQingLuo").value_or(Json()); }

  fs::path dir, dataDir, logFile;
  std::string port;
  size_t logStart = 0;
  Child server;
};

TEST_F(StartupE2E, FreshFolderStopsAtTheFirstLoginThenAStoredAccountSignsInAndPolls) {
  // ----- a fresh data folder -----
  auto manifest = rt::parseJson(readFile(fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / "config" / "_manifest.json"));
  ASSERT_TRUE(manifest && manifest->is_array());
  runClientUntil(
      [&] {
        const Json stored = store();
        const Json& versions = rt::jobj(stored, "versions");
        for (const Json& table : *manifest)
          if (!versions.contains(rt::jstr(table))) return false;
        return readFile(dataDir / "sdk" / "reports.jsonl").find("\"InitPay\"") != std::string::npos &&
               !readFile(dataDir / "sdk" / "user.txt").empty();
      },
      "every table loaded and recorded");
  auto reqs = requests();
  auto seen = paths(reqs);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0], "/Env");
  EXPECT_EQ(rt::jstr(reqs[0]["query"], "version"), "3.1.0");
  EXPECT_EQ(seen[1], "/Config:version");
  size_t tables = 0;
  for (auto& p : seen) {
    EXPECT_EQ(p.rfind("/User", 0), std::string::npos) << p << ": no game sign-in without an account";
    if (p.rfind("/Config:", 0) == 0 && p != "/Config:version") ++tables;
  }
  EXPECT_GT(tables, 0u);
  Json first = store();
  EXPECT_EQ(rt::jstr(first, "user"), "");
  EXPECT_FALSE(first.contains("first"));
  EXPECT_TRUE(rt::jobj(first, "versions").contains("server_list"));
  // The configuration cache and the SDK's own files live in the data folder.
  EXPECT_TRUE(fs::exists(dataDir / "config" / "server_list.json"));
  std::string reports = readFile(dataDir / "sdk" / "reports.jsonl");
  EXPECT_NE(reports.find("\"InitPay\""), std::string::npos);
  std::string deviceUser = readFile(dataDir / "sdk" / "user.txt");
  ASSERT_FALSE(deviceUser.empty());
  deviceUser.pop_back();
  EXPECT_TRUE(fs::exists(dir / "stage.png"));

  // ----- the same device with an account stored by the server choice -----
  first["first"] = false;
  first["user"] = deviceUser;
  first["sid"] = "1";
  ASSERT_EQ(rt::makeFileStore(dataDir.string())->write("ShiLuQingLuo", first), rt::FlushResult::Flushed);
  runClientUntil(
      [&] {
        return logged("/Event") && rt::jstr(store(), "nickname") == "萧青萝" &&
               readFile(dataDir / "sdk" / "reports.jsonl").find("\"upUserExtraData\"") != std::string::npos;
      },
      "the first poll of a signed-in client");
  reqs = requests();
  seen = paths(reqs);
  const std::vector<std::string> expected = {"/Env", "/Config:version", "/UserLogin2", "/UserInfo", "/UserEvent",
                                             "/Event"};
  ASSERT_EQ(seen, expected) << "a warm cache downloads no table";
  const Json& login = reqs[2];
  EXPECT_EQ(rt::jstr(login, "method"), "POST");
  EXPECT_EQ(rt::jstr(login["form"], "user"), deviceUser);
  EXPECT_EQ(rt::jstr(login["form"], "sid"), "1");
  EXPECT_FALSE(rt::jobj(login, "form").contains("token"));
  EXPECT_FALSE(rt::jstr(rt::jget(login, "query"), "timestamp").empty());
  for (size_t i = 3; i < reqs.size(); ++i) EXPECT_EQ(rt::jstr(reqs[i]["form"], "token"), "<token>") << seen[i];

  Json after = store();
  EXPECT_EQ(rt::jstr(after, "user"), deviceUser);
  EXPECT_EQ(rt::jstr(after, "nickname"), "萧青萝");
  EXPECT_EQ(rt::jstr(rt::jget(after, "info"), "familyName"), "萧氏");
  EXPECT_EQ(rt::jarr(after, "items").size(), 16u);
  EXPECT_EQ(rt::jint(rt::jat(rt::jarr(after, "items"), 0), "id"), 1001);
  EXPECT_EQ(rt::jobj(after, "babysInfo").size(), 2u);
  EXPECT_EQ(rt::jstr(after, "orderID"), "");
  std::string roleReports = readFile(dataDir / "sdk" / "reports.jsonl");
  EXPECT_NE(roleReports.find("\"upUserExtraData\""), std::string::npos);
  EXPECT_EQ(roleReports.find("token"), std::string::npos);
}

// A headless run opens no audio device: with the machine's own sound drivers (no dummy
// one asked for), nothing is written under the user's runtime folder, where a sound
// server's client keeps its files.
TEST_F(StartupE2E, AHeadlessRunOpensNoAudioDevice) {
  const fs::path runtimeDir = dir / "runtime";
  fs::create_directories(runtimeDir);
  fs::permissions(runtimeDir, fs::perms::owner_all, fs::perm_options::replace);
  runClientUntil([&] { return logged("/Config:version"); }, "the start-up's first table",
                 {"SDL_AUDIODRIVER", "XDG_RUNTIME_DIR=" + runtimeDir.string()});
  std::string written;
  for (auto& e : fs::recursive_directory_iterator(runtimeDir)) written += e.path().string() + " ";
  EXPECT_EQ(written, "");
}

#ifdef QL_HAVE_DEVSERVER
TEST_F(StartupE2E, AnOrderPaidWhileTheClientWasAwayIsConfirmedAtSignIn) {
  // The order was made and paid in an earlier run; the store keeps it as older clients did.
  httplib::Client server("127.0.0.1", std::stoi(port));
  auto made = server.Post("/Recharge", "id=yb30", "application/x-www-form-urlencoded");
  ASSERT_TRUE(made);
  auto reply = rt::parseJson(made->body);
  ASSERT_TRUE(reply);
  const std::string order = rt::jstr(rt::jget(*reply, "data"), "orderId");
  ASSERT_FALSE(order.empty());
  auto paid = server.Post("/_publisher/pay", "outTradeNo=" + order, "application/x-www-form-urlencoded");
  ASSERT_TRUE(paid);
  ASSERT_EQ(paid->status, 200);
  fs::create_directories(dataDir);
  Json seeded = {{"first", false}, {"user", "seededDevice"}, {"sid", "1"}, {"orderID", order}, {"buyInt", "yb30"}};
  std::ofstream(dataDir / "ShiLuQingLuo.json", std::ios::trunc) << seeded.dump();

  runClientUntil([&] { return logged("/QuickPayVerifyPay") && rt::jstr(store(), "orderID").empty(); },
                 "the stored order confirmed");
  auto reqs = requests();
  auto seen = paths(reqs);
  auto login = std::find(seen.begin(), seen.end(), "/UserLogin2");
  auto confirm = std::find(seen.begin(), seen.end(), "/QuickPayVerifyPay");
  ASSERT_NE(confirm, seen.end());
  EXPECT_LT(login, confirm);
  EXPECT_EQ(rt::jstr(reqs[static_cast<size_t>(confirm - seen.begin())]["form"], "orderId"), order);
  EXPECT_GE(std::count(seen.begin(), seen.end(), "/QuickPayVerifyPay"), 1);
  EXPECT_TRUE(rt::jarr(store(), "orders").empty());
}
#endif

}  // namespace
