#pragma once

#include "engine/base/geometry.h"
#include "engine/input/touch_delegate.h"

// Where a touch lands in scene points, as every scene's touch handlers keep it in Touch_Point: any one touch
// of the set (the scenes follow a single finger), converted from the view, with the tall-screen offset
// added to its view y when that offset is on.
engine::Vec2 sceneTouchPoint(const engine::TouchList& touches);
