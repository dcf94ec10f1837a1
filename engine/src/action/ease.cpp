/*
 * Plays an inner action along a bent time curve. Both share one duration and target, and each
 * update hands the inner action ease(t) in place of t.
 */
#include "engine/action/ease.h"

#include "engine/base/log.h"

namespace engine {

bool Ease::initEase(IntervalAction* action) {
    if (!action) {
        log("Ease: no action to ease");
        return false;
    }
    inner_ = action;
    setDuration(action->getDuration());
    return true;
}

void Ease::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Ease::stop() {
    // The inner action may have been stopped already, so it is asked first.
    if (inner_->isRunning())
        inner_->stop();
    IntervalAction::stop();
}

void Ease::update(float t) {
    inner_->update(ease(t));
}

float Ease::checkedPeriod(float period) {
    // NaN fails this test too and gets the fallback, like 0 and negative periods.
    if (period > 0)
        return period;
    log("Elastic ease: period %g is not valid; using 0.3", double(period));
    return 0.3f;
}

float Ease::checkedRate(float rate) {
    if (rate > 0)
        return rate;
    log("Rate ease: rate %g is not valid; using 1", double(rate));
    return 1;
}

}  // namespace engine
