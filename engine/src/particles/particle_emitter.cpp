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

// How a particle of each mode moves in a step of `seconds`.
struct GravityMotion {
    Vec2 gravity;
    void operator()(Particle& p, float seconds) const {
        const Vec2 radial = unit(p.position);
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 acceleration =
            radial * p.radialAcceleration + tangential * p.tangentialAcceleration + gravity;
        p.velocity += acceleration * seconds;
        p.position += p.velocity * seconds;
    }
};

struct RadialMotion {
    void operator()(Particle& p, float seconds) const {
        p.angle += p.anglePerSecond * seconds;
        p.radius += p.radiusPerSecond * seconds;
        // The designer's convention: angle 0 starts on the left of the centre.
        p.position = Vec2(-std::cos(p.angle), -std::sin(p.angle)) * p.radius;
    }
};

// Colour, size and spin over a step; they and the motion touch different members, so either may go first.
void changeLooks(Particle& p, float seconds) {
    // Start and end colours lie within [0, 1]; drawing clamps the last step's overshoot.
    p.color = {p.color.r + p.colorPerSecond.r * seconds, p.color.g + p.colorPerSecond.g * seconds,
               p.color.b + p.colorPerSecond.b * seconds, p.color.a + p.colorPerSecond.a * seconds};
    p.size = std::max(0.0f, p.size + p.sizePerSecond * seconds);
    p.spin += p.spinPerSecond * seconds;
}

// Calls `step` with the motion of the configuration's mode.
template <class Step>
void withMotion(const ParticleConfig& config, Step step) {
    if (config.mode == EmitterMode::Gravity)
        step(GravityMotion{config.gravity});
    else
        step(RadialMotion{});
}

// Ages every particle by `seconds`, moves it and changes its looks, and keeps those with life left in their
// order: one pass over the particles, every frame of every shown system.
template <class Motion>
void advanceAll(std::vector<Particle>& particles, float seconds, const Motion& motion) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        Particle& p = particles[i];
        p.lifeLeft -= seconds;
        motion(p, seconds);
        changeLooks(p, seconds);
        if (p.lifeLeft <= 0)
            continue;
        if (kept != i)
            particles[kept] = p;
        ++kept;
    }
    particles.resize(kept);
}

// The reach of no particle: every box empty, each low end above its high end.
Reach nowhere() {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    return {{kFar, kFar}, {-kFar, -kFar}, {kFar, kFar}, {-kFar, -kFar}, 0};
}

// Widens `reach` to hold the particle as it is.
void takeIn(Reach& reach, const Particle& p) {
    reach.lowestOffset = {std::min(reach.lowestOffset.x, p.position.x),
                          std::min(reach.lowestOffset.y, p.position.y)};
    reach.highestOffset = {std::max(reach.highestOffset.x, p.position.x),
                           std::max(reach.highestOffset.y, p.position.y)};
    reach.lowestOrigin = {std::min(reach.lowestOrigin.x, p.origin.x),
                          std::min(reach.lowestOrigin.y, p.origin.y)};
    reach.highestOrigin = {std::max(reach.highestOrigin.x, p.origin.x),
                           std::max(reach.highestOrigin.y, p.origin.y)};
    reach.largestSize = std::max(reach.largestSize, p.size);
}

float largestOf(Vec2 low, Vec2 high) {
    return std::max({std::fabs(low.x), std::fabs(low.y), std::fabs(high.x), std::fabs(high.y)});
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
    catchUp();
    capacity_ = std::min<std::size_t>(capacity, ParticleConfig::kMostParticles);
    if (particles_.size() > capacity_)
        particles_.resize(capacity_);
    particles_.reserve(capacity_);
    live_ = particles_.size();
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
    live_ = 0;
    pendingSteps_.clear();
    lives_.clear();
}

void ParticleEmitter::update(float seconds, Vec2 origin, bool mayDefer) {
    if (!(seconds > 0) || !std::isfinite(seconds))
        return;
    if (!mayDefer || pendingSteps_.size() >= kMostPendingSteps)
        catchUp();
    if (mayDefer && pendingSteps_.empty())
        startDeferring();
    // The dead wait in place while the emitter defers; they go before the room runs out, so that emission
    // never allocates.
    if (mayDefer && particles_.size() + (capacity_ - std::min(live_, capacity_)) > particles_.capacity())
        dropTheDead();
    const std::size_t firstNew = particles_.size();
    if (active_ && emissionRate_ > 0) {
        const float interval = 1 / emissionRate_;
        emitDebt_ += seconds;
        while (live_ < capacity_ && emitDebt_ >= interval) {
            emit(origin, mayDefer);
            emitDebt_ -= interval;
        }
        if (live_ >= capacity_)
            emitDebt_ = std::min(emitDebt_, interval);
        elapsed_ += seconds;
        if (config_.duration >= 0 && elapsed_ > config_.duration)
            stop();
    }
    if (mayDefer) {
        pendingSteps_.push_back(seconds);
        bound_.seconds += seconds;
        ageOnly(seconds, firstNew);
    } else {
        withMotion(config_, [&](const auto& motion) { advanceAll(particles_, seconds, motion); });
        live_ = particles_.size();
    }
}

