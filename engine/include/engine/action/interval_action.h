#pragma once

#include "engine/action/finite_time_action.h"

namespace engine {

// An action spread over its duration. Each step adds the frame time to the elapsed time and applies the
// progress t = elapsed / duration, clamped to 1; the step that reaches the duration applies t = 1 exactly,
// so the action ends on its target, and the action is then done. A duration of 0 finishes at the first
// step.
class IntervalAction : public FiniteTimeAction {
  public:
    IntervalAction* clone() const override = 0;
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float elapsedSeconds) override;

    float getElapsed() const { return float(elapsed_); }

  protected:
    // A negative duration is logged and taken as 0.
    void setDuration(float duration);
    float progress() const;

    double elapsed_ = 0;  // a sum of frame times; double keeps long runs in step with the frames
};

}  // namespace engine
