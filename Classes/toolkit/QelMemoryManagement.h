#pragma once

#include <string>

#include "engine/render/texture_cache.h"

// The toolkit's hold on the engine's texture cache.
class QelMemoryManagement {
  public:
    static void releaseAllImageCatch() { cache().removeAllTextures(); }
    // Textures that no sprite or frame uses.
    static void releaseUnusedImageCatch() { cache().removeUnusedTextures(); }
    static void releaseImageCatchForName(const std::string& file) { cache().removeTextureForKey(file); }
    // Writes the cached textures and their memory to the log.
    static void fetchImageCatchMemory() { cache().dumpCachedTextureInfo(); }

  private:
    static engine::TextureCache& cache() { return engine::TextureCache::shared(); }
};
