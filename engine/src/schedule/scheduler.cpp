#include "engine/schedule/scheduler.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {
namespace {

// Frame times add up in floating point; a call that is due within this margin is taken as due, so that an
// interval of 0.1 s fires on the sixth frame of 1/60 s rather than the seventh.
constexpr double kDueTolerance = 1e-5;

}  // namespace

struct Scheduler::Timer {
    TickMethod method;
    Ref* target;
    float interval;
    unsigned repeat;
    float delay;
    bool delayPending;
    double elapsed = 0;
    unsigned calls = 0;
    bool cancelled = false;
    // The target's state, which stays in the table for as long as the timer is scheduled: the frame's
    // update asks it whether the target is paused without looking the target up.
    const TargetState* state = nullptr;
};

Scheduler& Scheduler::shared() {
    static Scheduler scheduler;
    return scheduler;
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(TickMethod method, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused) {
    ENGINE_CHECK_OR_RETURN(method && target, , "schedule needs a method and a target");
    interval = std::max(interval, 0.0f);
    if (Timer* existing = findTimer(method, target)) {
        existing->interval = interval;
        return;
    }
    TargetState& state = targets_.try_emplace(target, TargetState{paused, {}}).first->second;
    delay = std::max(delay, 0.0f);
    timers_.push_back(std::make_unique<Timer>(Timer{method, target, interval, repeat, delay, delay > 0}));
    timers_.back()->state = &state;
    state.timers.push_back(timers_.back().get());
}

void Scheduler::unschedule(TickMethod method, Ref* target) {
    if (Timer* timer = findTimer(method, target))
        cancel(timer);
    if (!updating_)
        removeCancelledTimers();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    const auto it = targets_.find(target);
    if (it == targets_.end())
        return;
    for (Timer* timer : it->second.timers)
        timer->cancelled = true;
    targets_.erase(it);
    if (!updating_)
        removeCancelledTimers();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_)
        timer->cancelled = true;
    targets_.clear();
    if (!updating_)
        removeCancelledTimers();
}

bool Scheduler::isScheduled(TickMethod method, const Ref* target) const {
    return findTimer(method, target) != nullptr;
}

void Scheduler::pauseTarget(Ref* target) {
    if (target)
        targets_[target].paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    const auto it = targets_.find(target);
    if (it == targets_.end())
        return;
    it->second.paused = false;
    if (it->second.timers.empty())
        targets_.erase(it);
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    const auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

void Scheduler::update(float elapsedSeconds) {
    if (updating_)
        return;
    updating_ = true;
    // Timers scheduled by a callback start with the next frame; the list may grow meanwhile, so walk it
    // by index (the timers themselves do not move).
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        if (timer.cancelled || timer.state->paused)
            continue;
        runTimer(timer, elapsedSeconds);
    }
    updating_ = false;
    removeCancelledTimers();
}

void Scheduler::runTimer(Timer& timer, float elapsedSeconds) {
    timer.elapsed += elapsedSeconds;
    const double due = timer.delayPending ? timer.delay : timer.interval;
    if (timer.elapsed + kDueTolerance < due)
        return;

    const float sinceLastCall = static_cast<float>(timer.elapsed);
    // The time past the due moment counts towards the next interval, so that calls keep their cadence; a
    // long frame does not queue up missed calls.
    timer.elapsed = std::max(0.0, timer.elapsed - due);
    if (timer.interval == 0 || timer.elapsed >= timer.interval)
        timer.elapsed = 0;
    timer.delayPending = false;

    // The last call is unscheduled before it is made, so that the callback may schedule the method anew.
    const bool last = timer.repeat != kRepeatForever && timer.calls >= timer.repeat;
    ++timer.calls;
    if (last)
        cancel(&timer);

    Ref* target = timer.target;
    target->retain();
    (target->*timer.method)(sinceLastCall);
    target->release();
}

Scheduler::Timer* Scheduler::findTimer(TickMethod method, const Ref* target) const {
    const auto it = targets_.find(target);
    if (it == targets_.end())
        return nullptr;
    for (Timer* timer : it->second.timers) {
        if (timer->method == method)
            return timer;
    }
    return nullptr;
}

void Scheduler::cancel(Timer* timer) {
    timer->cancelled = true;
    const auto it = targets_.find(timer->target);
    if (it == targets_.end())
        return;
    std::erase(it->second.timers, timer);
    if (it->second.timers.empty() && !it->second.paused)
        targets_.erase(it);
}

void Scheduler::removeCancelledTimers() {
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& timer) { return timer->cancelled; });
}

}  // namespace engine
