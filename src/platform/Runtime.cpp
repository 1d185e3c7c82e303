/*
 * Drives one clock, a timer queue and a frame counter on a single thread. advanceTo walks timers
 * and frame boundaries in time order; each frame delivers queued input, polls backends, runs
 * posted work, then updates tweens, frame listeners and playing clips. Display objects are tracked
 * by weak reference, so registering one does not keep it alive, and lists are copied or moved out
 * before callbacks run, since these may add to them. nextWakeAt reads the same state to tell an
 * outer loop how long it can sleep.
 */
#include "platform/Runtime.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "platform/Platform.h"
#include "platform/Tween.h"

namespace rt {

namespace {
Runtime* g_runtime = nullptr;
// A function-local static is built on first use, so static initialisers in other source files can
// register hooks whatever the initialisation order.
std::vector<std::function<void()>>& resetHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

std::vector<std::function<void()>>& permanentHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

namespace {
std::set<std::string>& instanceTypeSet() {
  static std::set<std::string> types;
  return types;
}
}  // namespace

const std::set<std::string>& instanceTypes() { return instanceTypeSet(); }

bool detail::recordInstanceType(const char* mangledName) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free below, which also accepts the
  // null of a failed call; the mangled name is then recorded instead.
  char* plain = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
  instanceTypeSet().insert(status == 0 && plain ? plain : mangledName);
  std::free(plain);
  return true;
}

void onRuntimeReset(std::function<void()> fn) { resetHooks().push_back(std::move(fn)); }
void onEveryRuntimeReset(std::function<void()> fn) { permanentHooks().push_back(std::move(fn)); }

Runtime& Runtime::get() {
  if (!g_runtime) g_runtime = new Runtime();
  return *g_runtime;
}

void Runtime::reset() {
  // Forget the run's singletons first: their destructors may still talk to the runtime.
  auto hooks = std::move(resetHooks());
  resetHooks().clear();
  // Newest first: an instance made later may depend on earlier ones, so it is forgotten before
  // them.
  for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
  for (auto& fn : permanentHooks()) fn();
  // The pointer is cleared only after the delete, so a destructor that calls get() meanwhile
  // reaches this same object and does not create a second runtime.
  delete g_runtime;
  g_runtime = nullptr;
}

void Runtime::reportFault(const std::string& line) {
  std::cerr << line << "\n";
  if (faultSink) faultSink(line);
}

Runtime::Runtime() : stage_(std::make_shared<Stage>()) {
  using namespace std::chrono;
  epochBase_ = static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

Runtime::~Runtime() {
  tweens_ = {};
  timers_.clear();
  queue_.clear();
  stage_.reset();
  // Backends go before the services they may call back into.
  http.reset();
  sockets.reset();
  audio.reset();
  extensions.clear();
}

bool Runtime::isCalendarTime(double epochMs) { return std::isfinite(epochMs) && std::fabs(epochMs) <= kCalendarLimitMs; }

DateParts Runtime::localDate(double epochMs) const {
  if (!isCalendarTime(epochMs)) return DateParts{};
  // The range check above keeps this cast within 64 bits. floor, not truncation, puts -0.5 ms at
  // -1, before the epoch.
  long long ms = static_cast<long long>(std::floor(epochMs)) + static_cast<long long>(tzMinutes_) * 60000;
  // Rounds down for negative times too, where plain division would round towards zero. For ms =
  // -1, days is -1 and rem is 86399999, which reads as 23:59:59.999 of the day before.
  long long days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  long long rem = ms - days * 86400000;
  // Civil date of a day count (proleptic Gregorian), in 64 bits: the calendar reaches
  // years the standard library's year type cannot hold.
  long long z = days + 719468;
  // An era is 400 years, or 146097 days; the adjustment makes the division round down for negative
  // z. Years here begin in March, so the leap day comes last. For 1970-01-01, z is 719468, era 4,
  // doe 135080, yoe 369 and doy 306.
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  long long doe = z - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // mp counts months from March as 0, so January and February are 10 and 11 and belong to the next
  // calendar year. Day 306 gives mp 10, month 1, date 1, and the year 369 + 1600 + 1 = 1970.
  long long mp = (5 * doy + 2) / 153;
  long long month = mp < 10 ? mp + 3 : mp - 9;
  DateParts d;
  d.year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  d.month = static_cast<int>(month);
  d.date = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  long long wd = (days + 4) % 7;  // 1970-01-01 was a Thursday
  // The remainder is negative for early dates: days = -5 gives -1, which becomes 6, a Saturday.
  d.day = static_cast<int>(wd < 0 ? wd + 7 : wd);
  d.hours = static_cast<int>(rem / 3600000);
  d.minutes = static_cast<int>(rem / 60000 % 60);
  d.seconds = static_cast<int>(rem / 1000 % 60);
  d.milliseconds = static_cast<int>(rem % 1000);
  return d;
}

double Runtime::random() {
  if (randomSource_) {
    double v = randomSource_();
    // Written as a negation so that NaN is caught along with negative values.
    if (!(v >= 0)) v = 0;
    if (v >= 1) v = std::nextafter(1.0, 0.0);
    return v;
  }
  return std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
}

TimerId Runtime::schedule(double delayMs, std::function<void()> fn) {
  TimerId id = nextTimer_++;
  // A negative delay counts as zero. seq orders timers due at the same moment by when they were
  // scheduled.
  Due d{now_ + std::max(0.0, delayMs), seq_++, id};
  queue_.insert(d);
  timers_.emplace(id, std::make_pair(d, std::move(fn)));
  return id;
}

void Runtime::cancel(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  // The Due stored beside the callback is the exact key in queue_, so both containers must be
  // changed together.
  queue_.erase(it->second.first);
  timers_.erase(it);
}

// Runs everything due up to t in time order. At 25 frames a second, going from 0 to 100 with a
// timer at 40 runs the timer, frame 1 at 40 and frame 2 at 80, then leaves the clock at 100; frame
// 3 waits for 120.
void Runtime::advanceTo(double t) {
  if (t < now_) t = now_;
  const double interval = 1000.0 / std::max(1.0, stage_->frameRate);
  bool stepped = false;
  for (;;) {
    // Computed from the frame count instead of adding up intervals, so rounding errors do not
    // accumulate.
    double nextFrame = static_cast<double>(frames_ + 1) * interval;
    double nextTimer = queue_.empty() ? INFINITY : queue_.begin()->at;
    // On a tie the timer runs before the frame.
    if (nextTimer <= nextFrame && nextTimer <= t) {
      Due d = *queue_.begin();
      queue_.erase(queue_.begin());
      auto it = timers_.find(d.id);
      now_ = std::max(now_, d.at);
      if (it != timers_.end()) {
        auto fn = std::move(it->second.second);
        // The entry is removed before the call, so the callback sees its own timer as no longer
        // scheduled and can schedule or cancel others freely.
        timers_.erase(it);
        fn();
      }
      continue;
    }
    if (nextFrame <= t) {
      // Raising the frame rate can place the next boundary before the present moment; the clock
      // must not run backwards.
      now_ = std::max(now_, nextFrame);
      frameStep();
      stepped = true;
      continue;
    }
    break;
  }
  now_ = t;
  if (stepped && onDraw) onDraw();
}

namespace {
// Shown on the stage: visible itself and all the way up.
bool seenOn(const DisplayObject& o, const Stage* stage) {
  // The stage's own visible flag counts too, as it is tested before the match. A detached object
  // runs out of parents and is not seen.
  for (const DisplayObject* p = &o; p; p = p->parent()) {
    if (!p->visible) return false;
    if (p == stage) return true;
  }
  return false;
}
}  // namespace

double Runtime::nextWakeAt() const {
  bool frames = !tweens_.all.empty() || !posted_.empty() || !input_.empty() || !drag_.expired();
  for (size_t i = 0; !frames && i < frameListeners_.size(); ++i) {
    auto sp = frameListeners_[i].lock();
    frames = sp && sp->hasEventListener(Event::ENTER_FRAME);
  }
  const double interval = 1000.0 / std::max(1.0, stage_->frameRate);
  double wake = queue_.empty() ? INFINITY : queue_.begin()->at;
  if (frames) return std::min(wake, static_cast<double>(frames_ + 1) * interval);
  // A playing clip wakes the loop only for the frames where something is seen or runs:
  // its other frames are stepped, in order, when the loop next wakes.
  int soonest = 0;
  for (const auto& w : playing_) {
    auto sp = w.lock();
    if (!sp) continue;
    const auto* clip = static_cast<const MovieClip*>(static_cast<const DisplayObject*>(sp.get()));
    int k = clip->framesToNextChange(seenOn(*clip, stage_.get()));
    if (k > 0 && (soonest == 0 || k < soonest)) soonest = k;
    // No clip can need an earlier frame than the next one, so the search ends.
    if (soonest == 1) break;
  }
  // With 100 frames done at 40 ms each and a change 5 frames ahead, the wake time is 4200;
  // advanceTo then steps frames 101 to 105 in one go.
  if (soonest > 0) wake = std::min(wake, static_cast<double>(frames_ + static_cast<std::uint64_t>(soonest)) * interval);
  return wake;
}

bool Runtime::backendsBusy() const {
  return (http && http->busy()) || (sockets && sockets->busy()) || (resources && resources->busy());
}

void Runtime::frameStep() {
  ++frames_;
  deliverInput();
  pumpIo();
  updateTweens();
  dispatchFrameTick();
  advancePlaying();
}

void Runtime::pumpIo() {
  if (http) http->poll();
  if (sockets) sockets->poll();
  if (resources) resources->poll();
  pollSounds();
  // Work posted by the polls above runs in this same pass, while work posted by these callbacks
  // waits for the next one, so a callback that reposts itself cannot hold the loop here.
  auto posted = std::move(posted_);
  posted_.clear();
  for (auto& fn : posted) fn();
}

// ----- frame tick -----

void Runtime::registerFrameListener(DisplayObject* obj) {
  auto w = obj->weak_from_this();
  if (w.expired()) return;  // not shared-owned: cannot be tracked safely
  // Two weak references share an owner when neither orders before the other. Skipping duplicates
  // keeps an object from getting ENTER_FRAME twice a frame.
  for (auto& f : frameListeners_)
    if (!f.owner_before(w) && !w.owner_before(f)) return;
  frameListeners_.push_back(w);
}

void Runtime::dispatchFrameTick() {
  // Objects registered during the tick go into the real list and get their first ENTER_FRAME on
  // the next frame.
  auto copy = frameListeners_;
  for (auto& w : copy) {
    auto sp = w.lock();
    if (!sp) continue;
    if (!sp->hasEventListener(Event::ENTER_FRAME)) continue;
    Event e(Event::ENTER_FRAME);
    sp->dispatchEvent(e);
  }
  std::erase_if(frameListeners_, [](const std::weak_ptr<EventDispatcher>& w) {
    auto sp = w.lock();
    return !sp || !sp->hasEventListener(Event::ENTER_FRAME);
  });
}

void Runtime::registerPlaying(MovieClip* clip) {
  auto w = clip->weak_from_this();
  if (w.expired()) return;
  for (auto& f : playing_)
    if (!f.owner_before(w) && !w.owner_before(f)) return;
  playing_.push_back(w);
}

void Runtime::advancePlaying() {
  auto copy = playing_;
  for (auto& w : copy) {
    auto sp = w.lock();
    if (!sp) continue;
    // The list stores the common EventDispatcher base; casting back to MovieClip is valid because
    // registerPlaying accepts nothing else.
    static_cast<MovieClip*>(static_cast<DisplayObject*>(sp.get()))->tickFrame();
  }
  std::erase_if(playing_, [](const std::weak_ptr<EventDispatcher>& w) {
    auto sp = w.lock();
    return !sp || !static_cast<MovieClip*>(static_cast<DisplayObject*>(sp.get()))->isPlaying();
  });
}

// ----- input -----

void Runtime::setDragTarget(Sprite* s, Point, std::optional<Rect> bounds, bool lockCenter) {
  drag_ = s->weak_from_this();
  dragBounds_ = bounds;
  if (lockCenter) {
    dragOffset_ = {0, 0};
  } else {
    // Keep the grab point: the offset between the pointer (in parent space) and the sprite.
    Point inParent = s->parent() ? s->parent()->globalToLocal(pointer_) : pointer_;
    // With the pointer at x 100 and the sprite at 80 the offset is -20, so moving the pointer to
    // 130 puts the sprite at 110 without a jump.
    dragOffset_ = {s->x - inParent.x, s->y - inParent.y};
  }
}

void Runtime::clearDragTarget(Sprite* s) {
  auto cur = drag_.lock();
  // Only the sprite being dragged can end the drag; a call for another one changes nothing.
  if (cur && cur.get() == static_cast<EventDispatcher*>(s)) drag_.reset();
}

void Runtime::updateDrag(Point p) {
  auto sp = drag_.lock();
  if (!sp) return;
  auto* s = static_cast<Sprite*>(static_cast<DisplayObject*>(sp.get()));
  Point inParent = s->parent() ? s->parent()->globalToLocal(p) : p;
  double nx = inParent.x + dragOffset_.x, ny = inParent.y + dragOffset_.y;
  if (dragBounds_) {
    // A negative width or height counts as zero, because std::clamp requires its lower bound not
    // to exceed the upper.
    nx = std::clamp(nx, dragBounds_->x, dragBounds_->x + std::max(0.0, dragBounds_->width));
    ny = std::clamp(ny, dragBounds_->y, dragBounds_->y + std::max(0.0, dragBounds_->height));
  }
  s->x = nx;
  s->y = ny;
}

void Runtime::pointerDown(double x, double y) {
  pointer_ = {x, y};
  DisplayObject* t = hitTarget(*stage_, {x, y});
  downTarget_ = t->weak_from_this();
  // An input field takes the focus and asks for the keyboard.
  auto* tf = dynamic_cast<TextField*>(t);
  if (tf && tf->type == "input") {
    stage_->setFocus(tf);
    if (shell) shell->requestSoftKeyboard(true);
  } else if (stage_->focus()) {
    stage_->setFocus(nullptr);
    if (shell) shell->requestSoftKeyboard(false);
  }
  MouseEvent e(MouseEvent::MOUSE_DOWN, x, y);
  Point l = t->globalToLocal({x, y});
  e.localX = l.x, e.localY = l.y;
  // Holds the target through the dispatch, as a handler may remove it from the display tree and
  // release it.
  auto keep = t->weak_from_this().lock();
  t->dispatchEvent(e);
}

void Runtime::pointerMove(double x, double y) {
  pointer_ = {x, y};
  // The dragged sprite moves first, so the hit test sees it in its new place.
  updateDrag({x, y});
  DisplayObject* t = hitTarget(*stage_, {x, y});
  MouseEvent e(MouseEvent::MOUSE_MOVE, x, y);
  auto keep = t->weak_from_this().lock();
  t->dispatchEvent(e);
}

void Runtime::pointerUp(double x, double y) {
  pointer_ = {x, y};
  updateDrag({x, y});
  DisplayObject* t = hitTarget(*stage_, {x, y});
  auto keep = t->weak_from_this().lock();
  MouseEvent up(MouseEvent::MOUSE_UP, x, y);
  t->dispatchEvent(up);
  auto down = downTarget_.lock();
  downTarget_.reset();
  // CLICK needs press and release on the same object, still on the stage after the MOUSE_UP
  // handlers. downTarget_ is already cleared, so a second release without a press gives no click.
  if (down && down.get() == static_cast<EventDispatcher*>(t) && t->stage()) {
    MouseEvent click(MouseEvent::CLICK, x, y);
    t->dispatchEvent(click);
  }
}

void Runtime::queuePointer(PointerKind kind, double sx, double sy) {
  input_.push_back({0, kind, sx, sy, "", 0});
}
void Runtime::queueText(const std::string& utf8) { input_.push_back({1, PointerKind::Down, 0, 0, utf8, 0}); }
void Runtime::queueKey(int keyCode) { input_.push_back({2, PointerKind::Down, 0, 0, "", keyCode}); }

void Runtime::deliverInput() {
  // Input queued by a handler waits for the next frame.
  auto in = std::move(input_);
  input_.clear();
  for (auto& q : in) {
    if (q.kind == 0) {
      // Screen pixels are converted at delivery, so the stage's mapping at this frame applies, not
      // the one when the input was queued.
      Point d = stage_->screenToDesign({q.x, q.y});
      if (q.pk == PointerKind::Down) pointerDown(d.x, d.y);
      else if (q.pk == PointerKind::Move) pointerMove(d.x, d.y);
      else pointerUp(d.x, d.y);
    } else if (q.kind == 1) {
      // Focus is looked up for each item, so a queued tap on a field directs the text queued after
      // it there. Text with no focused field is dropped.
      if (auto* tf = stage_->focus()) tf->typeText(q.text);
    } else {
      // Backspace edits the focused field; other keys, and Backspace without focus, reach the
      // stage as KEY_DOWN.
      if (auto* tf = stage_->focus(); tf && q.key == KeyboardEvent::BACKSPACE) {
        tf->typeBackspace();
      } else {
        KeyboardEvent e(KeyboardEvent::KEY_DOWN, q.key);
        stage_->dispatchEvent(e);
      }
    }
  }
}

void Runtime::setActive(bool foreground) {
  // Repeated reports of the same state dispatch nothing; active_ changes before the event, so
  // listeners read the new state.
  if (foreground == active_) return;
  active_ = foreground;
  Event e(foreground ? Event::ACTIVATE : Event::DEACTIVATE);
  stage_->dispatchEvent(e);
}

}  // namespace rt
