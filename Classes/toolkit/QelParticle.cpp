/*
 * Loads a particle system from a plist file and puts it in the scene under a parent.
 */
#include "toolkit/QelParticle.h"

#include "engine/base/log.h"

engine::ParticleSystem* QelParticle::particleAdd(engine::Node* parent, const std::string& plistFile, float x,
                                                 float y) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(plistFile);
    // Leaves before `parent` is used, so a failed load changes nothing in the scene.
    if (!particles)
        return nullptr;
    particles->setPosition(x, y);
    parent->addChild(particles);
    return particles;
}

void QelParticle::particleChange(const std::string&) {
    ENGINE_ASSERT(false, "QelParticle: particle change not implemented.");
}
