/*
 * Keeps the clock of an action that lasts a set time: each step adds the frame's seconds to the
 * elapsed time and hands update the share of the duration done, which is exactly 1 once the
 * duration is reached.
 */
#include "engine/action/interval_action.h"

#include "action_time.h"
#include "engine/base/log.h"

namespace engine {

void IntervalAction::setDuration(float duration) {
    // Written as a negation so that NaN, which fails every comparison, also becomes 0.
    if (!(duration >= 0)) {
        log("IntervalAction: duration %g is not valid; using 0", double(duration));
        duration = 0;
    }
    duration_ = duration;
}

void IntervalAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

bool IntervalAction::isDone() const {
    return action_time::reached(elapsed_, duration_);
}

float IntervalAction::progress() const {
    if (isDone())
        return 1;
    return float(elapsed_ / duration_);
}

void IntervalAction::step(float elapsedSeconds) {
    if (!isRunning())
        return;
    elapsed_ += elapsedSeconds;
    update(progress());
}

}  // namespace engine
