#pragma once

#include "engine/base/geometry.h"
#include "engine/input/touch_delegate.h"

// Where a touch lands in scene points, as the scenes' touch handlers keep it in Touch_Point: a place in the
// view converted to the scene, with the tall-screen offset added to its view y when that offset is on.
engine::Vec2 sceneTouchPoint(engine::Vec2 inView);
// Any one touch of the set: the scenes follow a single finger.
engine::Vec2 sceneTouchPoint(const engine::TouchList& touches);
