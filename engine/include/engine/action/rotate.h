#pragma once

#include "engine/action/interval_action.h"

namespace engine {

// Turns the node to an absolute rotation in degrees, the shortest way round; it ends on exactly that
// rotation (a rotate-to 0 from 350 turns +10 and ends at 0, not 360).
class RotateTo : public IntervalAction {
  public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float destination_ = 0;
    float start_ = 0;
    float turn_ = 0;  // in (-180, 180]
};

// Turns the node by an angle in degrees from its rotation at the start (positive turns clockwise).
class RotateBy : public IntervalAction {
  public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float angle_ = 0;
    float start_ = 0;
    float end_ = 0;
};

}  // namespace engine
