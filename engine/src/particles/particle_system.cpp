#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/random.h"
#include "particles/particle_emitter.h"
#include "particles/particle_plist.h"
#include "particles/particle_texture.h"

namespace engine {
namespace {

std::uint8_t channel(float fraction, std::uint8_t tint) {
    return static_cast<std::uint8_t>(std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(tint) + 0.5f);
}

Vec2 linear(const AffineTransform& t, Vec2 v) {
    return {t.a * v.x + t.c * v.y, t.b * v.x + t.d * v.y};
}

// The box of target pixels that holds the four corners of `low`..`high` under `t`.
struct Box {
    Vec2 low, high;
};

Box boxUnder(const AffineTransform& t, Vec2 low, Vec2 high, bool withTranslation) {
    const float tx = withTranslation ? t.tx : 0, ty = withTranslation ? t.ty : 0;
    // Each output coordinate is smallest where each term is: a positive factor takes the low end.
    const auto span = [](float factor, float lowEnd, float highEnd) {
        return factor >= 0 ? Vec2(factor * lowEnd, factor * highEnd)
                           : Vec2(factor * highEnd, factor * lowEnd);
    };
    const Vec2 xa = span(t.a, low.x, high.x), xc = span(t.c, low.y, high.y);
    const Vec2 yb = span(t.b, low.x, high.x), yd = span(t.d, low.y, high.y);
    return {{xa.x + xc.x + tx, yb.x + yd.x + ty}, {xa.y + xc.y + tx, yb.y + yd.y + ty}};
}

RenderVertex corner(Vec2 position, Color4B color, float u, float v) {
    return {position, color, {u, v}};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    const std::optional<ParticleConfig> config = particles::loadParticleConfig(plistFile);
    ParticleSystem* system = config ? createAutoreleased<ParticleSystem>(*config, plistFile) : nullptr;
    if (system)
        system->plistFile_ = plistFile;
    return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    return createAutoreleased<ParticleSystem>(config, std::string("a particle configuration"));
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init(const ParticleConfig& config, const std::string& fileName) {
    if (!Node::init())
        return false;
    // Each system draws its own stream from the engine's source, so a seeded run repeats itself.
    emitter_ = std::make_unique<particles::ParticleEmitter>(config, Random::shared().next());
    texture_ = particles::particleTexture(config, fileName);
    blend_ = config.blend;
    positionType_ = config.positionType;
    setPosition(config.sourcePosition);
    return true;
}

void ParticleSystem::stopSystem() {
    emitter_->stop();
}
void ParticleSystem::resetSystem() {
    emitter_->reset();
}
bool ParticleSystem::isActive() const {
    return emitter_->isActive();
}
bool ParticleSystem::isFinished() const {
    return emitter_->isFinished();
}
unsigned ParticleSystem::getParticleCount() const {
    return static_cast<unsigned>(emitter_->count());
}
unsigned ParticleSystem::getTotalParticles() const {
    return static_cast<unsigned>(emitter_->capacity());
}
void ParticleSystem::setTotalParticles(unsigned count) {
    emitter_->setCapacity(count);
}
float ParticleSystem::getEmissionRate() const {
    return emitter_->emissionRate();
}
void ParticleSystem::setEmissionRate(float perSecond) {
    emitter_->setEmissionRate(perSecond);
}
float ParticleSystem::getDuration() const {
    return emitter_->config().duration;
}
void ParticleSystem::setDuration(float seconds) {
    emitter_->config().duration = seconds;
}
const ParticleConfig& ParticleSystem::getConfig() const {
    return emitter_->config();
}

void ParticleSystem::setTexture(Texture2D* texture) {
    texture_ = texture ? texture : particles::roundParticleTexture();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float elapsedSeconds) {
    // Only an active system emits, from where it is now; one that showed nothing lets its particles'
    // motion wait until they may show again.
    const Vec2 origin = emitter_->isActive() ? emissionOrigin() : Vec2();
    emitter_->update(elapsedSeconds, origin, showedNothingLastTime_);
    if (autoRemoveOnFinish_ && emitter_->isFinished() && getParent())
        removeFromParentAndCleanup(true);
}

Vec2 ParticleSystem::emissionOrigin() const {
    switch (positionType_) {
        case PositionType::Free:
            return nodeToWorldTransform().apply(Vec2());
        case PositionType::Relative:
            return nodeToParentTransform().apply(Vec2());
        default:
            return Vec2();
    }
}

bool ParticleSystem::coversNothingOf(const RenderQueue& queue, const AffineTransform& originToTarget,
                                     const AffineTransform& nodeToTarget, const particles::Reach& reach) {
    // A square of side s turned any way stays within s / sqrt(2) of its centre on either axis.
    const float grow = reach.largestSize * 0.7072f;
    const Box origins = boxUnder(originToTarget, reach.lowestOrigin, reach.highestOrigin, true);
    const Box offsets = boxUnder(nodeToTarget, reach.lowestOffset - Vec2(grow, grow),
                                 reach.highestOffset + Vec2(grow, grow), false);
    const Vec2 low = origins.low + offsets.low, high = origins.high + offsets.high;
    const Size target = queue.targetSize();
    return high.x < 0 || high.y < 0 || low.x > target.width || low.y > target.height;
}

AffineTransform ParticleSystem::originToTarget(const RenderQueue& queue,
                                               const AffineTransform& nodeToTarget) const {
    switch (positionType_) {
        case PositionType::Free:
            return queue.viewTransform();
        case PositionType::Relative:
            return getParent() ? getParent()->nodeToWorldTransform().concat(queue.viewTransform())
                               : queue.viewTransform();
        default:
            return nodeToTarget;
    }
}

void ParticleSystem::draw(RenderQueue& queue, const AffineTransform& nodeToTarget) {
    // A system scaled to nothing shows nothing.
    if (!nodeToTarget.invertible() || emitter_->count() == 0)
        return;
    if (texture_->isBlank())
        return;
    const AffineTransform toTarget = originToTarget(queue, nodeToTarget);
    // Parked off the window (the game keeps unused effects far away), it builds no quads at all. A system
    // whose quads all fell outside the target the last time looks first where its particles lie now, or
    // where they can at most lie while their motion waits; one that showed goes straight to its quads.
    if (showedNothingLastTime_) {
        if (coversNothingOf(queue, toTarget, nodeToTarget, emitter_->reachWithin()))
            return;
        if (emitter_->catchUp() && coversNothingOf(queue, toTarget, nodeToTarget, emitter_->reach()))
            return;
    }
    const std::size_t quadsBefore = queue.quadCount();
    Texture2D* drawn = texture_->drawnTexture();
    const TexCoordRect tc = texture_->drawnCoords(TexCoordRect{});
    const Color4B tint = quadColor();
    for (const particles::Particle& p : emitter_->particles()) {
        const Color4B color(channel(p.color.r, tint.r), channel(p.color.g, tint.g),
                            channel(p.color.b, tint.b), channel(p.color.a, tint.a));
        // Half the game's effects never spin: they are spared the sine and cosine.
        const float angle = p.spin * std::numbers::pi_v<float> / 180;
        const float half = p.size / 2;
        const float cosine = p.spin != 0 ? std::cos(angle) * half : half;
        const float sine = p.spin != 0 ? std::sin(angle) * half : 0;
        // Half the quad's width and height as vectors in target pixels, turned clockwise by the spin.
        const Vec2 right = linear(nodeToTarget, {cosine, -sine});
        const Vec2 up = linear(nodeToTarget, {sine, cosine});
        const Vec2 centre = toTarget.apply(p.origin) + linear(nodeToTarget, p.position);
        queue.addQuad(drawn, blend_,
                      Quad{corner(centre - right + up, color, tc.left, tc.top),
                           corner(centre - right - up, color, tc.left, tc.bottom),
                           corner(centre + right + up, color, tc.right, tc.top),
                           corner(centre + right - up, color, tc.right, tc.bottom)});
    }
    showedNothingLastTime_ = queue.quadCount() == quadsBefore;
}

}  // namespace engine
