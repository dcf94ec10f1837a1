#pragma once

#include "engine/base/listener_list.h"

namespace engine {

class Scene;

enum class SceneOp { Run, Replace, Push, Pop };

// A change of scene asked of the director, as its listeners hear it at the moment it is asked for (the
// change itself takes effect in the next frame). `scene` is the scene handed over, a transition for a fade;
// for a pop, the scene that comes back, null when the last one went.
struct SceneEvent {
    SceneOp op = SceneOp::Run;
    Scene* scene = nullptr;

    bool operator==(const SceneEvent&) const = default;
};

using SceneListener = ListenerList<SceneEvent>::Listener;

}  // namespace engine
