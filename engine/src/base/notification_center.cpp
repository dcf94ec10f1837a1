/*
 * Calls registered methods by notification name, synchronously and in order of registration. A
 * post walks a snapshot of the matching observers, whose shared active flag lets handlers add and
 * remove observers meanwhile. Registering takes no reference on the target, which must therefore
 * be removed before it is destroyed.
 */
#include "engine/base/notification_center.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(Ref* target, SenderMethod method, std::string_view name, Ref* sender) {
    if (!target || !method)
        return;
    // The sender is not compared: registering the same target, method and name for another sender
    // changes nothing.
    const bool known = std::any_of(observers_.begin(), observers_.end(), [&](const auto& o) {
        return o->target == target && o->method == method && o->name == name;
    });
    if (known)
        return;
    observers_.push_back(std::make_shared<Observer>(Observer{target, method, std::string(name), sender}));
}

void NotificationCenter::removeObserver(Ref* target, std::string_view name) {
    std::erase_if(observers_, [&](const std::shared_ptr<Observer>& o) {
        const bool match = o->target == target && o->name == name;
        // A post under way may still hold this observer; the cleared flag makes it skip the call.
        if (match)
            o->active = false;
        return match;
    });
}

void NotificationCenter::removeAllObservers(const Ref* target) {
    std::erase_if(observers_, [&](const std::shared_ptr<Observer>& o) {
        const bool match = o->target == target;
        if (match)
            o->active = false;
        return match;
    });
}

void NotificationCenter::postNotification(std::string_view name, Ref* object) {
    std::vector<std::shared_ptr<Observer>> called;
    for (const auto& o : observers_) {
        // An observer registered with a null sender hears the name from any object.
        if (o->name == name && (!o->sender || o->sender == object))
            called.push_back(o);
    }
    for (const auto& o : called) {
        if (!o->active)
            continue;
        Ref* target = o->target;
        // The handler may drop the last other reference to its target; this one keeps it alive
        // until the method returns.
        target->retain();
        (target->*o->method)(object);
        target->release();
    }
}

}  // namespace engine