// The deferred step: the particles age, in a row of their lives kept apart, and those whose life runs out
// stay in place, dead, until the room is needed or the steps are taken. Those from `firstNew` on came in this
// step, alive whatever their life.
void ParticleEmitter::ageOnly(float seconds, std::size_t firstNew) {
    // Without branches, which the dead and the living, mixed, would keep mispredicting, so that the
    // compiler may age several at once.
    float* const lives = lives_.data();
    const std::size_t count = lives_.size();
    std::uint32_t died = 0;
    for (std::size_t i = 0; i < firstNew; ++i) {
        const float life = lives[i];
        const bool alive = !(life <= 0);
        const float aged = life - seconds;
        lives[i] = alive ? aged : life;
        died += static_cast<std::uint32_t>(alive & (aged <= 0));
    }
    for (std::size_t i = firstNew; i < count; ++i) {
        lives[i] -= seconds;
        died += static_cast<std::uint32_t>(lives[i] <= 0);
    }
    live_ -= died;
}

// Takes out the particles whose life ran out while the emitter deferred, keeping the others' order, and hands
// the others their lives back.
void ParticleEmitter::dropTheDead() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        if (lives_[i] <= 0)
            continue;
        if (kept != i)
            particles_[kept] = particles_[i];
        particles_[kept].lifeLeft = lives_[i];
        lives_[kept] = lives_[i];
        ++kept;
    }
    particles_.resize(kept);
    lives_.resize(kept);
}

bool ParticleEmitter::catchUp() {
    if (pendingSteps_.empty())
        return false;
    dropTheDead();
    // Step by step across the particles, whose steps are independent of each other's, so that one's long
    // chain of dependent arithmetic does not hold up the next. A particle emitted later starts at a later
    // step and lies further on: those that take a step are the ones before `end`.
    withMotion(config_, [&](const auto& motion) {
        std::size_t end = 0;
        for (std::size_t step = 0; step < pendingSteps_.size(); ++step) {
            while (end < particles_.size() && particles_[end].firstPendingStep <= step)
                ++end;
            const float seconds = pendingSteps_[step];
            for (std::size_t i = 0; i < end; ++i) {
                motion(particles_[i], seconds);
                changeLooks(particles_[i], seconds);
            }
        }
    });
    for (Particle& p : particles_)
        p.firstPendingStep = 0;
    pendingSteps_.clear();
    lives_.clear();
    return true;
}

void ParticleEmitter::startDeferring() {
    pendingSteps_.reserve(kMostPendingSteps);
    // Room for the dead to wait in between compactions.
    particles_.reserve(2 * capacity_);
    lives_.reserve(particles_.capacity());
    lives_.clear();
    bound_ = Bound{};
    bound_.start = nowhere();
    for (const Particle& p : particles_) {
        lives_.push_back(p.lifeLeft);
        widenBound(p);
    }
}

// Takes in what a particle, as it is now, can do over the pending steps.
void ParticleEmitter::widenBound(const Particle& p) {
    takeIn(bound_.start, p);
    if (config_.mode == EmitterMode::Gravity) {
        bound_.fastest =
            std::max(bound_.fastest, std::sqrt(p.velocity.x * p.velocity.x + p.velocity.y * p.velocity.y));
        bound_.hardestPush = std::max(bound_.hardestPush,
                                      std::fabs(p.radialAcceleration) + std::fabs(p.tangentialAcceleration));
    } else {
        bound_.fastest = std::max(bound_.fastest, std::fabs(p.radius));
        bound_.fastestWidening = std::max(bound_.fastestWidening, std::fabs(p.radiusPerSecond));
    }
    bound_.fastestGrowth = std::max(bound_.fastestGrowth, p.sizePerSecond);
}

Reach ParticleEmitter::reachWithin() const {
    if (pendingSteps_.empty())
        return reachOfParticles();
    // How far any particle can have gone: from its speed, pushed at most by its accelerations and gravity
    // over the whole time, or around the centre at the largest radius it can have reached. A margin covers
    // the rounding of the steps, which the real arithmetic of the bound leaves out.
    const double t = bound_.seconds;
    Reach reach = bound_.start;
    double away = 0;
    if (config_.mode == EmitterMode::Gravity) {
        const double push =
            bound_.hardestPush + std::hypot(double(config_.gravity.x), double(config_.gravity.y));
        away = (bound_.fastest + push * t) * t;
    } else {
        const double radius = bound_.fastest + bound_.fastestWidening * t;
        reach.lowestOffset = {std::min(reach.lowestOffset.x, float(-radius)),
                              std::min(reach.lowestOffset.y, float(-radius))};
        reach.highestOffset = {std::max(reach.highestOffset.x, float(radius)),
                               std::max(reach.highestOffset.y, float(radius))};
    }
    const double margin =
        away * 0.01 + (largestOf(reach.lowestOffset, reach.highestOffset) + away) * 1e-3 + 1e-3;
    const float grow = static_cast<float>(away + margin);
    reach.lowestOffset = reach.lowestOffset - Vec2(grow, grow);
    reach.highestOffset = reach.highestOffset + Vec2(grow, grow);
    const double size = bound_.start.largestSize + std::max(0.0f, bound_.fastestGrowth) * t;
    reach.largestSize = static_cast<float>(size * 1.001 + 1e-3);
    return reach;
}

Color4F ParticleEmitter::vary(Color4F value, Color4F variance) {
    const float r = vary(value.r, variance.r);
    const float g = vary(value.g, variance.g);
    const float b = vary(value.b, variance.b);
    const float a = vary(value.a, variance.a);
    return clamped({r, g, b, a});
}

void ParticleEmitter::emit(Vec2 origin, bool deferring) {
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
    p.firstPendingStep = static_cast<std::uint32_t>(pendingSteps_.size());
    particles_.push_back(p);
    ++live_;
    if (deferring) {
        lives_.push_back(p.lifeLeft);
        widenBound(p);
    }
}

Reach ParticleEmitter::reachOfParticles() const {
    Reach reach = nowhere();
    for (const Particle& particle : particles_)
        takeIn(reach, particle);
    return reach;
}

}  // namespace engine::particles
