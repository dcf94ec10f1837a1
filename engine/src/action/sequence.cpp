#include "engine/action/sequence.h"

#include <algorithm>

#include "action_time.h"
#include "engine/base/log.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    // Float sums, so that the last step ends exactly at the sequence's own duration.
    float end = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            log("Sequence: a null action in the list is left out");
            continue;
        }
        const float start = end;
        end += action->getDuration();
        steps_.push_back({action, start, end});
    }
    setDuration(end);
    return true;
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const Step& step : steps_)
        copies.push_back(step.action->clone());
    return create(copies);
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    if (!steps_.empty())
        startStep(0);
}

void Sequence::stop() {
    if (current_ < steps_.size() && steps_[current_].action->isRunning())
        steps_[current_].action->stop();
    IntervalAction::stop();
}

void Sequence::startStep(std::size_t index) {
    steps_[index].action->startWithTarget(target_);
}

void Sequence::update(float t) {
    if (steps_.empty())
        return;
    const float time = t * duration_;
    // The last step stays current to the end, so that an ease overshooting the end carries through it.
    while (current_ + 1 < steps_.size() && action_time::reached(time, steps_[current_].end)) {
        FiniteTimeAction& ended = *steps_[current_].action;
        ended.update(1);
        if (!isRunning())
            return;  // stopped from inside a call-back
        ended.stop();
        startStep(++current_);
    }
    updateStep(steps_[current_], time);
}

void Sequence::updateStep(const Step& step, float time) {
    const float length = step.end - step.start;
    if (length <= 0) {
        if (action_time::reached(time, step.start))
            step.action->update(1);
        return;
    }
    float local = (time - step.start) / length;
    // A later step begins within the tolerance of its start; it never goes back before it.
    if (&step != &steps_.front())
        local = std::max(local, 0.0f);
    step.action->update(local);
}

}  // namespace engine
