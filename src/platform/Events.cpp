#include "platform/Events.h"

#include <algorithm>

namespace rt {

namespace {
ListenerId g_nextListener = 1;
long long g_liveListeners = 0;
}  // namespace

EventDispatcher::~EventDispatcher() {
  for (auto& l : listeners_)
    if (!l->removed) --g_liveListeners;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, std::weak_ptr<void> alive) {
  auto entry = std::make_shared<Entry>();
  entry->id = g_nextListener++;
  entry->type = type;
  entry->fn = std::move(fn);
  // An empty weak pointer means "no owner"; one that once pointed somewhere has a control block.
  entry->hasOwner = alive.owner_before(std::weak_ptr<void>{}) || std::weak_ptr<void>{}.owner_before(alive);
  entry->alive = std::move(alive);
  listeners_.push_back(entry);
  ++g_liveListeners;
  onListenerAdded(type);
  return entry->id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
    if ((*it)->id == id) {
      (*it)->removed = true;
      --g_liveListeners;
      listeners_.erase(it);
      return;
    }
  }
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  std::erase_if(listeners_, [&](const std::shared_ptr<Entry>& e) {
    if (e->type != type) return false;
    e->removed = true;
    --g_liveListeners;
    return true;
  });
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& l : listeners_) {
    l->removed = true;
    --g_liveListeners;
  }
  listeners_.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& e) {
    return e->type == type && !(e->hasOwner && e->alive.expired());
  });
}

bool EventDispatcher::listensFor(const std::string& type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& e) { return e->type == type; });
}

size_t EventDispatcher::listenerCount() const { return listeners_.size(); }

long long EventDispatcher::liveListenerCount() { return g_liveListeners; }

void EventDispatcher::deliver(Event& e) {
  // Most objects an event passes on its way up listen for other things.
  if (!listensFor(e.type)) return;
  // Keep this object alive for the whole delivery when it is shared-owned: a handler
  // may drop the last outside reference to it.
  std::shared_ptr<EventDispatcher> keep = weak_from_this().lock();
  auto copy = listeners_;
  bool sawExpired = false;
  for (auto& l : copy) {
    if (l->removed || l->type != e.type) continue;
    if (l->hasOwner && l->alive.expired()) {
      sawExpired = true;
      continue;
    }
    auto fn = l->fn;  // the handler may remove itself
    e.currentTarget = this;
    fn(e);
  }
  if (sawExpired) {
    std::erase_if(listeners_, [](const std::shared_ptr<Entry>& l) {
      if (l->hasOwner && l->alive.expired()) {
        l->removed = true;
        --g_liveListeners;
        return true;
      }
      return false;
    });
  }
}

void EventDispatcher::dispatchEvent(Event& e) {
  if (!e.target) e.target = this;
  deliver(e);
}

}  // namespace rt
