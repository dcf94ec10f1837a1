#pragma once

namespace engine {

class Scene;

// What the touch and key dispatchers ask of whoever runs the scenes and owns the dispatchers: the director.
class InputContext {
  public:
    // No touch or key is handed over while a transition runs.
    virtual bool isInTransition() const = 0;
    // Once a handler has asked for another scene, a key goes no further.
    virtual bool isSceneChangePending() const = 0;
    // Keys go only to the layers of this scene.
    virtual Scene* getRunningScene() const = 0;

  protected:
    ~InputContext() = default;
};

}  // namespace engine
