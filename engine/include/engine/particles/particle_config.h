#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/render_queue.h"

namespace engine {

// How particles move: pushed by gravity and accelerations from their starting speed, or circling the
// emitter on a shrinking or growing radius.
enum class EmitterMode { Gravity, Radial };

// What frame the particles move in once emitted. Free: they stay where they were emitted in the world while
// the emitter moves on (a trail). Relative: they move with the emitter's parent, not with the emitter
// itself. Grouped: they move with the emitter.
enum class PositionType { Free, Relative, Grouped };

// A particle effect as the common particle-designer plist describes it. Angles are in degrees (0 points
// right, 90 up), sizes and distances in points, times in seconds, colours in fractions. Each "variance"
// widens its value at random by up to that much either way. The values below are the defaults for keys a
// file leaves out; only maxParticles must be given.
struct ParticleConfig {
    static constexpr float kDurationInfinity = -1;
    static constexpr float kSizeOfStart = -1;  // an end size that keeps the start size
    static constexpr int kMostParticles = 100000;

    EmitterMode mode = EmitterMode::Gravity;  // emitterType: 0 gravity, 1 radial
    int maxParticles = 0;                     // required; at most kMostParticles
    float duration = kDurationInfinity;       // emission stops after this; -1 never
    float life = 1, lifeVariance = 0;         // particleLifespan
    float angle = 90, angleVariance = 0;
    float startSize = 16, startSizeVariance = 0;        // startParticleSize
    float endSize = kSizeOfStart, endSizeVariance = 0;  // finishParticleSize
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 1}, endColorVariance{0, 0, 0, 0};  // finishColor
    float startSpin = 0, startSpinVariance = 0;                  // rotationStart, degrees clockwise
    float endSpin = 0, endSpinVariance = 0;                      // rotationEnd
    Vec2 sourcePosition;                                         // where the emitter stands
    Vec2 sourcePositionVariance;                                 // spread of the emission point

    // Gravity mode.
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    bool rotationIsDirection = false;  // rotationIsDir: particles turn to face where they go

    // Radial mode: from maxRadius to minRadius over a particle's life.
    float startRadius = 0, startRadiusVariance = 0;      // maxRadius
    float endRadius = 0, endRadiusVariance = 0;          // minRadius
    float spinPerSecond = 0, spinPerSecondVariance = 0;  // rotatePerSecond, degrees

    PositionType positionType = PositionType::Free;  // positionType: 0 free, 1 relative, 2 grouped
    BlendMode blend = BlendMode::Normal;             // additive when blendFuncDestination is GL_ONE (1)
    std::string textureFileName;                     // empty: the round default texture
    std::string textureImageData;                    // the picture embedded in the file, base64

    // maxParticles over the particles' life, so that a full system renews itself; 0 for a life of 0.
    float emissionRate() const { return life > 0 ? static_cast<float>(maxParticles) / life : 0; }
};

}  // namespace engine
