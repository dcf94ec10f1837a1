/*
 * Registers itself with the shared notification centre when built and leaves it when destroyed,
 * counting in between.
 */
#pragma once

#include "engine/base/methods.h"
#include "engine/base/notification_center.h"
#include "engine/base/ref.h"

// Counts the posts of "event_come_to_foreground" while it lives.
class ForegroundCounter : public engine::Ref {
  public:
    ForegroundCounter() {
        engine::NotificationCenter::shared().addObserver(this, engine::method(&ForegroundCounter::heard),
                                                         "event_come_to_foreground");
    }
    // The centre was given this object's address and must not call heard on it afterwards.
    ~ForegroundCounter() override { engine::NotificationCenter::shared().removeAllObservers(this); }

    void heard(engine::Ref*) { ++posts; }

    int posts = 0;
};
