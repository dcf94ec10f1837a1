#pragma once

#include "engine/scene/node.h"

namespace engine {

// The root of what the director shows: a node the size of the window whose lower-left corner sits at the
// window's lower-left corner.
class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;

    // Whether this scene leads from one scene to another (the director sends no touches meanwhile).
    virtual bool isTransition() const { return false; }
};

}  // namespace engine
