#pragma once

#include "engine/app/director.h"
#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/input/touch_delegate.h"
#include "shell/AppGlobals.h"

// Where a touch of the set is, in scene points: the screens follow one finger, whichever of the set. On a
// tall screen the view's y would first take the tall-screen offset.
inline engine::Vec2 touchPointOf(const engine::TouchList& touches) {
    engine::Vec2 inView = touches.front()->getLocationInView();
    if (checkwinsize == 1)
        inView.y += float(I5_Height);
    return engine::Director::shared().convertToGL(inView);
}
