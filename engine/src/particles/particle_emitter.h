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
    void update(float seconds, Vec2 origin);
    // No more emission; live particles play out.
    void stop();
    // Emission starts over and every live particle goes.
    void reset();

    bool isActive() const { return active_; }
    // Stopped, with no particle left.
    bool isFinished() const { return !active_ && particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Meaningful while there are particles; a pass over them, far cheaper than drawing them.
    Reach reach() const;
    std::size_t capacity() const { return capacity_; }
    void setCapacity(std::size_t capacity);
    float emissionRate() const { return emissionRate_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    ParticleConfig& config() { return config_; }
    const ParticleConfig& config() const { return config_; }

  private:
    void emit(Vec2 origin);
    float vary(float value, float variance) { return value + variance * random_.uniformSigned(); }
    Color4F vary(Color4F value, Color4F variance);

    ParticleConfig config_;
    Random random_;
    std::vector<Particle> particles_;
    std::size_t capacity_;
    float emissionRate_;
    float emitDebt_ = 0;  // seconds of emission owed
    float elapsed_ = 0;
    bool active_ = true;
};

}  // namespace engine::particles
