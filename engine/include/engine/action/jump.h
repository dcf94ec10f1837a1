#pragma once

#include "engine/action/interval_action.h"
#include "engine/base/geometry.h"

namespace engine {

// Moves the node in hops, to a point or by an offset: the straight move from start to end plus, at progress
// t, a lift of height * 4 * f * (1 - f) with f the fractional part of t * jumps, so each hop is a parabola
// that peaks at `height` points and the node lands on the end point. No jumps (0 or fewer) is a plain move.
class JumpAction : public IntervalAction {
  public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    bool initJump(float duration, Vec2 value, float height, int jumps, bool byOffset);

    Vec2 value_;  // the destination, or the offset
    float height_ = 0;
    int jumps_ = 0;
    bool byOffset_ = false;

  private:
    Vec2 start_;
    Vec2 end_;
};

// Jumps to a point.
class JumpTo : public JumpAction {
  public:
    static JumpTo* create(float duration, Vec2 destination, float height, int jumps);
    bool init(float duration, Vec2 destination, float height, int jumps) {
        return initJump(duration, destination, height, jumps, false);
    }
    JumpTo* clone() const override { return create(duration_, value_, height_, jumps_); }
};

// Jumps by an offset from the start.
class JumpBy : public JumpAction {
  public:
    static JumpBy* create(float duration, Vec2 offset, float height, int jumps);
    bool init(float duration, Vec2 offset, float height, int jumps) {
        return initJump(duration, offset, height, jumps, true);
    }
    JumpBy* clone() const override { return create(duration_, value_, height_, jumps_); }
};

}  // namespace engine
