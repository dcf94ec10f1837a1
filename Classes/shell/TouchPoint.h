#pragma once

#include "engine/app/director.h"
#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/input/touch_delegate.h"
#include "shell/AppGlobals.h"

// Where a touch is in scene points, as the scenes keep it in Touch_Point. On a tall screen the view's y
// would first take the tall-screen offset.
inline engine::Vec2 touchPointOf(engine::Vec2 inView) {
    if (checkwinsize == 1)
        inView.y += float(I5_Height);
    return engine::Director::shared().convertToGL(inView);
}

inline engine::Vec2 touchPointOf(const engine::Touch& touch) {
    return touchPointOf(touch.getLocationInView());
}

// Where the finger was before its last move.
inline engine::Vec2 previousTouchPointOf(const engine::Touch& touch) {
    return touchPointOf(touch.getPreviousLocationInView());
}

// Any one touch of the set, for a handler that follows whichever finger moved.
inline engine::Vec2 touchPointOf(const engine::TouchList& touches) {
    return touchPointOf(*touches.front());
}
