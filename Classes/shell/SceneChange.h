#pragma once

#include "engine/scene/scene.h"

// How the scenes hand over to one another: the next scene replaces the running one at once, or through a
// fade through black of the given length.
namespace SceneChange {

void replaceWith(engine::Scene* next, float fadeSeconds = 0);

// A new scene holding a new layer of the screen's class, made by its create(); the scene stays empty when
// the layer cannot be made.
template <class Screen>
engine::Scene* sceneHolding() {
    engine::Scene* scene = engine::Scene::create();
    if (Screen* layer = Screen::create())
        scene->addChild(layer);
    return scene;
}

}  // namespace SceneChange
