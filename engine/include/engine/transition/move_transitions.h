#pragma once

#include "engine/scene/transition.h"

namespace engine {

// The side of the window a scene comes in from.
enum class Side { Bottom, Left, Right, Top };

// The incoming scene moves in from a side of the window over the outgoing one, which stays.
class TransitionMoveIn : public TransitionScene {
  public:
    static TransitionMoveIn* create(float seconds, Scene* incoming, Side from);
    bool initFrom(float seconds, Scene* incoming, Side from);

  protected:
    void progress(float t) override;
    void drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) override;

  private:
    Vec2 offset_;  // where the incoming scene starts
};

// The incoming scene slides in from a side of the window and pushes the outgoing one out of the other.
class TransitionSlideIn : public TransitionScene {
  public:
    static TransitionSlideIn* create(float seconds, Scene* incoming, Side from);
    bool initFrom(float seconds, Scene* incoming, Side from);

  protected:
    void progress(float t) override;
    void drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) override;

  private:
    Vec2 offset_;
};

// The outgoing scene shrinks to half its size and jumps out to the left; the incoming one jumps in from the
// right at half its size and grows back.
class TransitionJumpZoom : public TransitionScene {
  public:
    static TransitionJumpZoom* create(float seconds, Scene* incoming);

  protected:
    void progress(float t) override;
    void drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) override;
};

// The outgoing scene spins twice round as it shrinks to nothing, then the incoming one spins in as it grows.
class TransitionRotoZoom : public TransitionScene {
  public:
    static TransitionRotoZoom* create(float seconds, Scene* incoming);

  protected:
    void progress(float t) override;
};

// The outgoing scene shrinks away towards a point right of the centre while the incoming one grows from a
// point left of it, over it.
class TransitionShrinkGrow : public TransitionScene {
  public:
    static TransitionShrinkGrow* create(float seconds, Scene* incoming);

  protected:
    void progress(float t) override;
    void drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) override;
};

}  // namespace engine
