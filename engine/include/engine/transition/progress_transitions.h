#pragma once

#include "engine/base/ref.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/screen_capture.h"
#include "engine/scene/transition.h"

namespace engine {

// How a progress transition uncovers the incoming scene: through a progress timer over the picture of one
// of the scenes.
enum class ProgressReveal {
    Base,                    // a rectangle growing from the lower-left corner
    Horizontal,              // a bar from the left edge to the right
    InOut,                   // a rectangle growing from the centre
    OutIn,                   // the outgoing scene shrinking into the centre
    RadialCounterClockwise,  // a hand sweeping counter-clockwise from twelve o'clock
    RadialClockwise,         // a hand sweeping clockwise from twelve o'clock
    Vertical,                // a bar from the bottom edge up
};

// The incoming scene shows through a progress timer over the outgoing one as the timer runs from 0 to 100,
// or (OutIn) the outgoing scene through one running from 100 to 0 over the incoming one. The scene on top
// is drawn as one picture, as it would show on the screen.
class TransitionProgress : public TransitionScene {
  public:
    static TransitionProgress* create(float seconds, Scene* incoming,
                                      ProgressReveal reveal = ProgressReveal::Base);
    bool initWithReveal(float seconds, Scene* incoming, ProgressReveal reveal);
    ProgressReveal getReveal() const { return reveal_; }

  protected:
    void progress(float t) override { progress_ = t; }
    void drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) override;

  private:
    // The timer over `picture`, made anew when the picture is.
    ProgressTimer* timerOver(Texture2D* picture);

    ProgressReveal reveal_ = ProgressReveal::Base;
    float progress_ = 0;
    ScreenCapture picture_;
    RefPtr<ProgressTimer> timer_;
};

}  // namespace engine
