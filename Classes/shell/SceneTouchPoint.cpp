#include "shell/SceneTouchPoint.h"

#include "engine/app/director.h"
#include "engine/input/touch.h"
#include "shell/AppGlobals.h"

engine::Vec2 sceneTouchPoint(const engine::TouchList& touches) {
    engine::Vec2 inView = touches.front()->getLocationInView();
    if (checkwinsize == 1)
        inView.y += float(I5_Height);
    return engine::Director::shared().convertToGL(inView);
}
