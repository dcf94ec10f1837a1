#pragma once

#include "engine/scene/scene.h"
#include "toolkit/QelTransition.h"

// Changes scenes through the director, at once or through a numbered transition (QelTransition).
class QelNavigation {
  public:
    // Replaces the running scene by `scene` through transition `transition` lasting `duration` seconds. A
    // number outside 0 to 33 does nothing, with a log line: the scene is not shown.
    static void presentView(engine::Scene* scene, int transition, float duration);
    // Replaces the running scene at once.
    static void presentView(engine::Scene* scene);
    // Over the running scene, which waits beneath.
    static void pushView(engine::Scene* scene);
    static void popView();
    static void popToRootView();
    // Ends the director: the application stops drawing.
    static void end();
    static void pause();
    static void resume();
};
