// Start-up of the client and one poll:
//  - cold start to the first scene with a warm configuration cache, against the stand-in
//    server over loopback (real HTTP, real store and cache files, packaged libraries),
//    the splash taking no time; the frame loop runs on the real clock at 30 frames a
//    second and delivers replies and files between frames, as the app's does; phases as
//    counters;
//  - one `UserEvent` reply of the sample's size applied by the main object.
#include "platform/SourceTree.h"
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/AdInterface.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/QingLuo.h"
#include "devserver/DevServer.h"
#include "gdata/LocalData.h"
#include "platform/Backends.h"
#include "platform/LocalBackends.h"
#include "platform/Runtime.h"
#include "platform/sdk/DesktopSdks.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Snapshot.h"
#include "utils/GameGlobals.h"

namespace fs = std::filesystem;
using rt::Json;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct Server {
  fs::path dir;
  std::unique_ptr<ql::devserver::DevServer> server;
  std::string base;

  Server() {
    char tmpl[] = "/tmp/ql_startup_bench_XXXXXX";
    dir = mkdtemp(tmpl);
    server = std::make_unique<ql::devserver::DevServer>(fs::path(QL_RESOURCE_DIR) / "tools" / "replies");
    base = "http://127.0.0.1:" + std::to_string(server->start(0)) + "/";
  }
  ~Server() {
    server->stop();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

Server& server() {
  static Server s;
  return s;
}

// A fresh runtime with the app's real backends on `dataDir` and the SDK stand-ins.
void installApp(const fs::path& dataDir) {
  rt::Runtime::reset();
  auto& r = rt::Runtime::get();
  r.http = rt::makeCurlTransport();
  r.store = rt::makeFileStore(dataDir.string());
  r.files = rt::makeDirFiles(dataDir.string());
  r.resources = std::make_unique<rt::DirResources>(QL_RESOURCE_DIR);
  r.audio = std::make_unique<rt::SilentAudio>();
  rt::sdk::PublisherSdkSettings sdk;
  sdk.splashMs = 0;
  sdk.user = "benchuser";
  rt::sdk::installDesktopSdks(sdk);
  r.stage().setScreenSize(640, 960);
  QingLuo::productionUrl = server().base;
}

// Runs frames on the real clock until `done` holds or `limitMs` passes.
bool runUntil(const std::function<bool()>& done, double limitMs, Clock::time_point t0, double& atMs) {
  auto& r = rt::Runtime::get();
  const double start = r.now();
  while (!done()) {
    double elapsed = msSince(t0);
    if (elapsed > limitMs) return false;
    r.advanceTo(start + elapsed);
    // Between frames the app's loop delivers replies and files as soon as they are in.
    r.pumpIo();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  atMs = msSince(t0);
  return true;
}

// The data folder after a first start on this device: every table cached, an account stored.
fs::path warmFolder() {
  static fs::path dir = [] {
    fs::path d = server().dir / "warm";
    fs::create_directories(d);
    installApp(d);
    auto main = QingLuo::create();
    rt::Runtime::get().stage().addChild(main);
    double at = 0;
    auto* sdk = static_cast<rt::sdk::DesktopPublisherSdk*>(rt::Runtime::get().extensions["com.tovan.sdklib"].get());
    runUntil([sdk] { return sdk->signIns() > 0; }, 60000, Clock::now(), at);
    QingLuo::data->data["first"] = false;
    QingLuo::data->setUser("benchuser", "1");
    main.reset();
    rt::Runtime::reset();
    return d;
  }();
  return dir;
}

std::shared_ptr<QingLuo>& heldMain() {
  static std::shared_ptr<QingLuo> main;
  return main;
}

}  // namespace

namespace bench_support {

fs::path warmDataFolder() { return warmFolder(); }

void installWarmDevice() {
  fs::path warm = warmFolder();
  fs::path dataDir = server().dir / "resting";
  fs::remove_all(dataDir);
  fs::copy(warm, dataDir, fs::copy_options::recursive);
  installApp(dataDir);
}

void makeMain() {
  heldMain() = QingLuo::create();
  rt::Runtime::get().stage().addChild(heldMain());
}

void forgetMain() {
  heldMain().reset();
  rt::Runtime::reset();
  fs::remove_all(server().dir / "resting");
}

}  // namespace bench_support

namespace {

void BM_ColdStartWarmCache(benchmark::State& state) {
  fs::path warm = warmFolder();
  auto fonts = rt::sdl::FontSet::openDefault();
  double libs = 0, config = 0, signIn = 0, snapshot = 0, draw = 0;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::path dataDir = server().dir / ("run" + std::to_string(runs));
    fs::remove_all(dataDir);
    fs::copy(warm, dataDir, fs::copy_options::recursive);
    installApp(dataDir);
    rt::sdl::installTextMeasurer(fonts);
    auto* sdk = static_cast<rt::sdk::DesktopPublisherSdk*>(rt::Runtime::get().extensions["com.tovan.sdklib"].get());
    state.ResumeTiming();

    auto t0 = Clock::now();
    auto main = QingLuo::create();
    rt::Runtime::get().stage().addChild(main);
    double a = 0, b = 0, c = 0, d = 0;
    bool ok = runUntil([] { return AdInterface::bridge != nullptr; }, 10000, t0, a) &&
              runUntil([sdk] { return sdk->signIns() > 0; }, 10000, t0, b) &&
              runUntil([] { return !HttpQQ::tokenID.empty(); }, 10000, t0, c) &&
              runUntil([] { return !GameGlobals::nowPage.empty(); }, 10000, t0, d);
    if (!ok) {
      state.SkipWithError("start-up did not reach the first scene");
      break;
    }
    rt::sdl::Offscreen screen(640, 960, fonts, std::make_shared<rt::sdl::PictureCache>(QL_RESOURCE_DIR));
    screen.renderer().drawStage(rt::Runtime::get().stage());
    screen.finish();
    double e = msSince(t0);

    state.PauseTiming();
    libs += a;
    config += b - a;
    signIn += c - b;
    snapshot += d - c;
    draw += e - d;
    ++runs;
    main.reset();
    rt::Runtime::reset();
    fs::remove_all(dataDir);
    state.ResumeTiming();
  }
  if (runs) {
    state.counters["libraries_ms"] = libs / runs;
    state.counters["configuration_ms"] = config / runs;
    state.counters["signin_ms"] = signIn / runs;
    state.counters["snapshot_ms"] = snapshot / runs;
    state.counters["first_draw_ms"] = draw / runs;
  }
}
BENCHMARK(BM_ColdStartWarmCache)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Holds each request; the benchmark answers it by hand.
class HeldTransport : public rt::HttpTransport {
 public:
  rt::RequestId send(const rt::HttpRequest&, std::function<void(const rt::HttpResult&)> done) override {
    held.push_back(std::move(done));
    return held.size();
  }
  void cancel(rt::RequestId) override {}
  std::vector<std::function<void(const rt::HttpResult&)>> held;
};

std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void BM_ApplyPollReply(benchmark::State& state) {
  rt::Runtime::reset();
  auto& r = rt::Runtime::get();
  auto transport = std::make_unique<HeldTransport>();
  auto* http = transport.get();
  r.http = std::move(transport);
  r.store = std::make_unique<rt::MemoryStore>();
  r.files = std::make_unique<rt::MemoryFiles>();
  r.resources = std::make_unique<rt::DirResources>(QL_RESOURCE_DIR);
  auto main = QingLuo::create();
  r.stage().addChild(main);
  // The libraries in, for the request overlay.
  for (int i = 0; i < 200 && (LoadSwf::Instance().loading() || !LoadSwf::Instance().hasSymbol("YXJZYC_MC")); ++i)
    r.advance(34);
  const fs::path replies = fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / "commands";
  auto snapshot = rt::parseJson(readText(replies / "UserInfo.json"));
  QingLuo::data->data["info"] = (*snapshot)["data"]["info"];
  // The first reply of the sample sequence.
  rt::Json sample = *rt::parseJson(readText(replies / "UserEvent.json"));
  if (sample.contains("sequence")) sample = sample["sequence"][0];
  const std::string poll = sample.dump();
  main->oldDay = r.localDate(rt::jnum(sample["data"]["info"], "serverTime") * 1000).date;
  rt::HttpResult reply{true, 200, poll, ""};
  for (auto _ : state) {
    main->loadUserEvent();
    auto done = std::move(http->held.back());
    http->held.clear();
    done(reply);
  }
  state.counters["reply_bytes"] = static_cast<double>(poll.size());
  main.reset();
  rt::Runtime::reset();
}
BENCHMARK(BM_ApplyPollReply)->Unit(benchmark::kMicrosecond);

}  // namespace
