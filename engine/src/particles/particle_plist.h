#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/particles/particle_config.h"

namespace engine::particles {

// Reads a particle-designer plist. Keys it leaves out take ParticleConfig's defaults; null, with the
// reason in `error`, when the XML is damaged, maxParticles is missing or below 1, or a known key holds a
// value of the wrong kind (text for a number, a number that is not finite, an emitter type of neither mode).
std::optional<ParticleConfig> particleConfigFromPlist(std::string_view xml, std::string& error);

// The plist file of that bare name among the resources; null and a log line when it is missing or damaged.
std::optional<ParticleConfig> loadParticleConfig(const std::string& fileName);

}  // namespace engine::particles
