#pragma once
// A client signed in with the sample snapshot, the courtyard and the HUD built and its
// first poll answered, for the benchmarks of the poll and of the busiest real screen:
// applying the stand-in server's recorded trip home puts up the level-up card and an
// event card over the courtyard and the HUD.
#include "platform/SourceTree.h"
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
#include "events/ShiJian.h"
#include "gdata/LocalData.h"
#include "platform/LocalBackends.h"
#include "platform/Runtime.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Snapshot.h"
#include "utils/GameGlobals.h"

namespace bench_support {

namespace fs = std::filesystem;
using rt::Json;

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

inline std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// One steady frame: only what changed where the renderer can, else the whole stage.
inline void steadyFrame(rt::sdl::Offscreen& off, rt::Stage& stage) {
#ifdef QL_RENDERER_DRAWS_CHANGES
  off.renderer().drawStageChanges(stage);
#else
  off.renderer().drawStage(stage);
#endif
  off.finish();
}

inline std::shared_ptr<rt::sdl::FontSet>& fonts() {
  static auto f = [] {
    auto set = rt::sdl::FontSet::openDefault();
    rt::sdl::installTextMeasurer(set);
    return set;
  }();
  return f;
}

// A client signed in with the sample snapshot on a screen of that size, its scenes and
// HUD built and its first poll answered; `reply` is the recorded trip home as the server
// sends it.
struct SignedIn {
  HeldTransport* http = nullptr;
  std::shared_ptr<QingLuo> main;
  std::string reply, snapshot, quietPoll, event;

  explicit SignedIn(int screenW = 640, int screenH = 960) {
    rt::Runtime::reset();
    auto& r = rt::Runtime::get();
    r.stage().setScreenSize(screenW, screenH);
    auto transport = std::make_unique<HeldTransport>();
    http = transport.get();
    r.http = std::move(transport);
    r.store = std::make_unique<rt::MemoryStore>();
    r.files = std::make_unique<rt::MemoryFiles>();
    r.resources = std::make_unique<rt::DirResources>(QL_RESOURCE_DIR);
    main = QingLuo::create();
    r.stage().addChild(main);
    for (int i = 0; i < 300 && (LoadSwf::Instance().loading() || !LoadSwf::Instance().hasSymbol("YXSJ_MC")); ++i)
      r.advance(34);
    const fs::path replies = fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / "commands";
    Json polls = *rt::parseJson(readText(replies / "UserEvent.json"));
    reply = polls["sequence"][3].dump();
    snapshot = readText(replies / "UserInfo.json");
    event = readText(replies / "Event.json");
    Json quiet = polls["sequence"][0];
    quiet["data"]["info"]["playerInfo"]["lv"] = 7;
    quietPoll = quiet.dump();
    QingLuo::data->data["lvs"] = Json::array({0, 6, 3, 1, 1, 1});
    QingLuo::data->data["isNewPlayers"] = Json::array({1, 1});
    main->loadUserInfo(true);
    http->answer("UserInfo", snapshot);
    http->answer("UserEvent", polls["sequence"][0].dump());
    http->answer("Event", event);
    // Polls come when the benchmark sends them, not on the clock.
    GameGlobals::isString = false;
    r.advance(1000);
  }
  ~SignedIn() {
    main.reset();
    rt::Runtime::reset();
  }

  // Back to the state before the reply: the level not yet reached, no cards up, and the
  // card's pop-in and the level card's slide run out as they do between two polls.
  void rewind() {
    ShiJian& cards = ShiJian::getInstance();
    auto* close = rt::findByPath(&cards, "YXSJ_MC/close_mc");
    for (int i = 0; i < 100 && cards.isQueueRunning(); ++i) {
      rt::MouseEvent click(rt::MouseEvent::CLICK, 0, 0);
      close->dispatchEvent(click);
    }
    // The reloads the treasure and the achievement asked for, and the polls they bring.
    for (int i = 0; i < 10 && !http->held.empty(); ++i) {
      if (!http->answer("UserInfo", snapshot) && !http->answer("UserEvent", quietPoll) && !http->answer("Event", event))
        http->held.erase(http->held.begin());
    }
    Json& store = QingLuo::data->data;
    store["lvs"][1] = 6;
    store["playerEvents"] = Json::array();
    rt::Runtime::get().advance(1000);
  }
  void applyReply() {
    main->loadUserEvent();
    http->answer("UserEvent", reply);
  }
};

}  // namespace bench_support
