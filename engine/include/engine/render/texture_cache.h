#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

// The textures of image files, keyed by the bare file name the game uses, so that each file is decoded
// once. A file that is missing or cannot be decoded is logged with its name and gives the placeholder, a
// visible picture of kPlaceholderSize pixels, kept under that name so the log says it once.
class TextureCache {
  public:
    static constexpr int kPlaceholderSize = 64;

    static TextureCache& shared();

    Texture2D* addImage(const std::string& fileName);
    // Keeps a texture made in memory under `key` (a demo picture, say), replacing any texture of that key.
    void addTexture(Texture2D* texture, const std::string& key);
    // Null when nothing is cached under `key`.
    Texture2D* textureForKey(std::string_view key) const;

    // Textures that only the cache holds (no sprite or frame uses them).
    void removeUnusedTextures();
    void removeAllTextures();
    void removeTextureForKey(std::string_view key);
    void removeTexture(const Texture2D* texture);

    std::size_t textureCount() const { return textures_.size(); }
    std::size_t memoryBytes() const;
    // One line a texture (key, size, references, bytes) and a total line, sorted by key.
    std::string report() const;
    // Writes the report to the log.
    void dumpCachedTextureInfo() const;

    // The picture that stands in for unreadable files: a magenta and white checkerboard.
    Texture2D* placeholder();

  private:
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    RefPtr<Texture2D> placeholder_;
};

}  // namespace engine
