#pragma once

#include <memory>
#include <string>

#include "audio/audio_backend.h"

namespace engine::audio {

// Opens the sound device through SDL_mixer with `channels` effect channels. Null when there is no device;
// the reason goes to `error`.
std::unique_ptr<AudioBackend> openMixerBackend(int channels, std::string& error);

}  // namespace engine::audio
