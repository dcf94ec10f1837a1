/*
 * Forwards scene changes, pausing and ending to the shared director and keeps no state here. Only
 * the numbered transition has a step of its own: the new scene is first wrapped in a transition
 * scene, which is what the director then runs.
 */
#include "toolkit/QelNavigation.h"

#include "engine/app/director.h"
#include "engine/base/log.h"

void QelNavigation::presentView(engine::Scene* scene, int transition, float duration) {
    engine::TransitionScene* through = QelTransitionTo(transition, duration, scene);
    // Tested before the director is called, so the running scene stays.
    if (!through) {
        engine::log("QelNavigation: no transition %d; the scene is not shown", transition);
        return;
    }
    engine::Director::shared().replaceScene(through);
}

void QelNavigation::presentView(engine::Scene* scene) {
    engine::Director::shared().replaceScene(scene);
}

void QelNavigation::pushView(engine::Scene* scene) {
    engine::Director::shared().pushScene(scene);
}

void QelNavigation::popView() {
    engine::Director::shared().popScene();
}

void QelNavigation::popToRootView() {
    engine::Director::shared().popToRootScene();
}

void QelNavigation::end() {
    engine::Director::shared().end();
}

void QelNavigation::pause() {
    engine::Director::shared().pause();
}

void QelNavigation::resume() {
    engine::Director::shared().resume();
}
