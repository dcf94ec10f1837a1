/*
 * Finds a texture for a particle system by trying its sources in order of preference: the named
 * file, then the embedded picture, then a generated dot. The helpers for the first two return null
 * when their source is unusable, and that null is what makes particleTexture fall through to the
 * next one. The dot is drawn in code, so the last step needs no asset, and the texture cache holds
 * it for every system that falls back to it.
 */
#include "particles/particle_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/render/image.h"
#include "engine/render/image_file.h"
#include "engine/render/texture_cache.h"
#include "particles/base64.h"

namespace engine::particles {
namespace {

constexpr const char* kRoundTextureKey = "<round particle>";
constexpr int kRoundTextureSize = 32;

// The size test comes first, so a shorter string is not indexed. The casts matter where char is
// signed: 0x8B would read as -117 there and never match.
bool isGzip(const std::string& bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
           static_cast<unsigned char>(bytes[1]) == 0x8B;
}

Texture2D* namedTexture(const std::string& fileName, const std::string& particleFile) {
    if (!Resources::isAssetName(fileName)) {
        log("ParticleSystem: %s names the texture %s, which is not a file of the asset folder",
            particleFile.c_str(), fileName.c_str());
        return nullptr;
    }
    if (!Resources::shared().exists(fileName)) {
        log("ParticleSystem: %s names the missing texture %s", particleFile.c_str(), fileName.c_str());
        return nullptr;
    }
    // A placeholder counts as no texture, so the embedded picture or the dot is used in its place.
    Texture2D* texture = TextureCache::shared().addImage(fileName);
    return texture && !texture->isPlaceholder() ? texture : nullptr;
}

// Pictures embedded without compression decode directly; gzip-compressed ones are not read.
Texture2D* embeddedTexture(const std::string& base64, const std::string& particleFile) {
    const std::optional<std::string> bytes = decodeBase64(base64);
    // This reason stands when decoding gives nothing. The gzip test runs before decodeImage so
    // that the log names the compression rather than a decoding failure.
    std::string error = "not base64";
    Image image;
    if (bytes && isGzip(*bytes)) {
        error = "compressed with gzip, which is not supported";
    } else if (bytes && decodeImage(*bytes, image, error)) {
        return Texture2D::createWithImage(std::move(image));
    }
    log("ParticleSystem: the picture embedded in %s cannot be used (%s)", particleFile.c_str(),
        error.c_str());
    return nullptr;
}

}  // namespace

Texture2D* roundParticleTexture() {
    TextureCache& cache = TextureCache::shared();
    if (Texture2D* made = cache.textureForKey(kRoundTextureKey))
        return made;
    Image dot(kRoundTextureSize, kRoundTextureSize, Color4B(255, 255, 255, 0));
    // With 32 pixels the centre is 15.5, between the two middle pixels, which keeps the dot
    // symmetric.
    const float centre = (kRoundTextureSize - 1) / 2.0f;
    for (int y = 0; y < kRoundTextureSize; ++y) {
        for (int x = 0; x < kRoundTextureSize; ++x) {
            // Distance is in radii of 16 pixels. Corner pixel (0, 0) lies at about 1.37, so its
            // alpha clamps to 0. Squaring softens the fall-off: halfway out, alpha is 0.25, stored
            // as 64.
            const float distance = std::hypot(x - centre, y - centre) / (kRoundTextureSize / 2.0f);
            const float alpha = std::clamp(1 - distance, 0.0f, 1.0f);
            dot.setPixel(x, y,
                         Color4B(255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * alpha * alpha))));
        }
    }
    Texture2D* texture = Texture2D::createWithImage(std::move(dot));
    cache.addTexture(texture, kRoundTextureKey);
    return texture;
}

Texture2D* particleTexture(const ParticleConfig& config, const std::string& particleFile) {
    if (!config.textureFileName.empty()) {
        if (Texture2D* texture = namedTexture(config.textureFileName, particleFile))
            return texture;
    }
    if (!config.textureImageData.empty()) {
        if (Texture2D* texture = embeddedTexture(config.textureImageData, particleFile))
            return texture;
    }
    return roundParticleTexture();
}

}  // namespace engine::particles
