#pragma once

#include "engine/scene/screen_capture.h"
#include "engine/scene/transition.h"

namespace engine {

// The outgoing scene fades away over the incoming one, drawn as one picture so that its parts do not show
// through each other.
class TransitionCrossFade : public TransitionScene {
  public:
    static TransitionCrossFade* create(float seconds, Scene* incoming);

  protected:
    void progress(float t) override { shown_ = t; }
    void drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) override;

  private:
    float shown_ = 0;  // of the incoming scene
    ScreenCapture outPicture_;
};

}  // namespace engine
