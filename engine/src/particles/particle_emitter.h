#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/random.h"
#include "engine/particles/particle_config.h"
#include "particles/particle.h"

namespace engine::particles {

// Where the live particles are: the box of their offsets, the box of their origins and the largest size
// among them. Every quad they draw lies within the origins' box plus the
// offsets' box, grown by half the largest particle's diagonal.
struct Reach {
    Vec2 lowestOffset, highestOffset;
    Vec2 lowestOrigin, highestOrigin;
    float largestSize = 0;
};

// The simulation of a particle system, without a node: emission at the configured rate until the duration
// is over, and the motion, growth, colour and spin of every live particle. Same seed, same configuration
// and same steps give the same particles.
class ParticleEmitter {
  public:
    ParticleEmitter(const ParticleConfig& config, std::uint64_t seed);

    // Advances by `seconds`: emits what the rate asks for, each new particle starting from `origin`, then
    // ages and moves every particle and removes those whose life is over. A full system emits again as
    // particles die, without saving up a burst; a long step emits at most the capacity.
    // Where `mayDefer` (a system that shows nothing), the motion and the looks of the particles may be left
    // for later: emission, ageing and deaths go on step by step, which is all that decides which particles
    // there are, and the steps left are taken in order, to the bit, when the particles are asked for
    // (particles(), reach()), when a step may not be deferred, or when many are pending.
    void update(float seconds, Vec2 origin, bool mayDefer = false);
    // No more emission; live particles play out.
    void stop();
    // Emission starts over and every live particle goes.
    void reset();

    bool isActive() const { return active_; }
    // Stopped, with no particle left.
    bool isFinished() const { return !active_ && live_ == 0; }
    // Up to date.
    const std::vector<Particle>& particles() {
        catchUp();
        return particles_;
    }
    // The live particles.
    std::size_t count() const { return live_; }
    // Meaningful while there are particles; a pass over them, far cheaper than drawing them.
    Reach reach() {
        catchUp();
        return reachOfParticles();
    }
    // A reach that holds reach(), without taking the pending steps: reach() itself when none is pending,
    // else a bound on how far the particles can have gone since the deferring began.
    Reach reachWithin() const;
    // Takes the pending steps; whether there were any.
    bool catchUp();
    std::size_t capacity() const { return capacity_; }
    void setCapacity(std::size_t capacity);
    float emissionRate() const { return emissionRate_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    // A change to the configuration applies from the next step: the pending ones are taken first.
    ParticleConfig& config() {
        catchUp();
        return config_;
    }
    const ParticleConfig& config() const { return config_; }

  private:
    // What the pending steps cannot have taken the particles past: where they were, or were emitted, and how
    // fast each could move and grow.
    struct Bound {
        Reach start;              // of the particles when the deferring began, and of each new one as it was
        float fastest = 0;        // gravity: the largest speed; radial: the largest radius
        float hardestPush = 0;    // gravity: the largest radial and tangential accelerations together
        float fastestGrowth = 0;  // the largest growth in size a second
        float fastestWidening = 0;  // radial: the largest change in radius a second
        double seconds = 0;         // the pending steps together
    };
    // The most steps left pending; then they are taken, so that the bound stays tight and the room fixed.
    static constexpr std::size_t kMostPendingSteps = 120;

    Reach reachOfParticles() const;
    void startDeferring();
    void ageOnly(float seconds, std::size_t firstNew);
    void dropTheDead();
    void widenBound(const Particle& particle);
    void emit(Vec2 origin, bool deferring);
    float vary(float value, float variance) { return value + variance * random_.uniformSigned(); }
    Color4F vary(Color4F value, Color4F variance);

    ParticleConfig config_;
    Random random_;
    // Live ones, and while the emitter defers, dead ones among them.
    std::vector<Particle> particles_;
    // While the emitter defers, the life left of each particle, in its place; the particles' own are
    // brought up to date when the dead go.
    std::vector<float> lives_;
    std::size_t live_ = 0;
    std::size_t capacity_;
    float emissionRate_;
    float emitDebt_ = 0;  // seconds of emission owed
    float elapsed_ = 0;
    bool active_ = true;
    std::vector<float> pendingSteps_;  // the steps whose motion and looks the particles have yet to take
    Bound bound_;
};

}  // namespace engine::particles
