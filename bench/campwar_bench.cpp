// The camp-war socket's receive loop: one message read from its frames, joined, parsed
// and dispatched as SOCKETDATA. The map message of a war of 121 strongholds (about 10 KB)
// whole and in 16 frames; a 256 KB world queue in 64 frames, where a text that cannot be
// whole yet is not parsed again at every frame. Targets: 1 ms and 20 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "arenas/SocketQQ.h"
#include "core/HttpQQ.h"
#include "gevent/GameEvent.h"
#include "platform/Runtime.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;

// A connection whose bytes the benchmark hands in itself.
struct HandFed : rt::SocketFactory {
  struct Conn : rt::SocketBackend {
    void connect(const std::string&, int) override {}
    void write(const std::string&) override {}
    void close() override {}
  };
  // Keeps the address of the sink it is given without owning it; dispatch() then plays the
  // network's part through that pointer, which is null until a connection is created.
  std::unique_ptr<rt::SocketBackend> create(rt::SocketSink& s) override {
    sink = &s;
    return std::make_unique<Conn>();
  }
  rt::SocketSink* sink = nullptr;
};

// Names are column_row, listed row by row. Rows 0 to 3 run from column 4 to 4 + r (10 names), rows
// 4 to 7 from r - 4 to 12 (46), rows 8 to 12 from 4 to r + 4 (55) and rows 13 to 16 from r - 4 to
// 12 (10), 121 in all. Row 5, for example, gives 1_5 to 12_5.
std::vector<std::string> rooms() {
  std::vector<std::string> out;
  for (int r = 0; r <= 16; ++r) {
    int from = r <= 3 ? 4 : r <= 7 ? r - 4 : r <= 12 ? 4 : r - 4;
    int to = r <= 3 ? 4 + r : r <= 7 ? 12 : r <= 12 ? 12 + (r - 8) : 12;
    for (int c = from; c <= to; ++c) out.push_back(std::to_string(c) + "_" + std::to_string(r));
  }
  return out;
}

std::string mapMessage() {
  Json room = Json::object(), award = Json::object();
  int i = 0;
  for (const std::string& n : rooms()) {
    room[n] = {{"camp", i % 4}, {"time", 1767225600 + i}, {"num", i % 17}, {"shield", i % 3 == 0}};
    if (i % 2) award[n] = {{"box", i % 5}, {"time", 1767225600 + 60 * i}};
    ++i;
  }
  Json msg = {{"cmd", "CampMap_initInfo"},
              {"data",
               {{"s_time", 1767225600}, {"end_time", 1767229200}, {"center_start_time", 1767226800},
                {"act_time", 1767225540}, {"roomInfo", {{"room", room}, {"capture", {{"1", 40}, {"2", 41}, {"3", 40}}}}},
                {"camp_start_room", {{"1", {"4_0", "12_16"}}, {"2", {"0_4", "16_12"}}, {"3", {"12_4", "4_12"}}}},
                {"roomAward", award}}}};
  return rt::toJsonText(msg);
}

// Returns at least `bytes` bytes, usually a little more. The size is measured again only at every
// 64th entry, because writing out the whole growing array for each entry would make the set-up
// quadratic.
std::string worldQueue(size_t bytes) {
  Json entries = Json::array();
  std::string text;
  for (int i = 0; text.size() < bytes; ++i) {
    entries.push_back({{"type", "msg"}, {"msg", "正派弟子" + std::to_string(i) + "占领了据点" + rooms()[i % 121]}});
    if (i % 64 == 0) text = rt::toJsonText(Json{{"cmd", "CampMap_queue_world"}, {"data", entries}});
  }
  return rt::toJsonText(Json{{"cmd", "CampMap_queue_world"}, {"data", entries}});
}

// The step is rounded up, so the last frame may be short and there may be fewer frames than asked
// for: 10 bytes in 4 frames give 3, 3, 3 and 1, but in 6 frames they give five of 2. `frames` must
// not be zero. A cut may fall inside a multi-byte character.
std::vector<std::string> framed(const std::string& text, size_t frames) {
  std::vector<std::string> out;
  const size_t step = (text.size() + frames - 1) / frames;
  for (size_t at = 0; at < text.size(); at += step) {
    const std::string part = text.substr(at, step);
    const auto n = static_cast<std::uint32_t>(part.size());
    // Each part is preceded by its length in four bytes, highest first: 300 becomes 0, 0, 1, 44.
    // The braces build the string from four chars, so zero bytes are kept.
    out.push_back(std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                              static_cast<char>(n)} +
                  part);
  }
  return out;
}

void dispatch(benchmark::State& state, const std::string& text, size_t frames) {
  rt::Runtime::reset();
  auto factory = std::make_unique<HandFed>();
  // The runtime owns the factory from the next line on; this pointer holds only until the reset at
  // the end.
  HandFed* fed = factory.get();
  rt::Runtime::get().sockets = std::move(factory);
  HttpQQ::setSession("tok", "10001", "1");
  GameGlobals::serverList = Json::array({{{"socket_url", "127.0.0.1:9100"}}});
  auto sock = SocketQQ::create();
  long long heard = 0;
  sock->on<GameEvent>(GameEvent::SOCKETDATA, [&heard](GameEvent&) { ++heard; });
  sock->start();
  // Conn::connect() reports nothing, so the connection is announced by hand before any data
  // arrives.
  fed->sink->socketConnected();
  const std::vector<std::string> arrivals = framed(text, frames);
  for (auto _ : state)
    for (const std::string& a : arrivals) fed->sink->socketData(a);
  // One full set of frames must raise exactly one SOCKETDATA; otherwise the timing would describe
  // a loop that lost or split messages.
  if (heard != static_cast<long long>(state.iterations())) state.SkipWithError("a message was not dispatched");
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["frames"] = static_cast<double>(arrivals.size());
  rt::Runtime::reset();
}

void BM_CampMapMessage(benchmark::State& state) { dispatch(state, mapMessage(), static_cast<size_t>(state.range(0))); }
BENCHMARK(BM_CampMapMessage)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_CampQueue256KIn64Frames(benchmark::State& state) { dispatch(state, worldQueue(256 * 1024), 64); }
BENCHMARK(BM_CampQueue256KIn64Frames)->Unit(benchmark::kMillisecond);

}  // namespace
