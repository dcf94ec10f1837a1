#pragma once

namespace engine {
class Scene;
}

// How the scenes hand over to one another: the next scene replaces the running one at once, or through a
// fade through black of the given length.
namespace SceneChange {

void replaceWith(engine::Scene* next, float fadeSeconds = 0);

}  // namespace SceneChange
