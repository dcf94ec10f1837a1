/*
 * Sets a scene up with the director's window size as read at init, anchored at its centre while
 * its position ignores that anchor.
 */
#include "engine/scene/scene.h"

#include "engine/app/director.h"

namespace engine {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::shared().getWinSize());
    return true;
}

}  // namespace engine
