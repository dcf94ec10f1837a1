#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine::interpolate {

// std::lerp gives exactly `to` at t = 1, so actions end on their target without rounding; t outside [0, 1]
// (eases that overshoot) extrapolates.
inline float between(float from, float to, float t) {
    return std::lerp(from, to, t);
}

inline Vec2 between(Vec2 from, Vec2 to, float t) {
    return {between(from.x, to.x, t), between(from.y, to.y, t)};
}

// Rounded, and held within 0 to 255 when an ease overshoots.
inline std::uint8_t between(std::uint8_t from, std::uint8_t to, float t) {
    const float value = std::round(between(float(from), float(to), t));
    return std::uint8_t(std::clamp(value, 0.0f, 255.0f));
}

inline Color3B between(Color3B from, Color3B to, float t) {
    return {between(from.r, to.r, t), between(from.g, to.g, t), between(from.b, to.b, t)};
}

}  // namespace engine::interpolate
