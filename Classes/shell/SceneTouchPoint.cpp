/*
 * Turns view positions of touches into scene points, with both touch versions going through the
 * one that takes a position.
 */
#include "shell/SceneTouchPoint.h"

#include "engine/app/director.h"
#include "engine/input/touch.h"
#include "shell/AppGlobals.h"

engine::Vec2 sceneTouchPoint(engine::Vec2 inView) {
    // The offset is added before the conversion, while y is still a view coordinate.
    if (checkwinsize == 1)
        inView.y += float(I5_Height);
    return engine::Director::shared().convertToGL(inView);
}

engine::Vec2 sceneTouchPoint(const engine::Touch& touch) {
    return sceneTouchPoint(touch.getLocationInView());
}

engine::Vec2 previousSceneTouchPoint(const engine::Touch& touch) {
    return sceneTouchPoint(touch.getPreviousLocationInView());
}
