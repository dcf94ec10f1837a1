#include "particles/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine::particles {
namespace {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}
float degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

Color4F clamped(Color4F c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

Color4F perSecond(Color4F from, Color4F to, float life) {
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

Vec2 unit(Vec2 v) {
    // Not hypot: this runs for every particle every frame, and the range of positions needs no care.
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0 ? v / length : Vec2();
}

// Ages every particle by `seconds`, moves it as `move` does and changes its looks, and keeps those with life
// left in their order: one pass over the particles, every frame of every system.
template <class Move>
void advanceAll(std::vector<Particle>& particles, float seconds, Move move) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        Particle& p = particles[i];
        p.lifeLeft -= seconds;
        move(p);
        // Start and end colours lie within [0, 1]; drawing clamps the last step's overshoot.
        p.color = {p.color.r + p.colorPerSecond.r * seconds, p.color.g + p.colorPerSecond.g * seconds,
                   p.color.b + p.colorPerSecond.b * seconds, p.color.a + p.colorPerSecond.a * seconds};
        p.size = std::max(0.0f, p.size + p.sizePerSecond * seconds);
        p.spin += p.spinPerSecond * seconds;
        if (p.lifeLeft <= 0)
            continue;
        if (kept != i)
            particles[kept] = p;
        ++kept;
    }
    particles.resize(kept);
}

}  // namespace

ParticleEmitter::ParticleEmitter(const ParticleConfig& config, std::uint64_t seed)
    : config_(config),
      random_(seed),
      capacity_(static_cast<std::size_t>(std::max(config.maxParticles, 0))),
      emissionRate_(config.emissionRate()) {
    particles_.reserve(capacity_);
}

void ParticleEmitter::setCapacity(std::size_t capacity) {
    capacity_ = std::min<std::size_t>(capacity, ParticleConfig::kMostParticles);
    if (particles_.size() > capacity_)
        particles_.resize(capacity_);
    particles_.reserve(capacity_);
}

void ParticleEmitter::stop() {
    active_ = false;
    emitDebt_ = 0;
}

void ParticleEmitter::reset() {
    active_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    particles_.clear();
}

void ParticleEmitter::update(float seconds, Vec2 origin) {
    if (!(seconds > 0) || !std::isfinite(seconds))
        return;
    if (active_ && emissionRate_ > 0) {
        const float interval = 1 / emissionRate_;
        emitDebt_ += seconds;
        while (particles_.size() < capacity_ && emitDebt_ >= interval) {
            emit(origin);
            emitDebt_ -= interval;
        }
        if (particles_.size() >= capacity_)
            emitDebt_ = std::min(emitDebt_, interval);
        elapsed_ += seconds;
        if (config_.duration >= 0 && elapsed_ > config_.duration)
            stop();
    }
    if (config_.mode == EmitterMode::Gravity) {
        const Vec2 gravity = config_.gravity;
        advanceAll(particles_, seconds, [gravity, seconds](Particle& p) {
            const Vec2 radial = unit(p.position);
            const Vec2 tangential(-radial.y, radial.x);
            const Vec2 acceleration =
                radial * p.radialAcceleration + tangential * p.tangentialAcceleration + gravity;
            p.velocity += acceleration * seconds;
            p.position += p.velocity * seconds;
        });
    } else {
        advanceAll(particles_, seconds, [seconds](Particle& p) {
            p.angle += p.anglePerSecond * seconds;
            p.radius += p.radiusPerSecond * seconds;
            // The designer's convention: angle 0 starts on the left of the centre.
            p.position = Vec2(-std::cos(p.angle), -std::sin(p.angle)) * p.radius;
        });
    }
}

Color4F ParticleEmitter::vary(Color4F value, Color4F variance) {
    const float r = vary(value.r, variance.r);
    const float g = vary(value.g, variance.g);
    const float b = vary(value.b, variance.b);
    const float a = vary(value.a, variance.a);
    return clamped({r, g, b, a});
}

void ParticleEmitter::emit(Vec2 origin) {
    const ParticleConfig& c = config_;
    Particle p;
    p.lifeLeft = std::max(0.0f, vary(c.life, c.lifeVariance));
    // Changes spread over the life; a particle without one never changes.
    const float life = p.lifeLeft > 0 ? p.lifeLeft : 1;
    const float x = c.sourcePositionVariance.x * random_.uniformSigned();
    const float y = c.sourcePositionVariance.y * random_.uniformSigned();
    p.position = {x, y};
    p.origin = origin;

    p.color = vary(c.startColor, c.startColorVariance);
    p.colorPerSecond = perSecond(p.color, vary(c.endColor, c.endColorVariance), life);
    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVariance));
    const float endSize = c.endSize == ParticleConfig::kSizeOfStart
                              ? p.size
                              : std::max(0.0f, vary(c.endSize, c.endSizeVariance));
    p.sizePerSecond = (endSize - p.size) / life;
    p.spin = vary(c.startSpin, c.startSpinVariance);
    p.spinPerSecond = (vary(c.endSpin, c.endSpinVariance) - p.spin) / life;

    if (c.mode == EmitterMode::Gravity) {
        const float direction = radians(vary(c.angle, c.angleVariance));
        const float speed = vary(c.speed, c.speedVariance);
        p.velocity = Vec2(std::cos(direction), std::sin(direction)) * speed;
        p.radialAcceleration = vary(c.radialAcceleration, c.radialAccelerationVariance);
        p.tangentialAcceleration = vary(c.tangentialAcceleration, c.tangentialAccelerationVariance);
        if (c.rotationIsDirection)
            p.spin = -degrees(std::atan2(p.velocity.y, p.velocity.x));
    } else {
        p.radius = vary(c.startRadius, c.startRadiusVariance);
        p.radiusPerSecond = (vary(c.endRadius, c.endRadiusVariance) - p.radius) / life;
        p.angle = radians(vary(c.angle, c.angleVariance));
        p.anglePerSecond = radians(vary(c.spinPerSecond, c.spinPerSecondVariance));
    }
    particles_.push_back(p);
}

Reach ParticleEmitter::reach() const {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    Reach reach{{kFar, kFar}, {-kFar, -kFar}, {kFar, kFar}, {-kFar, -kFar}, 0};
    for (const Particle& particle : particles_) {
        reach.lowestOffset = {std::min(reach.lowestOffset.x, particle.position.x),
                              std::min(reach.lowestOffset.y, particle.position.y)};
        reach.highestOffset = {std::max(reach.highestOffset.x, particle.position.x),
                               std::max(reach.highestOffset.y, particle.position.y)};
        reach.lowestOrigin = {std::min(reach.lowestOrigin.x, particle.origin.x),
                              std::min(reach.lowestOrigin.y, particle.origin.y)};
        reach.highestOrigin = {std::max(reach.highestOrigin.x, particle.origin.x),
                               std::max(reach.highestOrigin.y, particle.origin.y)};
        reach.largestSize = std::max(reach.largestSize, particle.size);
    }
    return reach;
}

}  // namespace engine::particles
