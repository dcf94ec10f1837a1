#pragma once

#include "engine/action/interval_action.h"
#include "engine/base/geometry.h"

namespace engine {

// Moves the node's position in a straight line, to a point or by an offset from where it was at the start.
class MoveAction : public IntervalAction {
  public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    bool initMove(float duration, Vec2 value, bool byOffset);

    Vec2 value_;  // the destination, or the offset
    bool byOffset_ = false;

  private:
    Vec2 start_;
    Vec2 end_;
};

// Moves to a point.
class MoveTo : public MoveAction {
  public:
    static MoveTo* create(float duration, Vec2 destination);
    bool init(float duration, Vec2 destination) { return initMove(duration, destination, false); }
    MoveTo* clone() const override { return create(duration_, value_); }
};

// Moves by an offset from the start.
class MoveBy : public MoveAction {
  public:
    static MoveBy* create(float duration, Vec2 offset);
    bool init(float duration, Vec2 offset) { return initMove(duration, offset, true); }
    MoveBy* clone() const override { return create(duration_, value_); }
};

}  // namespace engine
