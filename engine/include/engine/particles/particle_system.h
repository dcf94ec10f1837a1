#pragma once

#include <memory>
#include <string>

#include "engine/particles/particle_config.h"
#include "engine/render/render_queue.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

namespace particles {
class ParticleEmitter;
struct Reach;
}  // namespace particles

// A node that emits and draws particles as its configuration says. It updates every frame while it is in
// the running scene and draws all its particles in one batch. Its own scale, rotation and position apply
// to its particles like to any child; what moving it does to particles already emitted depends on the
// position type. A system moved off the window keeps simulating (it shows the same when it comes back) but
// builds no quads.
//
// The node stands at the configuration's source position when made (the position stored in its file);
// particles start from the node's origin, spread by the source position variance.
class ParticleSystem : public Node {
  public:
    // From a particle-designer plist found by bare name among the resources. Null, with a log line, when
    // the file is missing or damaged; keys it leaves out take ParticleConfig's defaults.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);

    ParticleSystem();
    ~ParticleSystem() override;
    using Node::init;
    // `fileName` names the configuration's file in log lines.
    bool init(const ParticleConfig& config, const std::string& fileName);

    // Emission ends; the live particles play out.
    void stopSystem();
    // Emission starts over and the live particles go.
    void resetSystem();
    bool isActive() const;
    // Emission has ended and no particle is left.
    bool isFinished() const;
    unsigned getParticleCount() const;
    unsigned getTotalParticles() const;
    void setTotalParticles(unsigned count);
    bool isFull() const { return getParticleCount() >= getTotalParticles(); }
    float getEmissionRate() const;
    void setEmissionRate(float perSecond);
    float getDuration() const;
    void setDuration(float seconds);
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    // A finished system removes itself from its parent (with clean-up) when this is set.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    BlendMode getBlendMode() const { return blend_; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture);
    const ParticleConfig& getConfig() const;
    // The plist the configuration came from; empty for one made in code.
    const std::string& getPlistFile() const { return plistFile_; }

    void onEnter() override;
    void onExit() override;
    void update(float elapsedSeconds) override;
    void draw(RenderQueue& queue, const AffineTransform& nodeToTarget) override;

  private:
    // Where new particles start from, in the frame the position type keeps them in.
    Vec2 emissionOrigin() const;
    // Maps a particle's origin to target pixels.
    AffineTransform originToTarget(const RenderQueue& queue, const AffineTransform& nodeToTarget) const;
    // Whether every particle of `reach` lies wholly outside the queue's target.
    static bool coversNothingOf(const RenderQueue& queue, const AffineTransform& originToTarget,
                                const AffineTransform& nodeToTarget, const particles::Reach& reach);

    std::unique_ptr<particles::ParticleEmitter> emitter_;
    std::string plistFile_;
    RefPtr<Texture2D> texture_;
    BlendMode blend_ = BlendMode::Normal;
    PositionType positionType_ = PositionType::Free;
    bool autoRemoveOnFinish_ = false;
    bool showedNothingLastTime_ = false;  // every quad of the last draw fell outside its target
};

}  // namespace engine
