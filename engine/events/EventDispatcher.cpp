/*
 * Stores listeners by type and delivers events to them. Entries are shared pointers: delivery
 * walks a copy of the list, and removal sets a flag on the entry that the copy sees too. A
 * bubbling event visits a chain of dispatchers fixed before the first listener runs. Ids and the
 * live count are shared by all dispatchers, and the removed flag keeps an entry from being
 * uncounted twice.
 */
#include "engine/events/EventDispatcher.hpp"

namespace engine {
namespace {
ListenerId gNextId = 1;
std::size_t gLive = 0;
}  // namespace

EventDispatcher::~EventDispatcher() {
  for (auto& [type, list] : _listeners) {
    for (auto& e : list) {
      // Flagging matters even though the map is going: a delivery in progress may still hold these
      // entries in its snapshot.
      if (!e->removed) {
        e->removed = true;
        --gLive;
      }
    }
  }
}

std::size_t EventDispatcher::liveListenerCount() { return gLive; }

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn) {
  return addEventListener(type, std::string(), std::move(fn));
}

ListenerId EventDispatcher::addEventListener(const std::string& type, const std::string& key, Listener fn) {
  auto& list = _listeners[type];
  // An empty key means no key, so such listeners are appended even when the function is the same.
  if (!key.empty()) {
    for (auto& e : list) {
      if (e->key == key && !e->removed) {
        // Replacing keeps the id and the place in the order, and the live count stays put.
        e->fn = std::move(fn);
        return e->id;
      }
    }
  }
  // Read before the push, so listenersChanged runs only when the type goes from none to one.
  bool first = list.empty();
  auto entry = std::make_shared<Entry>();
  entry->id = gNextId++;
  entry->key = key;
  entry->fn = std::move(fn);
  list.push_back(entry);
  ++gLive;
  if (first) listenersChanged(type);
  return entry->id;
}

void EventDispatcher::eraseEntry(std::vector<std::shared_ptr<Entry>>& list, std::size_t index) {
  if (!list[index]->removed) {
    list[index]->removed = true;
    --gLive;
  }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

void EventDispatcher::removeEventListener(const std::string& type, const std::string& key) {
  auto it = _listeners.find(type);
  if (it == _listeners.end()) return;
  auto& list = it->second;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // An empty key here matches the first listener added without one.
    if (list[i]->key == key) {
      eraseEntry(list, i);
      break;
    }
  }
  if (list.empty()) {
    _listeners.erase(it);
    listenersChanged(type);
  }
}

void EventDispatcher::removeEventListener(ListenerId id) {
  for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
    auto& list = it->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i]->id == id) {
        eraseEntry(list, i);
        if (list.empty()) {
          // The name is copied because erasing the map node destroys it->first.
          std::string type = it->first;
          _listeners.erase(it);
          listenersChanged(type);
        }
        return;
      }
    }
  }
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  // The hooks run after the walk, since an override that touches _listeners could upset the
  // iterator.
  std::vector<std::string> emptied;
  for (auto it = _listeners.begin(); it != _listeners.end();) {
    if (type.empty() || it->first == type) {
      while (!it->second.empty()) eraseEntry(it->second, it->second.size() - 1);
      emptied.push_back(it->first);
      it = _listeners.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& t : emptied) listenersChanged(t);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto it = _listeners.find(type);
  return it != _listeners.end() && !it->second.empty();
}

bool EventDispatcher::hasEventListener(const std::string& type, const std::string& key) const {
  auto it = _listeners.find(type);
  if (it == _listeners.end()) return false;
  for (auto& e : it->second)
    if (e->key == key) return true;
  return false;
}

std::size_t EventDispatcher::numListeners(const std::string& type) const {
  std::size_t n = 0;
  for (auto& [t, list] : _listeners)
    if (type.empty() || t == type) n += list.size();
  return n;
}

void EventDispatcher::invoke(Event& event) {
  auto it = _listeners.find(event.type());
  if (it == _listeners.end()) return;
  // A listener added during delivery is not in this copy and first runs at the next event of the
  // type.
  auto snapshot = it->second;  // listeners may add or remove listeners while they run
  event._currentTarget = this;
  for (auto& e : snapshot) {
    if (e->removed) continue;
    auto fn = e->fn;  // the listener may replace or remove itself
    fn(event);
    if (event._stoppedNow) break;
  }
}

void EventDispatcher::dispatchEvent(Event& event) {
  if (!event._target) event._target = this;
  if (!event.bubbles()) {
    auto guard = lifetimeGuard();
    invoke(event);
    return;
  }
  // Collect the chain first, holding each link, so a listener that detaches an object
  // cannot free the dispatchers still to be visited.
  std::vector<EventDispatcher*> chain;
  std::vector<std::shared_ptr<void>> guards;
  for (EventDispatcher* d = this; d; d = d->bubbleParent()) {
    chain.push_back(d);
    guards.push_back(d->lifetimeGuard());
  }
  for (auto* d : chain) {
    d->invoke(event);
    // Tested after the whole dispatcher has run, so stopPropagation still lets its remaining
    // listeners finish.
    if (event._stopped) break;
  }
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
  Event e(type, bubbles, std::move(data));
  dispatchEvent(e);
}

}  // namespace engine
