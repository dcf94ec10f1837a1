/*
 * Keeps the textures and sounds of loaded screens in use, and frees them in two steps. A
 * ScreenAssets puts itself on a shared list, and load() fills it from the texture cache and
 * preloads its sounds. release() moves the textures to a second shared list and raises a flag,
 * which someLetGo() reports. freeWhatNoneHolds() then compares what was let go of with the live
 * assets and the given frame, so a texture or sound that the next screen shares is kept if that
 * screen loads before the call.
 */
#include "engine/app/screen_assets.h"

#include <algorithm>
#include <unordered_set>

#include "engine/audio/audio_engine.h"
#include "engine/render/render_queue.h"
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

// The textures screen assets let go of since the last freeWhatNoneHolds.
std::vector<RefPtr<Texture2D>>& letGoOf() {
    static std::vector<RefPtr<Texture2D>> textures;
    return textures;
}

bool heldByLiveAssets(const Texture2D* texture) {
    return std::any_of(live().begin(), live().end(),
                       [texture](const ScreenAssets* assets) { return assets->holds(texture); });
}

// `than` is left out because release() may run while its own object is still on the live list.
bool heldByOthers(const std::string& screen, const ScreenAssets* than) {
    return std::any_of(live().begin(), live().end(), [&](const ScreenAssets* assets) {
        return assets != than && assets->holdsScreen(screen);
    });
}

// Passes carry queues of their own, so a texture drawn only inside a nested pass is found by
// recursion.
bool drawnBy(const RenderQueue& queue, const Texture2D* texture) {
    const auto& batches = queue.batches();
    const auto& passes = queue.passes();
    return std::any_of(batches.begin(), batches.end(),
                       [texture](const DrawBatch& batch) { return batch.texture.get() == texture; }) ||
           std::any_of(passes.begin(), passes.end(), [texture](const RenderPass& pass) {
               return pass.queue && drawnBy(*pass.queue, texture);
           });
}

// What was let go of and is still held (by the sprites of a layer that stays) but neither held by screen
// assets nor drawn lets go of its pixels.
void letGoOfUnshownPixels(const RenderQueue& frame) {
    // Swapping empties the shared list, and the references taken here drop on return, before
    // removeUnusedTextures() runs.
    std::vector<RefPtr<Texture2D>> textures;
    textures.swap(letGoOf());
    for (const RefPtr<Texture2D>& texture : textures) {
        if (!heldByLiveAssets(texture.get()) && !drawnBy(frame, texture.get()))
            texture->letGoOfPixels();
    }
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
    screens_.push_back(screen);
    for (RefPtr<Texture2D>& texture : cache.loadScreen(screen))
        textures_.push_back(std::move(texture));
    for (const std::string& sound : cache.screenSounds(screen)) {
        AudioEngine::shared().preloadEffect(sound);
        sounds_.push_back(sound);
    }
}

void ScreenAssets::release() {
    // Releasing empty assets must not raise the flag, or someLetGo() would report work where there
    // is none.
    if (textures_.empty() && sounds_.empty() && screens_.empty())
        return;
    for (const std::string& screen : screens_) {
        if (!heldByOthers(screen, this))
            TextureCache::shared().letGoOfScreen(screen);
    }
    screens_.clear();
    // Held here until freeWhatNoneHolds(), which needs the texture itself to decide on its pixels.
    for (RefPtr<Texture2D>& texture : textures_)
        letGoOf().push_back(std::move(texture));
    textures_.clear();
    sounds_.clear();
    letGoSinceLastFree() = true;
}

bool ScreenAssets::holdsScreen(const std::string& screen) const {
    return std::find(screens_.begin(), screens_.end(), screen) != screens_.end();
}

bool ScreenAssets::holds(const Texture2D* texture) const {
    return std::any_of(textures_.begin(), textures_.end(),
                       [texture](const RefPtr<Texture2D>& held) { return held.get() == texture; });
}

bool ScreenAssets::someLetGo() {
    return letGoSinceLastFree();
}

void ScreenAssets::freeWhatNoneHolds(const RenderQueue& frame) {
    letGoSinceLastFree() = false;
    letGoOfUnshownPixels(frame);
    TextureCache::shared().removeUnusedTextures();
    // Calling shared() here would open the sound device merely to unload from it.
    if (!AudioEngine::isOpen())
        return;
    std::unordered_set<std::string> held;
    for (const ScreenAssets* assets : live())
        held.insert(assets->sounds_.begin(), assets->sounds_.end());
    AudioEngine::shared().unloadIdleEffectsExcept(held);
}

}  // namespace engine
