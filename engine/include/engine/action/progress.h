#pragma once

#include "engine/action/interval_action.h"

namespace engine {

class ProgressTimer;

// Runs a progress timer's percentage from a start to an end. The percentage is set through the engine
// timer's own setter, so a subclass that changes its picture by percentage keeps its picture. A target that
// is not a progress timer is logged and left alone.
class ProgressAction : public IntervalAction {
  public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    bool initProgress(float duration, float from, float to, bool fromCurrent);

    float from_ = 0, to_ = 100;
    bool fromCurrent_ = false;  // starts from the percentage the timer shows

  private:
    ProgressTimer* timer_ = nullptr;
    float start_ = 0;
};

// From the timer's percentage at the start to `percentage`.
class ProgressTo : public ProgressAction {
  public:
    static ProgressTo* create(float duration, float percentage);
    bool init(float duration, float percentage) { return initProgress(duration, 0, percentage, true); }
    ProgressTo* clone() const override;
};

// From `from` to `to`, whatever the timer showed.
class ProgressFromTo : public ProgressAction {
  public:
    static ProgressFromTo* create(float duration, float from, float to);
    bool init(float duration, float from, float to) { return initProgress(duration, from, to, false); }
    ProgressFromTo* clone() const override;
};

}  // namespace engine
