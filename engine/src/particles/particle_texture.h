#pragma once

#include <string>

#include "engine/particles/particle_config.h"
#include "engine/render/texture.h"

namespace engine::particles {

// The picture a particle system draws with: the image file it names (through the texture cache), else the
// picture embedded in its plist, else a soft round dot. A named or embedded picture that cannot be used is
// logged with the name of the particle file.
Texture2D* particleTexture(const ParticleConfig& config, const std::string& particleFile);

// The soft white dot, made once and kept in the texture cache.
Texture2D* roundParticleTexture();

}  // namespace engine::particles
