/*
 * Plays touches and other view events into the headless director. press, move, release and cancel
 * go through touch, which injects the event and steps one frame, so the game has run a frame by
 * the time they return.
 */
#include "touch_driver.h"

namespace testing_support {

using Type = engine::ViewEvent::Type;

void TouchDriver::press(engine::Vec2 scenePoint, int id) {
    touch(Type::TouchBegan, scenePoint, id);
}

void TouchDriver::move(engine::Vec2 scenePoint, int id) {
    touch(Type::TouchMoved, scenePoint, id);
}

void TouchDriver::release(engine::Vec2 scenePoint, int id) {
    touch(Type::TouchEnded, scenePoint, id);
}

void TouchDriver::cancel(engine::Vec2 scenePoint, int id) {
    touch(Type::TouchCancelled, scenePoint, id);
}

// For events without a touch: the id and the location keep their defaults.
void TouchDriver::send(Type type) {
    engine::ViewEvent event;
    event.type = type;
    headless_.director().injectViewEvent(event);
    headless_.step();
}

// Steps no frame, so several touches can be injected before the next one. Tests give scene points,
// which are converted to the UI coordinates that events carry.
void TouchDriver::inject(Type type, engine::Vec2 scenePoint, int id) {
    engine::ViewEvent event;
    event.type = type;
    event.touchId = id;
    event.location = headless_.director().convertToUI(scenePoint);
    headless_.director().injectViewEvent(event);
}

void TouchDriver::touch(Type type, engine::Vec2 scenePoint, int id) {
    inject(type, scenePoint, id);
    headless_.step();
}

}  // namespace testing_support
