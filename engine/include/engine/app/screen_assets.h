#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace engine {

// What a scene loads ahead and holds while it lives: the atlas pages and pictures of its screens (the
// screens of assets/manifest.txt, through TextureCache::loadScreen) and their sounds
// (AudioEngine::preloadEffect), all decoded on worker threads as the scene is made, so that neither its
// first frame nor its play decodes anything on the main thread. A scene keeps one as a member and loads
// its screens before it makes its sprites, so that pictures several screens show come from its own pages.
class ScreenAssets {
  public:
    ScreenAssets() = default;
    ScreenAssets(const ScreenAssets&) = delete;
    ScreenAssets& operator=(const ScreenAssets&) = delete;

    void load(const std::string& screen);
    // Lets go of what was loaded; textures still shown stay as long as they are.
    void release() { textures_.clear(); }
    bool holds(const Texture2D* texture) const;
    std::size_t textureCount() const { return textures_.size(); }

  private:
    std::vector<RefPtr<Texture2D>> textures_;
};

}  // namespace engine
