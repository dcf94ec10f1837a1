#pragma once

#include "engine/app/view_event.h"
#include "engine/base/geometry.h"
#include "headless_director.h"

namespace testing_support {

// Plays a finger on the headless director's view: each call injects one event, as the desktop or the
// device would send it, at a point given in scene points, and steps one frame so that it is dispatched.
class TouchDriver {
  public:
    explicit TouchDriver(HeadlessDirector& headless) : headless_(headless) {}

    void press(engine::Vec2 scenePoint, int id = 0);
    void move(engine::Vec2 scenePoint, int id = 0);
    void release(engine::Vec2 scenePoint, int id = 0);
    void cancel(engine::Vec2 scenePoint, int id = 0);
    void tap(engine::Vec2 scenePoint, int id = 0) {
        press(scenePoint, id);
        release(scenePoint, id);
    }
    void backKey() { send(engine::ViewEvent::Type::KeyBack); }
    void send(engine::ViewEvent::Type type);
    // Injects a touch without stepping: several of them then reach the same frame.
    void inject(engine::ViewEvent::Type type, engine::Vec2 scenePoint, int id = 0);

  private:
    void touch(engine::ViewEvent::Type type, engine::Vec2 scenePoint, int id);

    HeadlessDirector& headless_;
};

}  // namespace testing_support
