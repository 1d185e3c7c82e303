#pragma once
// One thread, one frame loop. Per frame the runtime delivers input, network, socket
// and sound completions, due timers, tweens and the frame tick, then draws. The clock
// is real in the app and manual in tests: advancing it by 15 000 ms fires exactly what
// a real 15 s would, in the same order.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <unordered_map>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Display.h"
#include "platform/Services.h"

namespace rt {

class MovieClip;
struct TweenState;

using TimerId = std::uint64_t;

// The device's calendar view of a moment.
struct DateParts {
  int year = 1970, month = 1, date = 1;  // month 1..12, date = day of month
  int day = 4;                           // weekday, 0 = Sunday
  int hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
};

class Runtime {
 public:
  // The one runtime of the process; `reset` makes a fresh one (tests do it per test).
  static Runtime& get();
  static void reset();

  Stage& stage() { return *stage_; }
  std::shared_ptr<Stage> stagePtr() { return stage_; }

  // ----- clock -----
  double now() const { return now_; }  // ms since the runtime started
  void advance(double ms) { advanceTo(now_ + ms); }
  void advanceTo(double t);
  std::uint64_t frameCount() const { return frames_; }
  // Delivers network, socket, resource and sound completions and posted work now,
  // without a frame. The real-clock loop calls it while it waits for the next frame,
  // so that a reply is handled within milliseconds rather than at the next frame.
  void pumpIo();
  // Device clock: epoch ms and local time. Tests set the date and zone.
  double epochMs() const { return epochBase_ + now_; }
  void setEpochMs(double epoch) { epochBase_ = epoch - now_; }
  int timezoneOffsetMinutes() const { return tzMinutes_; }
  void setTimezoneOffsetMinutes(int m) { tzMinutes_ = m; }
  // The calendar's range, as the phone runtime's dates have it: ±100 000 000 days
  // around 1970. A time outside it (or not finite) is no date: localDate gives the
  // parts of the epoch's default, and callers take such a time as absent.
  static constexpr double kCalendarLimitMs = 8.64e15;
  static bool isCalendarTime(double epochMs);
  DateParts localDate(double epochMs) const;
  DateParts localNow() const { return localDate(epochMs()); }

  // ----- chance -----
  double random();  // [0, 1)
  void seedRandom(std::uint64_t seed) { rng_.seed(seed); }
  // Tests can replace the draw: each call returns the next value.
  void setRandomSource(std::function<double()> src) { randomSource_ = std::move(src); }

  // ----- timers and delayed calls -----
  TimerId schedule(double delayMs, std::function<void()> fn);
  void cancel(TimerId id);
  bool isScheduled(TimerId id) const { return timers_.count(id) != 0; }
  size_t scheduledCount() const { return timers_.size(); }

  // ----- input (design coordinates, delivered at once) -----
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  // Screen-pixel input from a window is queued and delivered at the next frame.
  enum class PointerKind { Down, Move, Up };
  void queuePointer(PointerKind kind, double screenX, double screenY);
  void queueText(const std::string& utf8);
  void queueKey(int keyCode);
  Point mousePosition() const { return pointer_; }  // last pointer position, design space
  void setActive(bool foreground);  // dispatches ACTIVATE / DEACTIVATE on the stage
  bool isActive() const { return active_; }

  // ----- frame hooks -----
  void registerFrameListener(DisplayObject* obj);
  void registerPlaying(MovieClip* clip);
  void setDragTarget(Sprite* s, Point grabOffset, std::optional<Rect> bounds, bool lockCenter);
  void clearDragTarget(Sprite* s);
  // Runs at the end of each advance that stepped at least one frame (the window draws here).
  std::function<void()> onDraw;
  // When the loop has work next, on this clock: the next frame while anything moves or
  // waits for a frame (tweens, playing clips, frame listeners, a drag, queued input or
  // posted work), else the next timer; INFINITY when nothing is due. A loop with
  // nothing due sleeps until input or until the backends (busy()) deliver something.
  double nextWakeAt() const;
  bool backendsBusy() const;
  // Work pumpIo would do at once: posted work, or packaged files asked for.
  bool hasReadyWork() const { return !posted_.empty() || (resources && resources->busy()); }

