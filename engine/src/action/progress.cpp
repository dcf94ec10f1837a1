/*
 * Sweeps a progress timer's percentage to an end value, from one given in advance or from the one
 * the timer shows when the action starts.
 */
#include "engine/action/progress.h"

#include "engine/base/log.h"
#include "engine/scene/progress_timer.h"
#include "interpolate.h"

namespace engine {

bool ProgressAction::initProgress(float duration, float from, float to, bool fromCurrent) {
    setDuration(duration);
    from_ = from;
    to_ = to;
    fromCurrent_ = fromCurrent;
    return true;
}

void ProgressAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // The cast gives null for another kind of node; update then does nothing, while the action
    // still runs out its time.
    timer_ = dynamic_cast<ProgressTimer*>(target);
    if (!timer_) {
        log("A progress action runs on a node that is not a progress timer; it changes nothing");
        return;
    }
    start_ = fromCurrent_ ? timer_->getPercentage() : from_;
}

void ProgressAction::update(float t) {
    // The qualified name calls ProgressTimer's own setPercentage, even where a subclass overrides
    // it.
    if (timer_)
        timer_->ProgressTimer::setPercentage(interpolate::between(start_, to_, t));
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return createAutoreleased<ProgressTo>(duration, percentage);
}

ProgressTo* ProgressTo::clone() const {
    return create(duration_, to_);
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    return createAutoreleased<ProgressFromTo>(duration, from, to);
}

ProgressFromTo* ProgressFromTo::clone() const {
    return create(duration_, from_, to_);
}

}  // namespace engine
