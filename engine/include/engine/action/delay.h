#pragma once

#include "engine/action/interval_action.h"

namespace engine {

// Waits for its duration and changes nothing; the pause between the steps of a sequence.
class Delay : public IntervalAction {
  public:
    static Delay* create(float duration);
    bool init(float duration);
    Delay* clone() const override;
    void update(float) override {}
};

}  // namespace engine
