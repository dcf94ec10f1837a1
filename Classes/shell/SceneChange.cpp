/*
 * Swaps the running scene for the next one, either directly or wrapped in a fade transition.
 */
#include "shell/SceneChange.h"

#include "engine/app/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"

namespace SceneChange {

void replaceWith(engine::Scene* next, float fadeSeconds) {
    engine::Director& director = engine::Director::shared();
    // A length of zero, the default, or below skips the transition.
    if (fadeSeconds > 0) {
        director.replaceScene(engine::TransitionFade::create(fadeSeconds, next));
    } else {
        director.replaceScene(next);
    }
}

}  // namespace SceneChange
