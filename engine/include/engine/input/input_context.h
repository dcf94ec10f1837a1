#pragma once

#include "engine/base/geometry.h"

namespace engine {

class Scene;

// What the touches and the touch and key dispatchers ask of whoever runs the view and the scenes and owns
// the dispatchers: the director.
class InputContext {
  public:
    // A location in view pixels (from the top-left corner) as a scene point, by the view's present fit.
    virtual Vec2 convertToGL(Vec2 viewLocation) const = 0;
    // No touch or key is handed over while a transition runs.
    virtual bool isInTransition() const = 0;
    // Once a handler has asked for another scene, no key or touch goes further.
    virtual bool isSceneChangePending() const = 0;
    // Keys go only to the layers of this scene.
    virtual Scene* getRunningScene() const = 0;

  protected:
    ~InputContext() = default;
};

}  // namespace engine
