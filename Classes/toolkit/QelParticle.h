#pragma once

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"

class QelParticle {
  public:
    // A particle system from the plist file, placed at (x, y) and added to `parent` (z-order 0, no tag);
    // null, adding nothing, when the file cannot be loaded.
    static engine::ParticleSystem* particleAdd(engine::Node* parent, const std::string& plistFile, float x,
                                               float y);
    // Not implemented: reports that and changes nothing.
    static void particleChange(const std::string& plistFile);
};
