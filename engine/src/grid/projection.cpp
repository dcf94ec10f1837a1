#include "engine/grid/projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The nearest a point may come to the eye, as a share of the eye's distance.
constexpr float kNearest = 0.05f;

}  // namespace

Projection3D::Projection3D(Size window)
    : centre_(window.width / 2, window.height / 2), eye_(eyeDistance(window)) {}

float Projection3D::eyeDistance(Size window) {
    return window.height / (2 * std::tan(std::numbers::pi_v<float> / 6));
}

Vec2 Projection3D::project(Vec3 point) const {
    const float depth = std::max(eye_ - point.z, eye_ * kNearest);
    const float grow = eye_ / depth;
    return {centre_.x + (point.x - centre_.x) * grow, centre_.y + (point.y - centre_.y) * grow};
}

}  // namespace engine
