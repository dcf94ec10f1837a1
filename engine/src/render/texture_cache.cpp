#include "engine/render/texture_cache.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/render/image_file.h"

namespace engine {
namespace {

Image checkerboard(int size) {
    constexpr int kSquare = 8;
    const Color4B magenta(255, 0, 255, 255);
    const Color4B white(255, 255, 255, 255);
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, ((x / kSquare + y / kSquare) % 2) ? white : magenta);
    }
    return image;
}

Texture2D* decodeFile(const std::string& fileName) {
    const std::optional<std::string> bytes = Resources::shared().readFile(fileName);
    if (!bytes)
        return nullptr;
    Image image;
    std::string error;
    ImageFileFacts facts;
    if (!decodeImage(*bytes, image, error, &facts)) {
        log("Cannot decode image file: %s (%s)", fileName.c_str(), error.c_str());
        return nullptr;
    }
    return Texture2D::createWithImage(std::move(image),
                                      facts.clearTexelsBled ? ClearTexels::AlreadyBled : ClearTexels::Bleed);
}

}  // namespace

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    if (Texture2D* cached = textureForKey(fileName))
        return cached;
    Texture2D* texture = decodeFile(fileName);
    if (texture) {
        texture->setFileName(fileName);
    } else {
        log("Showing a placeholder for the image file: %s", fileName.c_str());
        texture = placeholder();
    }
    textures_[fileName] = texture;
    return texture;
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (texture)
        textures_[key] = texture;
}

Texture2D* TextureCache::textureForKey(std::string_view key) const {
    const auto it = textures_.find(std::string(key));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeUnusedTextures() {
    // The placeholder is shared between names and held by the cache once more.
    std::erase_if(textures_, [this](const auto& entry) {
        const Texture2D* texture = entry.second.get();
        return texture == placeholder_.get() ? false : texture->referenceCount() == 1;
    });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::removeTextureForKey(std::string_view key) {
    textures_.erase(std::string(key));
}

void TextureCache::removeTexture(const Texture2D* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

std::size_t TextureCache::memoryBytes() const {
    // The placeholder may stand under several names; count each texture once.
    std::unordered_set<const Texture2D*> counted;
    std::size_t bytes = 0;
    for (const auto& [key, texture] : textures_) {
        if (counted.insert(texture.get()).second)
            bytes += texture->memoryBytes();
    }
    return bytes;
}

std::string TextureCache::report() const {
    std::vector<std::string> keys;
    for (const auto& [key, texture] : textures_)
        keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    std::string text;
    for (const std::string& key : keys) {
        const Texture2D& texture = *textures_.at(key);
        text += formatText("\"%s\" %d x %d, references %u, %.1f KiB%s\n", key.c_str(),
                           texture.getPixelsWide(), texture.getPixelsHigh(), texture.referenceCount(),
                           texture.memoryBytes() / 1024.0, texture.isPlaceholder() ? " (placeholder)" : "");
    }
    text += formatText("TextureCache: %zu textures, %.2f MiB", textures_.size(),
                       memoryBytes() / (1024.0 * 1024.0));
    return text;
}

void TextureCache::dumpCachedTextureInfo() const {
    const std::string text = report();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        logLine(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
}

Texture2D* TextureCache::placeholder() {
    if (!placeholder_) {
        placeholder_ = Texture2D::createWithImage(checkerboard(kPlaceholderSize));
        placeholder_->markPlaceholder();
    }
    return placeholder_.get();
}

}  // namespace engine
