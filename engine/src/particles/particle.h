#pragma once

#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine::particles {

// One live particle. Its position is an offset, in the system's own units, from the point it was emitted
// from; where that point is kept depends on the position type (see ParticleSystem).
struct Particle {
    Vec2 position;
    Vec2 origin;
    Color4F color;
    Color4F colorPerSecond;
    float size = 0;
    float sizePerSecond = 0;
    float spin = 0;  // degrees clockwise
    float spinPerSecond = 0;
    float lifeLeft = 0;
    // While its emitter leaves motion and looks for later, the first of the emitter's pending steps this
    // particle has yet to take (it has aged through all of them).
    std::uint32_t firstPendingStep = 0;

    // Gravity mode.
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;

    // Radial mode.
    float angle = 0;  // radians
    float anglePerSecond = 0;
    float radius = 0;
    float radiusPerSecond = 0;
};

}  // namespace engine::particles
