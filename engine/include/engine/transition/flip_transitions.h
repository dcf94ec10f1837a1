#pragma once

#include "engine/base/ref.h"
#include "engine/grid/grid.h"
#include "engine/scene/transition.h"

namespace engine {

// The line a flip turns the scenes about, through the window's centre.
enum class FlipAxis {
    Angular,  // slanting at 45 degrees
    X,        // upright: the scenes turn sideways
    Y,        // level: the scenes turn over top to bottom
};

// The outgoing scene turns edge-on over the first half, in depth, and the incoming one turns in from
// edge-on over the second half; between them the background shows.
class TransitionFlip : public TransitionScene {
  public:
    static TransitionFlip* create(float seconds, Scene* incoming, FlipAxis axis);
    bool initWithAxis(float seconds, Scene* incoming, FlipAxis axis, bool zoom);

  protected:
    void progress(float t) override;
    void drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) override;
    void restoreScenes() override;

  private:
    // The 1 x 1 grid a scene turns on, given to it the first time it is needed.
    Grid3D* sheetOf(Scene* scene, RefPtr<Grid3D>& sheet);

    float axis_ = 0;  // radians from the level
    bool zoom_ = false;
    bool firstHalf_ = true;
    RefPtr<Grid3D> outSheet_, inSheet_;
};

// A flip during which the scenes also shrink to half their size and grow back.
class TransitionZoomFlip : public TransitionFlip {
  public:
    static TransitionZoomFlip* create(float seconds, Scene* incoming, FlipAxis axis);
};

}  // namespace engine
