#pragma once

#include "engine/action/interval_action.h"
#include "engine/base/geometry.h"

namespace engine {

// Moves the node's position from where it was at the start to an end point, in a straight line.
class MoveAction : public IntervalAction {
  public:
    void update(float t) override;

  protected:
    Vec2 start_;
    Vec2 end_;
};

// Moves to a point.
class MoveTo : public MoveAction {
  public:
    static MoveTo* create(float duration, Vec2 destination);
    bool init(float duration, Vec2 destination);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;

  private:
    Vec2 destination_;
};

// Moves by an offset from the start.
class MoveBy : public MoveAction {
  public:
    static MoveBy* create(float duration, Vec2 offset);
    bool init(float duration, Vec2 offset);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;

  private:
    Vec2 offset_;
};

}  // namespace engine
