#pragma once

#include "engine/action/finite_time_action.h"

namespace engine {

// An action of duration 0 that acts once: at its first step, or at its moment inside a sequence, spawn or
// repeat. Updating it again does nothing until it is started anew.
class InstantAction : public FiniteTimeAction {
  public:
    InstantAction* clone() const override = 0;
    void startWithTarget(Node* target) override;
    bool isDone() const override { return acted_; }
    void step(float elapsedSeconds) override;
    void update(float t) override;

  protected:
    virtual void act() = 0;

  private:
    bool acted_ = false;
};

}  // namespace engine
