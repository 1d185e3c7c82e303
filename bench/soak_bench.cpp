// An hour of a signed-in client left open, on the manual clock: the home with its HUD,
// the poll every 30 seconds answered in turn by the stand-in server's sample poll
// sequence (trips, a level-up, batches of event, activity and adventure cards), the
// snapshot reloads and event fetches they ask for, every card closed as a player would,
// and the stage drawn offscreen once a second of clock on a tall phone's screen
// (1080 x 2160), where every text and shape texture is largest; the sounds go to the silent
// player, which keeps its records as the device's does. Reported: resident memory, live
// display objects and the sound player's records after the first 5 minutes and after the
// hour, and the event batches still queued. Target: flat, the hour's growth under 2 MB.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "core/QingLuo.h"
#include "events/ShiJian.h"
#include "gdata/LocalData.h"
#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/sdl/Renderer.h"
#include "platform/io/Audio.h"
#include "platform/sdl/Snapshot.h"
#include "signed_in.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {

double residentMb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Every held request gets the stand-in server's sample reply (its sequence in turn).
struct StandIn {
  bench_support::HeldTransport* http = nullptr;
  std::map<std::string, size_t> served;

  std::string replyFor(const std::string& command) {
    const auto file = std::filesystem::path(QL_RESOURCE_DIR) / "tools" / "replies" / "commands" / (command + ".json");
    auto parsed = rt::parseJson(bench_support::readText(file));
    if (!parsed) return R"({"code":1,"msg":"no sample","data":{}})";
    const Json& seq = rt::jarr(*parsed, "sequence");
    if (seq.empty()) return parsed->dump();
    size_t i = served[command]++;
    return seq[i % seq.size()].dump();
  }
  void answerAll() {
    for (int guard = 0; guard < 20 && !http->held.empty(); ++guard) {
      std::string url = http->held.front().first;
      std::string command = url.substr(url.rfind('/') + 1);
      command = command.substr(0, command.find('?'));
      http->answer(command, replyFor(command));
    }
  }
};

// A player closes what comes up: the event cards one by one, and any dialog on the top layer.
void closeCards() {
  ShiJian& cards = ShiJian::getInstance();
  auto* close = rt::findByPath(&cards, "YXSJ_MC/close_mc");
  for (int i = 0; i < 100 && close && cards.onStage(); ++i) {
    rt::MouseEvent click(rt::MouseEvent::CLICK, 0, 0);
    close->dispatchEvent(click);
  }
  if (GameGlobals::top) GameGlobals::top->removeChildren();
}

void BM_AnHourLeftOpen(benchmark::State& state) {
  bench_support::fonts();
  for (auto _ : state) {
    bench_support::SignedIn client(1080, 2160);
    StandIn server{client.http, {}};
    // The poll runs on the clock from here on.
    GameGlobals::isString = true;
    auto& r = rt::Runtime::get();
    r.audio = rt::io::makeAudio(std::string(QL_RESOURCE_DIR) + "/ui/mySound", false);
    rt::sdl::Offscreen off(1080, 2160, bench_support::fonts(), std::make_shared<rt::sdl::PictureCache>(QL_RESOURCE_DIR));
    double rss5 = 0, rss60 = 0;
    long long objects5 = 0, objects60 = 0;
    size_t plays5 = 0;
    for (int second = 1; second <= 3600; ++second) {
      r.advance(1000);
      server.answerAll();
      if (second % 5 == 0) closeCards();
      off.renderer().drawStage(r.stage());
      off.finish();
      if (second == 300) {
        rss5 = residentMb();
        objects5 = rt::DisplayObject::liveCount();
        plays5 = rt::io::heldPlays(*r.audio);
      }
    }
    rss60 = residentMb();
    objects60 = rt::DisplayObject::liveCount();
    state.counters["rss_mb_5min"] = rss5;
    state.counters["rss_mb_60min"] = rss60;
    state.counters["growth_mb"] = rss60 - rss5;
    state.counters["objects_5min"] = static_cast<double>(objects5);
    state.counters["objects_60min"] = static_cast<double>(objects60);
    state.counters["sound_records_5min"] = static_cast<double>(plays5);
    state.counters["sound_records_60min"] = static_cast<double>(rt::io::heldPlays(*r.audio));
    state.counters["polls"] = static_cast<double>(server.served["UserEvent"]);
    state.counters["batches_queued"] = static_cast<double>(rt::jarr(QingLuo::data->data, "playerEvents").size());
  }
}
BENCHMARK(BM_AnHourLeftOpen)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
