#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class AtlasIndex;

// The textures of image files, keyed by the bare file name the game uses, so that each file is decoded
// once. A file that is missing or cannot be decoded is logged with its name and gives the placeholder, a
// visible picture of kPlaceholderSize pixels, kept under that name so the log says it once.
//
// Pictures the asset pipeline packed onto atlas pages (AtlasIndex) come from their page: "X.png" is still
// a texture of X's own size, drawn from the page. A page is decoded on a worker thread as soon as a picture
// on it is asked for, or a screen of it is loaded ahead (loadScreen); the renderer waits for its pixels
// only if it draws it before they are done. Other pictures are decoded when first asked for.
class TextureCache {
  public:
    static constexpr int kPlaceholderSize = 64;

    static TextureCache& shared();
    TextureCache();
    ~TextureCache();

    Texture2D* addImage(const std::string& fileName);
    // Keeps a texture made in memory under `key` (a demo picture, say), replacing any texture of that key.
    void addTexture(Texture2D* texture, const std::string& key);
    // Null when nothing is cached under `key`.
    Texture2D* textureForKey(std::string_view key) const;

    // Starts decoding, on the workers, the pages of a screen of the atlas index and the pictures it keeps as
    // files of their own, unless begun already, and hands them back for the caller to hold while it needs
    // them. Pictures asked for later come from the pages of the screens loaded last, when they lie on
    // several. A screen the index does not know is logged once and gives nothing.
    std::vector<RefPtr<Texture2D>> loadScreen(const std::string& screen);
    // The screen is held no more: pictures asked for from now on come from the pages of the screens still
    // loaded where they lie on those, and what was cached from its pages is made anew when next asked for
    // (what shows it now keeps what it has).
    void letGoOfScreen(const std::string& screen);
    // The sounds the atlas index names for the screen.
    std::vector<std::string> screenSounds(const std::string& screen);

    // Textures that only the cache holds (no sprite, frame or loaded screen uses them), pages among them.
    void removeUnusedTextures();
    // Forgets every texture and the atlas index, which is read again when next needed.
    void removeAllTextures();
    void removeTextureForKey(std::string_view key);
    void removeTexture(const Texture2D* texture);

    std::size_t textureCount() const { return textures_.size(); }
    std::size_t pageCount() const { return pages_.size(); }
    // The pixels held, each page once.
    std::size_t memoryBytes() const;
    // One line a texture (key, size, references, bytes) and a total line, sorted by key.
    std::string report() const;
    // Writes the report to the log.
    void dumpCachedTextureInfo() const;

    // The picture that stands in for unreadable files: a magenta and white checkerboard.
    Texture2D* placeholder();

  private:
    const AtlasIndex& index();
    // The texture of a picture of the atlas index, or null for a picture it does not know.
    Texture2D* fromIndex(const std::string& fileName);
    Texture2D* page(int page);
    // Makes the screen's pictures cached from another screen's page anew from its own when next asked for.
    void forgetOtherPlaces(int screen);
    // Whether the picture is drawn from one of the screen's pages.
    bool onPagesOf(const Texture2D& picture, int screen) const;
    // A picture decoded on a worker thread, of the size the index gives.
    Texture2D* decodedAhead(const std::string& fileName, Size size);

    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    std::unordered_map<int, RefPtr<Texture2D>> pages_;
    std::unique_ptr<AtlasIndex> index_;
    // The directories the index was read from: another folder of files has an index of its own.
    std::vector<std::string> indexFolders_;
    // Screens loaded, the latest last.
    std::vector<int> loadedScreens_;
    std::vector<std::string> unknownScreens_;
    RefPtr<Texture2D> placeholder_;
};

}  // namespace engine
