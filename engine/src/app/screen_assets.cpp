#include "engine/app/screen_assets.h"

#include <algorithm>
#include <unordered_set>

#include "engine/audio/audio_engine.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

// Every screen assets alive, main thread only.
std::vector<const ScreenAssets*>& live() {
    static std::vector<const ScreenAssets*> assets;
    return assets;
}

bool& letGoSinceLastFree() {
    static bool letGo = false;
    return letGo;
}

}  // namespace

ScreenAssets::ScreenAssets() {
    live().push_back(this);
}

ScreenAssets::~ScreenAssets() {
    std::erase(live(), this);
    release();
}

void ScreenAssets::load(const std::string& screen) {
    TextureCache& cache = TextureCache::shared();
    for (RefPtr<Texture2D>& texture : cache.loadScreen(screen))
        textures_.push_back(std::move(texture));
    for (const std::string& sound : cache.screenSounds(screen)) {
        AudioEngine::shared().preloadEffect(sound);
        sounds_.push_back(sound);
    }
}

void ScreenAssets::release() {
    if (textures_.empty() && sounds_.empty())
        return;
    textures_.clear();
    sounds_.clear();
    letGoSinceLastFree() = true;
}

bool ScreenAssets::holds(const Texture2D* texture) const {
    return std::any_of(textures_.begin(), textures_.end(),
                       [texture](const RefPtr<Texture2D>& held) { return held.get() == texture; });
}

bool ScreenAssets::someLetGo() {
    return letGoSinceLastFree();
}

void ScreenAssets::freeWhatNoneHolds() {
    letGoSinceLastFree() = false;
    TextureCache::shared().removeUnusedTextures();
    if (!AudioEngine::isOpen())
        return;
    std::unordered_set<std::string> held;
    for (const ScreenAssets* assets : live())
        held.insert(assets->sounds_.begin(), assets->sounds_.end());
    AudioEngine::shared().unloadIdleEffectsExcept(held);
}

}  // namespace engine
