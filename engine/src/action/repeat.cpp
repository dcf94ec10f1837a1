/*
 * Runs one inner action again and again, a set number of times or without end. Repeat is itself
 * timed: its update turns the share of the total time into passes ended and a share of the current
 * one. RepeatForever works in step instead and keeps the seconds of the current pass. Both end a
 * pass by updating the inner action to 1, then stop it and start it again on the same target,
 * unless that update has stopped the whole action.
 */
#include "engine/action/repeat.h"

#include <algorithm>

#include "action_time.h"
#include "engine/base/log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return false;
    }
    inner_ = action;
    times_ = times;
    setDuration(action->getDuration() * float(times));
    return true;
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    passesEnded_ = 0;
    if (times_ > 0)
        inner_->startWithTarget(target);
}

void Repeat::stop() {
    // With times_ at 0 the inner action was never started, so there may be nothing to stop.
    if (inner_->isRunning())
        inner_->stop();
    IntervalAction::stop();
}

void Repeat::update(float t) {
    if (times_ == 0)
        return;
    // Progress counted in passes: exact whole numbers, so the last pass ends on exactly 1.
    const float passes = t * float(times_);
    const double passDuration = inner_->getDuration();
    // The last pass stays current to the end, so that an ease overshooting the end carries through it.
    while (passesEnded_ + 1 < times_ &&
           action_time::reached(passes * passDuration, (passesEnded_ + 1) * passDuration)) {
        // With 3 passes of 2 s and t = 0.5, passes is 1.5: one pass ends here and the next gets
        // 0.5 below.
        inner_->update(1);
        if (!isRunning())
            return;  // stopped from inside a call-back
        inner_->stop();
        ++passesEnded_;
        inner_->startWithTarget(target_);
    }
    if (passDuration <= 0) {
        inner_->update(1);
        return;
    }
    float local = passes - float(passesEnded_);
    // A later pass may begin within the tolerance of its start, which gives a share just below 0;
    // the first pass keeps a negative share, as from an ease that swings back.
    if (passesEnded_ > 0)
        local = std::max(local, 0.0f);
    inner_->update(local);
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return false;
    }
    inner_ = action;
    return true;
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    passElapsed_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->isRunning())
        inner_->stop();
    Action::stop();
}

void RepeatForever::startNextPass() {
    inner_->stop();
    inner_->startWithTarget(target_);
}

void RepeatForever::step(float elapsedSeconds) {
    if (!isRunning())
        return;
    const double passDuration = inner_->getDuration();
    // Taking 0 from the elapsed time would never end the loop below, so an instant action runs
    // once per step.
    if (passDuration <= 0) {
        inner_->update(1);
        if (isRunning())
            startNextPass();
        return;
    }
    passElapsed_ += elapsedSeconds;
    while (action_time::reached(passElapsed_, passDuration)) {
        inner_->update(1);
        if (!isRunning())
            return;  // stopped from inside a call-back
        // The remainder carries over: with passes of 1 s and 2.5 s gone, two passes end and update
        // gets 0.5.
        passElapsed_ -= passDuration;
        startNextPass();
    }
    update(float(std::max(passElapsed_, 0.0) / passDuration));
}

void RepeatForever::update(float t) {
    inner_->update(t);
}

}  // namespace engine
