#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.hpp"

namespace engine {

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

// Listeners by event type. A listener may carry a key: adding a listener with a key that
// is already registered for that type keeps a single entry (the newest function), which
// is how "adding the same handler twice" stays harmless. Listeners removed while an
// event is being delivered are not called any more.
class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  ListenerId addEventListener(const std::string& type, Listener fn);
  ListenerId addEventListener(const std::string& type, const std::string& key, Listener fn);
  void removeEventListener(const std::string& type, const std::string& key);
  void removeEventListener(ListenerId id);
  // All listeners of one type, or every listener when the type is empty.
  void removeEventListeners(const std::string& type = "");
  bool hasEventListener(const std::string& type) const;
  bool hasEventListener(const std::string& type, const std::string& key) const;
  std::size_t numListeners(const std::string& type = "") const;

  void dispatchEvent(Event& event);
  void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

  // Count of listeners alive in the whole program; the walk test checks it for leaks.
  static std::size_t liveListenerCount();

 protected:
  // The next dispatcher of a bubbling event (the parent of a display object).
  virtual EventDispatcher* bubbleParent() const { return nullptr; }
  // Keeps the dispatcher alive while its listeners run (display objects are shared).
  virtual std::shared_ptr<void> lifetimeGuard() { return nullptr; }
  // Called when the first listener of a type is added or the last one removed.
  virtual void listenersChanged(const std::string& /*type*/) {}

 private:
  struct Entry {
    ListenerId id;
    std::string key;
    Listener fn;
    bool removed = false;
  };
  void invoke(Event& event);
  void eraseEntry(std::vector<std::shared_ptr<Entry>>& list, std::size_t index);
  std::map<std::string, std::vector<std::shared_ptr<Entry>>, std::less<>> _listeners;
};

}  // namespace engine
