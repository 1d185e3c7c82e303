// The real client as a player starts it: `qingluo --headless` (or in a window) exec'd with
// a warm data folder (every table cached, an account stored) against the stand-in server,
// timed and sampled from outside the process.
//  - BM_RealWarmStart: fork + exec to the first poll request (`UserEvent`, sent when the
//    first scene is up), wall and CPU time (user + system, every thread), medians of 9;
//  - BM_IdleClient: the client left alone on its first scene, 3 s after it is up, over
//    10 s: the share of a core of the whole process (all threads), its wakes a second and
//    the main thread's, and its peak resident memory. First argument 0 headless, 1 in a
//    window (needs a display: run under `xvfb-run -a`); second argument 0 with the room's
//    cat playing (the day's riddle unanswered), 1 with nothing playing (the riddle
//    answered). The day's sign-in reward is taken in both.
#include "platform/SourceTree.h"
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "devserver/DevServer.h"
#include "platform/Backends.h"
#include "platform/Json.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace bench_support {
fs::path warmDataFolder();  // startup_bench.cpp
}

namespace {

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void spit(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary | std::ios::trunc) << text; }

// A stand-in server of its own, logging every request, over a copy of the sample replies
// in which the day's sign-in reward is already taken (its clip then stands still).
struct LoggingServer {
  fs::path dir, log;
  std::unique_ptr<ql::devserver::DevServer> server;
  std::string base;
  LoggingServer() {
    char tmpl[] = "/tmp/ql_process_bench_XXXXXX";
    dir = mkdtemp(tmpl);
    fs::copy(fs::path(QL_RESOURCE_DIR) / "tools" / "replies", dir / "replies", fs::copy_options::recursive);
    fs::path info = dir / "replies" / "commands" / "UserInfo.json";
    if (auto snapshot = rt::parseJson(slurp(info))) {
      (*snapshot)["data"]["info"]["playerSign"]["received_day_num"] = 1;
      spit(info, snapshot->dump());
    }
    log = dir / "requests.log";
    server = std::make_unique<ql::devserver::DevServer>(dir / "replies", log);
    base = "http://127.0.0.1:" + std::to_string(server->start(0)) + "/";
  }
  ~LoggingServer() {
    server->stop();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  size_t logSize() const {
    std::error_code ec;
    auto n = fs::file_size(log, ec);
    return ec ? 0 : static_cast<size_t>(n);
  }
  // Whether a request for `command` was logged past `from` bytes of the log.
  bool seen(const std::string& command, size_t from) const {
    std::ifstream in(log, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str().find("\"path\":\"/" + command + "\"") != std::string::npos;
  }
};

LoggingServer& server() {
  static LoggingServer s;
  return s;
}

// One run of the client on a fresh copy of the warm data folder.
struct ClientRun {
  pid_t pid = -1;
  fs::path dataDir;
  size_t logFrom = 0;
  Clock::time_point started;

  ClientRun(bool window, bool riddleAnswered) {
    static int runs = 0;
    dataDir = server().dir / ("data" + std::to_string(runs++));
    fs::remove_all(dataDir);
    fs::copy(bench_support::warmDataFolder(), dataDir, fs::copy_options::recursive);
    if (riddleAnswered) {
      auto store = rt::makeFileStore(dataDir.string());
      if (auto record = store->read("ShiLuQingLuo")) {
        (*record)["ankIsOk"] = true;
        store->write("ShiLuQingLuo", *record);
      }
    }
    std::vector<std::string> args = {QL_CLIENT_BIN, "--server", server().base, "--data-dir", dataDir.string(),
                                     "--resource-dir", QL_RESOURCE_DIR, "--quit-after", "120"};
    if (!window) args.push_back("--headless");
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      std::string kv = *e;
      // Headless chooses its own driver; a window is a real one on the display.
      if (kv.rfind("QL_", 0) == 0 || kv.rfind("SDL_AUDIODRIVER=", 0) == 0 || kv.rfind("SDL_VIDEODRIVER=", 0) == 0)
        continue;
      env.push_back(kv);
    }
    // The publisher SDK's stand-in: the account stored in the folder, no splash.
    env.push_back("QL_SDK_USER=benchuser");
    env.push_back("QL_SPLASH_MS=0");
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string out = (dataDir / "client.log").string();
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    logFrom = server().logSize();
    started = Clock::now();
    if (posix_spawn(&pid, QL_CLIENT_BIN, &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }

  // Waits for the first poll request; the time from the spawn in ms, or -1.
  double waitForFirstScene(double limitMs = 30000) {
    while (pid > 0) {
      double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
      if (server().seen("UserEvent", logFrom)) return ms;
      if (ms > limitMs || waitpid(pid, nullptr, WNOHANG) == pid) return -1;
      std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    return -1;
  }

  // Kills the client; its CPU time (every thread, user and system) in ms.
  double kill() {
    if (pid <= 0) return 0;
    ::kill(pid, SIGKILL);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    pid = -1;
    return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000.0 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000.0;
  }

  ~ClientRun() {
    kill();
    std::error_code ec;
    fs::remove_all(dataDir, ec);
  }
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double loadAverage() {
  double one = 0;
  std::ifstream("/proc/loadavg") >> one;
  return one;
}

void BM_RealWarmStart(benchmark::State& state) {
  server();
  bench_support::warmDataFolder();
  std::vector<double> walls, cpus;
  for (auto _ : state) {
    for (int i = 0; i < 9; ++i) {
      ClientRun run(false, false);
      double wall = run.waitForFirstScene();
      double cpu = run.kill();
      if (wall < 0) {
        state.SkipWithError(("the client did not reach its first scene; see " + run.dataDir.string()).c_str());
        return;
      }
      walls.push_back(wall);
      cpus.push_back(cpu);
    }
    state.SetIterationTime(median(walls) / 1000.0);
  }
  state.counters["wall_ms"] = median(walls);
  state.counters["cpu_ms"] = median(cpus);
  state.counters["wall_min_ms"] = *std::min_element(walls.begin(), walls.end());
  state.counters["cpu_min_ms"] = *std::min_element(cpus.begin(), cpus.end());
  state.counters["load"] = loadAverage();
}
BENCHMARK(BM_RealWarmStart)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the kernel counted for each thread of a process: time on a CPU (ns) and
// context switches (each sleep that ended is one).
struct ThreadCounts {
  double cpuNs = 0;
  long long switches = 0;
};

std::map<int, ThreadCounts> threadCounts(pid_t pid) {
  std::map<int, ThreadCounts> out;
  std::error_code ec;
  for (auto& t : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    int tid = std::atoi(t.path().filename().c_str());
    ThreadCounts c;
    std::ifstream(t.path() / "schedstat") >> c.cpuNs;
    std::ifstream status(t.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        c.switches += std::atoll(line.substr(line.find(':') + 1).c_str());
    }
    out[tid] = c;
  }
  return out;
}

double peakRssMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.substr(6).c_str()) / 1024.0;
  return 0;
}

void BM_IdleClient(benchmark::State& state) {
  const bool window = state.range(0) == 1;
  const bool riddleAnswered = state.range(1) == 1;
  if (window && !std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run under xvfb-run for the window figure");
    return;
  }
  server();
  bench_support::warmDataFolder();
  for (auto _ : state) {
    ClientRun run(window, riddleAnswered);
    if (run.waitForFirstScene() < 0) {
      state.SkipWithError(("the client did not reach its first scene; see " + run.dataDir.string()).c_str());
      return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    auto before = threadCounts(run.pid);
    auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    auto after = threadCounts(run.pid);
    double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    double rss = peakRssMb(run.pid);
    double cpuNs = 0, switches = 0, mainSwitches = 0;
    for (auto& [tid, c] : after) {
      auto was = before.count(tid) ? before[tid] : ThreadCounts{};
      cpuNs += c.cpuNs - was.cpuNs;
      switches += static_cast<double>(c.switches - was.switches);
      if (tid == run.pid) mainSwitches = static_cast<double>(c.switches - was.switches);
    }
    state.counters["core_percent"] = cpuNs / 1e9 / seconds * 100;
    state.counters["wakes_per_s"] = switches / seconds;
    state.counters["main_wakes_per_s"] = mainSwitches / seconds;
    state.counters["threads"] = static_cast<double>(after.size());
    state.counters["peak_rss_mb"] = rss;
    state.counters["load"] = loadAverage();
  }
}
BENCHMARK(BM_IdleClient)->ArgsProduct({{0, 1}, {0, 1}})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
