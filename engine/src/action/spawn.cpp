/*
 * Runs several actions side by side on one node for as long as the longest lasts. Each update
 * turns the share of the whole into seconds, and from these each part still going gets the share
 * of its own duration. Shorter parts are finished, stopped and marked as ended when their time
 * comes; those of full length go on until the spawn stops.
 */
#include "engine/action/spawn.h"

#include <algorithm>

#include "action_time.h"
#include "engine/base/log.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    // An empty list, or one of nulls, leaves a spawn of duration 0 with nothing to update.
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            log("Spawn: a null action in the list is left out");
            continue;
        }
        parts_.push_back({action});
        longest = std::max(longest, action->getDuration());
    }
    setDuration(longest);
    return true;
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const Part& part : parts_)
        copies.push_back(part.action->clone());
    return create(copies);
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    for (Part& part : parts_) {
        part.ended = false;
        part.action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (Part& part : parts_) {
        if (!part.ended && part.action->isRunning())
            part.action->stop();
    }
    IntervalAction::stop();
}

void Spawn::update(float t) {
    const float time = t * duration_;
    for (Part& part : parts_) {
        updatePart(part, time);
        if (!isRunning())
            return;  // stopped from inside a call-back
    }
}

void Spawn::updatePart(Part& part, float time) {
    if (part.ended)
        return;
    FiniteTimeAction& action = *part.action;
    const float duration = action.getDuration();
    // duration_ was taken unrounded from the longest part, so exact equality finds it.
    if (duration == duration_) {
        // The longest runs the whole time and takes an overshooting ease along.
        action.update(duration > 0 ? time / duration : 1);
        return;
    }
    if (!action_time::reached(time, duration)) {
        // With parts of 1 s and 4 s at t = 0.125, time is 0.5: the shorter gets 0.5 and the longer
        // 0.125.
        action.update(time / duration);
        return;
    }
    action.update(1);
    if (!isRunning())
        return;
    action.stop();
    part.ended = true;
}

}  // namespace engine
