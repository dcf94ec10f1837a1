#include "engine/app/screen_assets.h"

#include <algorithm>

#include "engine/audio/audio_engine.h"
#include "engine/render/texture_cache.h"

namespace engine {

void ScreenAssets::load(const std::string& screen) {
    TextureCache& cache = TextureCache::shared();
    for (RefPtr<Texture2D>& texture : cache.loadScreen(screen))
        textures_.push_back(std::move(texture));
    for (const std::string& sound : cache.screenSounds(screen))
        AudioEngine::shared().preloadEffect(sound);
}

bool ScreenAssets::holds(const Texture2D* texture) const {
    return std::any_of(textures_.begin(), textures_.end(),
                       [texture](const RefPtr<Texture2D>& held) { return held.get() == texture; });
}

}  // namespace engine
