#pragma once

#include <cstddef>
#include <vector>

#include "engine/action/interval_action.h"
#include "engine/base/ref.h"

namespace engine {

// Runs actions one after another; lasts the sum of their durations. Each step starts (and captures its start
// values) when the one before it ends; the first starts with the sequence. An instant step acts once, at
// its moment, also when several share a moment or sit at the very end. A frame that passes several
// boundaries ends every step it passes, in order. Null actions in the list are logged and left out.
class Sequence : public IntervalAction {
  public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    std::size_t getActionCount() const { return steps_.size(); }

  private:
    struct Step {
        RefPtr<FiniteTimeAction> action;
        float start = 0;
        float end = 0;
    };

    void startStep(std::size_t index);
    void updateStep(const Step& step, float time);

    std::vector<Step> steps_;
    std::size_t current_ = 0;  // the step now running; earlier ones have ended
};

}  // namespace engine
