#pragma once

#include "engine/base/methods.h"
#include "engine/scene/node.h"

// The toolkit's timers, each forwarding to the node's own scheduling. A selector is a method of the node's
// class taking the elapsed seconds, given as engine::method(&Class::name). Scheduling a selector that is
// already scheduled on the node changes only its interval.
class QelTimer {
  public:
    // Every frame.
    static void QelSchedule(engine::Node* node, engine::TickMethod selector) { node->schedule(selector); }
    static void QelSchedule(engine::Node* node, engine::TickMethod selector, float interval) {
        node->schedule(selector, interval);
    }
    // `repeat` calls after the first, the first after `delay` seconds.
    static void QelSchedule(engine::Node* node, engine::TickMethod selector, float interval, unsigned repeat,
                            float delay) {
        node->schedule(selector, interval, repeat, delay);
    }
    static void QelScheduleOnce(engine::Node* node, engine::TickMethod selector, float delay) {
        node->scheduleOnce(selector, delay);
    }
    static void QelUnschedule(engine::Node* node, engine::TickMethod selector) { node->unschedule(selector); }
    static void QelUnscheduleAllSelectors(engine::Node* node) { node->unscheduleAllSelectors(); }
    static void QelPauseSchedulerAndActions(engine::Node* node) { node->pauseSchedulerAndActions(); }
    static void QelResumeSchedulerAndActions(engine::Node* node) { node->resumeSchedulerAndActions(); }
    // Calls the node's per-frame update once, now.
    static void QelUpdate(engine::Node* node, float elapsedSeconds) { node->update(elapsedSeconds); }
    static void QelScheduleUpdate(engine::Node* node) { node->scheduleUpdate(); }
    static void QelUnscheduleUpdate(engine::Node* node) { node->unscheduleUpdate(); }
};
