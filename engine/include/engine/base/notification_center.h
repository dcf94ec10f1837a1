#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/methods.h"
#include "engine/base/ref.h"

namespace engine {

// Delivers named notifications to the observers of that name. An observer is a target and a method that
// receives the posted object. Observers may be added and removed while a notification is being posted: one
// removed meanwhile is not called, one added meanwhile waits for the next post. Targets are not retained
// (nodes leave on their own when destroyed; other targets remove themselves); a target is kept alive while
// its method runs.
class NotificationCenter {
  public:
    static NotificationCenter& shared();

    // `sender`, when not null, limits the observer to notifications posted with that object. Adding the
    // same target, method and name twice keeps one observer.
    void addObserver(Ref* target, SenderMethod method, std::string_view name, Ref* sender = nullptr);
    void removeObserver(Ref* target, std::string_view name);
    void removeAllObservers(const Ref* target);
    void postNotification(std::string_view name, Ref* object = nullptr);
    std::size_t observerCount() const { return observers_.size(); }

  private:
    struct Observer {
        Ref* target;
        SenderMethod method;
        std::string name;
        Ref* sender;
        bool active = true;
    };

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
