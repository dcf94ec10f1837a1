#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Touch;
}  // namespace engine

// Where a touch lands in scene points, as the scenes' touch handlers keep it in Touch_Point: a place in the
// view converted to the scene, with the tall-screen offset added to its view y when that offset is on.
engine::Vec2 sceneTouchPoint(engine::Vec2 inView);
// Where the finger is now.
engine::Vec2 sceneTouchPoint(const engine::Touch& touch);
// Where the finger was before its last move.
engine::Vec2 previousSceneTouchPoint(const engine::Touch& touch);
