#pragma once

#include <string>

namespace engine::audio {

// The path of a sound file given by bare name, or empty when no asset folder has it.
std::string findSoundFile(const std::string& name);

}  // namespace engine::audio
