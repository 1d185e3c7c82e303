#pragma once
// What the benchmarks of a whole signed-in client share: a transport that holds every
// request until the benchmark answers it, the sample replies of the stand-in server and
// the real font, measured as the window measures it.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/LoadSwf.h"
#include "core/QingLuo.h"
#include "platform/LocalBackends.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/sdl/Fonts.h"

namespace bench_client {

class HeldTransport : public rt::HttpTransport {
 public:
  rt::RequestId send(const rt::HttpRequest& req, std::function<void(const rt::HttpResult&)> done) override {
    held.push_back({req.url, std::move(done)});
    return held.size();
  }
  void cancel(rt::RequestId) override {}
  // Answers the oldest request whose address holds `command`.
  bool answer(const std::string& command, const std::string& body) {
    for (size_t i = 0; i < held.size(); ++i) {
      if (held[i].first.find("/" + command) == std::string::npos) continue;
      auto done = std::move(held[i].second);
      held.erase(held.begin() + static_cast<long>(i));
      done({true, 200, body, ""});
      return true;
    }
    return false;
  }
  std::vector<std::pair<std::string, std::function<void(const rt::HttpResult&)>>> held;
};

inline std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The stand-in server's sample replies.
inline std::filesystem::path sampleReplies() {
  return std::filesystem::path(QL_RESOURCE_DIR) / "tools" / "replies" / "commands";
}

// A fresh runtime on the manual clock with held HTTP, an in-memory store and files, and
// the main object on the stage of a screen of that size once its libraries are in;
// `http` is the transport.
inline std::shared_ptr<QingLuo> startClient(HeldTransport*& http, int screenW = 640, int screenH = 960) {
  rt::Runtime::reset();
  auto& r = rt::Runtime::get();
  r.stage().setScreenSize(screenW, screenH);
  auto transport = std::make_unique<HeldTransport>();
  http = transport.get();
  r.http = std::move(transport);
  r.store = std::make_unique<rt::MemoryStore>();
  r.files = std::make_unique<rt::MemoryFiles>();
  r.resources = std::make_unique<rt::DirResources>(QL_RESOURCE_DIR);
  auto main = QingLuo::create();
  r.stage().addChild(main);
  for (int i = 0; i < 300 && (LoadSwf::Instance().loading() || !LoadSwf::Instance().hasSymbol("YXSJ_MC")); ++i)
    r.advance(34);
  return main;
}

inline std::shared_ptr<rt::sdl::FontSet>& fonts() {
  static auto f = [] {
    auto set = rt::sdl::FontSet::openDefault();
    rt::sdl::installTextMeasurer(set);
    return set;
  }();
  return f;
}

}  // namespace bench_client
