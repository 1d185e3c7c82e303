#pragma once
// Events: a dispatcher with listeners called synchronously in registration order.
// Listeners are removed by the id that adding returned; removal during a dispatch is
// safe (delivery goes over a copy of the list and skips what was removed meanwhile).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class EventDispatcher;

class Event {
 public:
  explicit Event(std::string type, bool bubbles = false) : type(std::move(type)), bubbles(bubbles) {}
  virtual ~Event() = default;

  std::string type;
  bool bubbles = false;
  EventDispatcher* target = nullptr;
  EventDispatcher* currentTarget = nullptr;

  void stopPropagation() { stopped = true; }
  bool propagationStopped() const { return stopped; }

  // Platform event types.
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* ACTIVATE = "activate";      // app came to the foreground
  static constexpr const char* DEACTIVATE = "deactivate";  // app left the foreground
  static constexpr const char* CONNECT = "connect";
  static constexpr const char* CLOSE = "close";
  static constexpr const char* SOCKET_DATA = "socketData";
  static constexpr const char* IO_ERROR = "ioError";
  static constexpr const char* SOUND_COMPLETE = "soundComplete";
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";
  static constexpr const char* STATUS = "status";

 private:
  bool stopped = false;
};

class MouseEvent : public Event {
 public:
  MouseEvent(std::string type, double stageX, double stageY, bool bubbles = true)
      : Event(std::move(type), bubbles), stageX(stageX), stageY(stageY) {}
  double stageX = 0, stageY = 0;  // design coordinates
  double localX = 0, localY = 0;  // in currentTarget's space

  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* CLICK = "click";
};

class TextEvent : public Event {
 public:
  TextEvent(std::string type, std::string text) : Event(std::move(type), true), text(std::move(text)) {}
  std::string text;
  static constexpr const char* TEXT_INPUT = "textInput";
};

// An input field gaining or losing the focus (a tap on it or elsewhere, or
// Stage::setFocus). It bubbles, as touches do.
class FocusEvent : public Event {
 public:
  explicit FocusEvent(std::string type) : Event(std::move(type), true) {}
  static constexpr const char* FOCUS_IN = "focusIn";
  static constexpr const char* FOCUS_OUT = "focusOut";
};

class KeyboardEvent : public Event {
 public:
  KeyboardEvent(std::string type, int keyCode) : Event(std::move(type), true), keyCode(keyCode) {}
  int keyCode = 0;
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr int BACKSPACE = 8;
  static constexpr int ENTER = 13;
  static constexpr int BACK = 27;  // the phone's back key
};

// A native extension's notice: a code and a level text.
class StatusEvent : public Event {
 public:
  StatusEvent(std::string code, std::string level)
      : Event(Event::STATUS), code(std::move(code)), level(std::move(level)) {}
  std::string code;
  std::string level;
};

class IOErrorEvent : public Event {
 public:
  explicit IOErrorEvent(std::string text) : Event(Event::IO_ERROR), text(std::move(text)) {}
  std::string text;
};

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  // `alive`, when given, is the owner's liveness token: once it has expired the
  // listener is never called again (and is dropped at the next dispatch).
  ListenerId addEventListener(const std::string& type, Listener fn, std::weak_ptr<void> alive = {});
  void removeEventListener(ListenerId id);
  void removeEventListeners(const std::string& type);
  void removeAllEventListeners();
  bool hasEventListener(const std::string& type) const;
  // Has a listener for `type`, alive or not (a dispatch would look at it).
  bool listensFor(const std::string& type) const;
  size_t listenerCount() const;

  // Delivers to this object's listeners (and for bubbling display events, up the tree).
  virtual void dispatchEvent(Event& e);
  void dispatchEvent(Event&& e) { dispatchEvent(e); }

  // Typed listening: the handler sees the event as E (skipped if it is not one).
  template <class E, class F>
  ListenerId on(const std::string& type, F fn, std::weak_ptr<void> alive = {}) {
    return addEventListener(
        type,
        [fn = std::move(fn)](Event& e) {
          if (auto* te = dynamic_cast<E*>(&e)) fn(*te);
        },
        std::move(alive));
  }

  // Total listeners alive in the process: the lifetime tests compare it before and after.
  static long long liveListenerCount();

 protected:
  // Called after a listener for `type` was added; display objects hook the frame tick here.
  virtual void onListenerAdded(const std::string& type) {}
  void deliver(Event& e);

 private:
  struct Entry {
    ListenerId id;
    std::string type;
    Listener fn;
    std::weak_ptr<void> alive;
    bool hasOwner;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> listeners_;
};

}  // namespace rt
