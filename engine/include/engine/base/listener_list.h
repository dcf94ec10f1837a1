#pragma once

#include <functional>
#include <map>
#include <utility>

namespace engine {

// The observers of an engine service (the launcher's trace, the tests). Each listener gets an id to remove
// it by; a listener may add or remove listeners while it is being called.
template <class Event>
class ListenerList {
  public:
    using Listener = std::function<void(const Event& event)>;

    int add(Listener listener) {
        const int id = nextId_++;
        listeners_.emplace(id, std::move(listener));
        return id;
    }
    void remove(int id) { listeners_.erase(id); }
    bool empty() const { return listeners_.empty(); }

    void notify(const Event& event) const {
        if (listeners_.empty())
            return;
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners)
            listener(event);
    }

  private:
    std::map<int, Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