  // ----- tweens -----
  struct TweenRegistry {
    std::vector<std::shared_ptr<TweenState>> all;  // in start order: the update order
    std::unordered_map<std::uint64_t, std::shared_ptr<TweenState>> byId;
    std::unordered_map<const DisplayObject*, std::vector<std::shared_ptr<TweenState>>> byTarget;
  };
  TweenRegistry& tweens() { return tweens_; }

  // ----- services -----
  std::unique_ptr<HttpTransport> http;
  std::unique_ptr<SocketFactory> sockets;
  std::unique_ptr<StoreBackend> store;
  std::unique_ptr<FileBackend> files;
  std::unique_ptr<ResourceBackend> resources;
  std::unique_ptr<AudioBackend> audio;
  std::unique_ptr<ShellBackend> shell;
  std::unique_ptr<Snapshotter> snapshotter;
  std::map<std::string, std::unique_ptr<NativeExtension>> extensions;  // by extension id

  // Work queued for the next frame (backends use it to deliver completions).
  void post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

  // ----- faults caught so that the client goes on -----
  // Code that catches a fault and carries on (a reply handler that threw) reports it
  // here: the line goes to stderr, and to `faultSink` when one is set (the test harness
  // keeps them, so that a case fails on one the player's build only logs).
  void reportFault(const std::string& line);
  std::function<void(const std::string&)> faultSink;

  ~Runtime();

 private:
  Runtime();
  void frameStep();
  void deliverInput();
  void updateTweens();
  void dispatchFrameTick();
  void advancePlaying();
  void updateDrag(Point p);

  std::shared_ptr<Stage> stage_;
  double now_ = 0;
  std::uint64_t frames_ = 0;
  double epochBase_;
  int tzMinutes_ = 480;  // the players' zone: UTC+8
  std::mt19937_64 rng_{12345};
  std::function<double()> randomSource_;

  struct Due {
    double at;
    std::uint64_t seq;
    TimerId id;
    bool operator<(const Due& o) const { return at != o.at ? at < o.at : seq < o.seq; }
  };
  std::set<Due> queue_;
  std::map<TimerId, std::pair<Due, std::function<void()>>> timers_;
  std::uint64_t seq_ = 0;
  TimerId nextTimer_ = 1;

  std::vector<std::weak_ptr<EventDispatcher>> frameListeners_;
  std::vector<std::weak_ptr<EventDispatcher>> playing_;
  TweenRegistry tweens_;
  std::vector<std::function<void()>> posted_;

  struct QueuedInput {
    int kind;  // 0 pointer, 1 text, 2 key
    PointerKind pk;
    double x, y;
    std::string text;
    int key;
  };
  std::vector<QueuedInput> input_;
  std::weak_ptr<EventDispatcher> downTarget_;
  std::weak_ptr<EventDispatcher> drag_;
  Point dragOffset_;
  Point pointer_;
  std::optional<Rect> dragBounds_;
  bool active_ = true;
};

// Things that live for the whole run (screens, registries) register how to forget
// themselves, so that each test starts from a fresh client.
void onRuntimeReset(std::function<void()> fn);
// Registries of static state (GameGlobals and the like) restore their initial values at
// every reset; register once, for example from a static initialiser.
void onEveryRuntimeReset(std::function<void()> fn);

// The names of every type made through instanceOf anywhere in the program, sorted.
// Each is recorded when the program starts, whether or not it has been made yet, so
// that a test can hold every screen of the client to the same checks.
const std::set<std::string>& instanceTypes();
namespace detail {
bool recordInstanceType(const char* mangledName);
template <class T>
inline const bool instanceTypeRecorded = recordInstanceType(typeid(T).name());
}  // namespace detail

// A lazily made instance kept until the runtime resets. It is shared-owned, so that
// listeners and scopes can hold it weakly. A class with a private constructor
// befriends this function: `template <class T> friend T& rt::instanceOf();`
template <class T>
T& instanceOf() {
  (void)detail::instanceTypeRecorded<T>;
  static std::shared_ptr<T> inst;
  if (!inst) {
    inst = std::shared_ptr<T>(new T());
    onRuntimeReset([] { inst.reset(); });
  }
  return *inst;
}

}  // namespace rt
