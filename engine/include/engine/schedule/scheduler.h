#pragma once

#include <climits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/methods.h"
#include "engine/base/ref.h"

namespace engine {

// Calls methods of engine objects as time passes: every frame, every interval (with a repeat count and an
// initial delay), or once after a delay. Nodes forward their schedule calls here, with themselves as the
// target; engine services (the HTTP client, say) schedule on themselves directly. The director's frame
// calls update once with the frame time.
//
// Rules: scheduling a method that is already scheduled on the same target changes only its interval, so a
// pending one-shot call keeps the time first set; scheduling and unscheduling from inside a callback are
// safe; a paused target's timers wait; the target is not retained (its destructor must unschedule).
class Scheduler {
  public:
    static constexpr unsigned kRepeatForever = UINT_MAX;

    static Scheduler& shared();

    Scheduler();
    ~Scheduler();

    // interval 0 means every frame; repeat is the number of calls after the first (kRepeatForever: endless).
    void schedule(TickMethod method, Ref* target, float interval, unsigned repeat, float delay, bool paused);
    void schedule(TickMethod method, Ref* target, float interval, bool paused) {
        schedule(method, target, interval, kRepeatForever, 0, paused);
    }
    void unschedule(TickMethod method, Ref* target);
    void unscheduleAllForTarget(Ref* target);
    // Every timer of every target; the director's end uses it.
    void unscheduleAll();
    bool isScheduled(TickMethod method, const Ref* target) const;

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    void update(float elapsedSeconds);

  private:
    struct Timer;
    struct TargetState {
        bool paused = false;
        std::vector<Timer*> timers;
    };

    Timer* findTimer(TickMethod method, const Ref* target) const;
    void cancel(Timer* timer);
    void runTimer(Timer& timer, float elapsedSeconds);
    void removeCancelledTimers();

    // Timers in the order they were scheduled, which is the order they are called in within a frame.
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unordered_map<const Ref*, TargetState> targets_;
    bool updating_ = false;
};

}  // namespace engine
