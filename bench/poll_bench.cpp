// One poll reply of realistic size applied by a signed-in client with its home scenes and
// HUD: the stand-in server's recorded trip home (a trip of 21 findings, a training and an
// achievement in one batch, the level-up of the current child, the item and fragment
// lists, two children), through the command client into the poll application: parse,
// server clock, the batch queued, the store's copies and list comparisons, the children's
// states, the scenes and HUD refreshed, the store written (in memory), the level-up card
// and the first event card put up. The second benchmark also draws the stage offscreen
// once, as the frame after the reply does. Target: 1 ms to apply one reply.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "BenchClient.h"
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

namespace fs = std::filesystem;
using bench_client::fonts;
using bench_client::HeldTransport;
using bench_client::readText;
using rt::Json;

namespace {

// A client signed in with the sample snapshot, its scenes and HUD built and its first
// poll answered; `reply` is the recorded trip home as the server sends it.
struct SignedIn {
  HeldTransport* http = nullptr;
  std::shared_ptr<QingLuo> main;
  std::string reply, snapshot, quietPoll, event;

  SignedIn() {
    main = bench_client::startClient(http);
    auto& r = rt::Runtime::get();
    const fs::path replies = bench_client::sampleReplies();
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

void BM_ApplyRecordedPollReply(benchmark::State& state) {
  SignedIn client;
  for (auto _ : state) {
    state.PauseTiming();
    client.rewind();
    state.ResumeTiming();
    client.applyReply();
  }
  state.counters["reply_bytes"] = static_cast<double>(client.reply.size());
  state.counters["cards_up"] = ShiJian::getInstance().isQueueRunning() ? 1 : 0;
  state.counters["requests_left"] = static_cast<double>(client.http->held.size());
}
BENCHMARK(BM_ApplyRecordedPollReply)->Unit(benchmark::kMicrosecond);

void BM_ApplyRecordedPollReplyAndDraw(benchmark::State& state) {
  fonts();
  SignedIn client;
  rt::sdl::Offscreen off(640, 960, fonts(), std::make_shared<rt::sdl::PictureCache>(QL_RESOURCE_DIR));
  auto& r = off.renderer();
  for (auto _ : state) {
    state.PauseTiming();
    client.rewind();
    state.ResumeTiming();
    client.applyReply();
    r.drawStage(rt::Runtime::get().stage());
    off.finish();
  }
  state.counters["reply_bytes"] = static_cast<double>(client.reply.size());
}
BENCHMARK(BM_ApplyRecordedPollReplyAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
