#pragma once

#include "engine/action/interval_action.h"
#include "engine/base/geometry.h"

namespace engine {

// Moves the node in hops: the straight move from start to end plus, at progress t, a lift of
// height * 4 * f * (1 - f) with f the fractional part of t * jumps, so each hop is a parabola that peaks at
// `height` points and the node lands on the end point. No jumps (0 or fewer) is a plain move.
class JumpAction : public IntervalAction {
  public:
    void update(float t) override;

  protected:
    bool initJump(float duration, float height, int jumps);

    float height_ = 0;
    int jumps_ = 0;
    Vec2 start_;
    Vec2 end_;
};

// Jumps to a point.
class JumpTo : public JumpAction {
  public:
    static JumpTo* create(float duration, Vec2 destination, float height, int jumps);
    bool init(float duration, Vec2 destination, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;

  private:
    Vec2 destination_;
};

// Jumps by an offset from the start.
class JumpBy : public JumpAction {
  public:
    static JumpBy* create(float duration, Vec2 offset, float height, int jumps);
    bool init(float duration, Vec2 offset, float height, int jumps);
    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;

  private:
    Vec2 offset_;
};

}  // namespace engine
