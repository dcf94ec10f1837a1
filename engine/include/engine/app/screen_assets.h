#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace engine {

class RenderQueue;

// What a scene loads ahead and holds while it lives: the atlas pages and pictures of its screens (the
// screens of assets/manifest.txt, through TextureCache::loadScreen) and their sounds
// (AudioEngine::preloadEffect), all decoded on worker threads as the scene is made, so that neither its
// first frame nor its play decodes anything on the main thread. A scene keeps one as a member and loads
// its screens before it makes its sprites, so that pictures several screens show come from its own pages.
//
// Once a scene or layer lets go of its screens (it leaves, or releases them), what no other one holds is
// freed at the end of that frame (freeWhatNoneHolds): the pages and pictures nothing shows any more and the
// sounds no channel plays, so that memory holds the screens in play rather than every screen seen. A page
// or picture let go of that sprites still hold but that the frame did not draw (a layer put away, shrunk to
// nothing or hidden, that stays in the tree) lets go of its pixels: drawn again, it decodes them again, and
// a screen that loads it again has them decoded ahead once more.
class ScreenAssets {
  public:
    ScreenAssets();
    ~ScreenAssets();
    ScreenAssets(const ScreenAssets&) = delete;
    ScreenAssets& operator=(const ScreenAssets&) = delete;

    void load(const std::string& screen);
    // Lets go of what was loaded; textures still shown stay as long as they are.
    void release();
    bool holds(const Texture2D* texture) const;
    bool holdsScreen(const std::string& screen) const;
    std::size_t textureCount() const { return textures_.size(); }

    // Whether some screen assets let go of theirs since the last freeWhatNoneHolds.
    static bool someLetGo();
    // Frees the textures only the texture cache holds and the decoded sounds that no screen assets hold and
    // no channel plays, and the pixels of textures let go of that no screen assets hold and `frame` does not
    // draw. The director calls it at the end of a frame in which the scene changed or some screen assets let
    // go, once the frame's autoreleased objects (a scene that left) are gone.
    static void freeWhatNoneHolds(const RenderQueue& frame);

  private:
    std::vector<std::string> screens_;
    std::vector<RefPtr<Texture2D>> textures_;
    std::vector<std::string> sounds_;
};

}  // namespace engine
