#pragma once

#include "engine/base/ref.h"
#include "engine/grid/grid_action.h"
#include "engine/scene/transition.h"

namespace engine {

// The outgoing scene reshaped by a grid effect over the incoming one, the effect running on the
// transition's own clock: when it has run its course the outgoing scene has gone.
class TransitionThroughGrid : public TransitionScene {
  public:
    // `effect` is run on the outgoing scene, from the first frame on, over the transition's duration.
    bool initWithEffect(float seconds, Scene* incoming, GridAction* effect);

  protected:
    void progress(float t) override;
    void drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) override;
    void restoreScenes() override;

  private:
    RefPtr<GridAction> effect_;
    bool started_ = false;
};

// Which way the tiles of a tile fade go.
enum class TileSweep {
    TowardBottomLeft,  // the tiles nearest the upper-right corner go first
    Downward,          // the top row first
    TowardTopRight,    // the tiles nearest the lower-left corner go first
    Upward,            // the bottom row first
};

// The outgoing scene's tiles shrink away as a sweep crosses it, revealing the incoming scene.
class TransitionFadeTiles : public TransitionThroughGrid {
  public:
    static TransitionFadeTiles* create(float seconds, Scene* incoming, TileSweep sweep);
    bool initWithSweep(float seconds, Scene* incoming, TileSweep sweep);
};

// The outgoing scene's tiles switch off one by one in a shuffled order.
class TransitionTurnOffTiles : public TransitionThroughGrid {
  public:
    static TransitionTurnOffTiles* create(float seconds, Scene* incoming);
};

// The outgoing scene splits into three columns that slide up and down out of the window, or three rows
// that slide out sideways.
class TransitionSplit : public TransitionThroughGrid {
  public:
    enum class Into { Columns, Rows };

    static TransitionSplit* create(float seconds, Scene* incoming, Into into);
};

// The outgoing scene is turned over like a page from its lower-right corner, uncovering the incoming one.
class TransitionPageTurn : public TransitionThroughGrid {
  public:
    static TransitionPageTurn* create(float seconds, Scene* incoming);
};

}  // namespace engine
