// The camp war's map view on the real screen: one frame drawn offscreen at 640 x 960
// while the map is dragged (121 strongholds, their lines, 30 people rows, 5 barrages in
// flight), and a world queue of 121 stronghold records applied. Targets: 4 ms a frame,
// 1 ms a queue.
#include "platform/SourceTree.h"
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "arenas/ZhenYingZhan.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/QingLuo.h"
#include "gdata/LocalData.h"
#include "platform/LocalBackends.h"
#include "platform/Runtime.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Snapshot.h"
#include "signed_in.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;

using bench_support::fonts;

void loadUiSymbols() {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(QL_RESOURCE_DIR) / "ui" / "myUI";
  // Each symbol file is registered under its path relative to the root, so subfolder names stay
  // part of the key.
  for (auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      LoadSwf::Instance().library().addSymbolFile(fs::relative(entry.path(), root).string(), bench_support::readText(entry.path()));
}

// The message times are offsets from this constant, so the data sent is the same in every run.
constexpr long long kNow = 1767225600;

// The war entered: the map of 121 owned strongholds, the player in the centre, 30 people.
ZhenYingZhan& war() {
  rt::Runtime& rt = rt::Runtime::get();
  rt.store = std::make_unique<rt::MemoryStore>();
  loadUiSymbols();
  QingLuo::data = std::make_shared<LocalData>();
  QingLuo::data->data["playerInfo"] = {{"nickname", "萧青萝"}, {"sex", 1}};
  GameGlobals::config["camp_map_conf"] = {{{"key", "cd_time"}, {"value", "10,20,30,60"}}};
  GameGlobals::bottom = std::make_shared<rt::Sprite>();
  GameGlobals::middle = std::make_shared<rt::Sprite>();
  GameGlobals::top = std::make_shared<rt::Sprite>();
  for (auto& layer : {GameGlobals::bottom, GameGlobals::middle, GameGlobals::top}) rt.stage().addChild(layer);
  HttpQQ::setSession("tok", "10001", "1");
  ZhenYingZhan& z = ZhenYingZhan::getInstance();
  z.show(*GameGlobals::top);
  rt.advance(600);
  // Hidden so that this child is not part of the frames that are drawn and timed.
  rt::child<rt::DisplayObject>(z.view(), "shuoMing_mc")->visible = false;
  Json rooms = Json::object();
  int i = 0;
  // The braces are evaluated left to right, so the time sees `i` already raised by the camp: the
  // first stronghold gets camp 0 and kNow - 39. Over the whole map the times lie between kNow - 40
  // and kNow + 19.
  for (const auto& r : CampMap::rooms()) rooms[CampMap::roomName(r)] = {{"camp", i++ % 4}, {"time", kNow - 40 + i % 60}};
  z.onMessage({{"cmd", "CampMap_initInfo"},
               {"data", {{"s_time", kNow}, {"end_time", kNow + 3600}, {"center_start_time", kNow + 600}, {"act_time", kNow - 60},
                         {"roomInfo", {{"room", rooms}, {"capture", {{"1", 30}, {"2", 31}, {"3", 30}}}}}}}});
  z.onMessage({{"cmd", "CampMap_uInfo"}, {"data", {{"room", "8_8"}, {"camp", 2}, {"life", 900}, {"max_life", 1200}}}});
  Json members = Json::array();
  // The ids run from 20000 to 20029, so no row shares the session's own id, 10001.
  for (int k = 0; k < 30; ++k)
    members.push_back({{"nickname", "侠客" + std::to_string(k)}, {"sex", 1 + k % 2}, {"camp", 1 + k % 3}, {"cd_pk_time", k % 4},
                       {"uidkBaby", std::to_string(20000 + k)}});
  z.onMessage({{"cmd", "CampMap_queue_room"}, {"data", Json::array({{{"type", "rUsers"}, {"members", members}}})}});
  Json msgs = Json::array();
  for (int k = 0; k < 5; ++k) msgs.push_back({{"type", "msg"}, {"text", "正派弟子" + std::to_string(k) + "占领了据点8_7"}});
  z.onMessage({{"cmd", "CampMap_queue_world"}, {"data", msgs}});
  rt.advance(5000);  // one barrage starts a tick
  return z;
}

void BM_CampMapDragFrame(benchmark::State& state) {
  rt::Runtime::reset();
  rt::Runtime& rt = rt::Runtime::get();
  fonts();
  ZhenYingZhan& z = war();
  rt::sdl::Offscreen off(640, 960, fonts(), std::make_shared<rt::sdl::PictureCache>(QL_RESOURCE_DIR));
  auto& r = off.renderer();
  const double frameMs = 1000.0 / rt.stage().frameRate;
  // Keeps the draw hook idle except during an iteration's own advance(), so a draw raised at
  // another moment costs nothing and does not reach the surface.
  bool drawing = false;
  rt.onDraw = [&] {
    if (!drawing) return;
    r.drawStage(rt.stage());
    off.finish();
  };
  // The pointer stays down for the whole run, so that every move in the loop continues one drag
  // instead of starting a new one.
  rt.pointerDown(320, 480);
  int n = 0;
  for (auto _ : state) {
    // Back and forth over 40 frames, 6 units a frame.
    const int step = n % 40;
    // The offset rises for 20 frames and falls for 20, so the map never drifts away: frame 5 is at
    // (350, 495), frame 20 at the far end (440, 540), frame 39 at (326, 483) and frame 40 back at
    // the start.
    rt.pointerMove(320 + 6.0 * (step < 20 ? step : 40 - step), 480 + 3.0 * (step < 20 ? step : 40 - step));
    drawing = true;
    // The hook draws from inside this call, so an iteration covers the move, the client's frame
    // and the drawing together.
    rt.advance(frameMs);
    drawing = false;
    ++n;
  }
  rt.pointerUp(320, 480);
  // The hook refers to locals of this function, the renderer among them, and must be gone before
  // they are.
  rt.onDraw = nullptr;
  // The counters are read while the war is still open, before leave(). They show that the frames
  // timed really held the lines, people and barrages intended.
  state.counters["lines"] = static_cast<double>(z.map().lineCount());
  state.counters["people"] = static_cast<double>(z.people().myboxs.size());
  state.counters["barrages"] = static_cast<double>(z.barrage().flying());
  // The view is left first, while its data and the stage still exist; the data and the runtime go
  // after it.
  z.leave();
  QingLuo::data.reset();
  rt::Runtime::reset();
}
BENCHMARK(BM_CampMapDragFrame)->Unit(benchmark::kMillisecond);

void BM_CampWorldQueue121Rooms(benchmark::State& state) {
  rt::Runtime::reset();
  fonts();
  ZhenYingZhan& z = war();
  Json entries = Json::array();
  int i = 0;
  // Owners here cycle through 1 to 3, while war() dealt out 0 to 3, so the first pass changes
  // strongholds. Later passes apply the same values again.
  for (const auto& r : CampMap::rooms())
    entries.push_back({{"type", "roomInfo"}, {"room", CampMap::roomName(r)}, {"rInfo", {{"camp", 1 + i++ % 3}, {"time", kNow}}}});
  // Built once outside the loop, so that only onMessage() is timed and not the making of the JSON.
  const Json queue = {{"cmd", "CampMap_queue_world"}, {"data", entries}};
  for (auto _ : state) z.onMessage(queue);
  state.counters["shields"] = static_cast<double>(z.map().shieldCount());
  z.leave();
  QingLuo::data.reset();
  rt::Runtime::reset();
}
BENCHMARK(BM_CampWorldQueue121Rooms)->Unit(benchmark::kMicrosecond);

}  // namespace
