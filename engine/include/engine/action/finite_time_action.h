#pragma once

#include "engine/action/action.h"

namespace engine {

// An action with a known duration in seconds: the kind that sequences, spawns and repeats are made of.
class FiniteTimeAction : public Action {
  public:
    FiniteTimeAction* clone() const override = 0;

    float getDuration() const { return duration_; }

  protected:
    float duration_ = 0;
};

}  // namespace engine
