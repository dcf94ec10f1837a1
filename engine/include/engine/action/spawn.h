#pragma once

#include <vector>

#include "engine/action/interval_action.h"
#include "engine/base/ref.h"

namespace engine {

// Runs actions together, all starting with the spawn; lasts as long as the longest. A shorter one ends at
// its own duration and then holds, as if padded with a delay. Null actions in the list are logged and
// left out.
class Spawn : public IntervalAction {
  public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        bool ended = false;
    };

    void updatePart(Part& part, float time);

    std::vector<Part> parts_;
};

}  // namespace engine
