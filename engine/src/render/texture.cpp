#include "engine/render/texture.h"

#include <cstring>

#include "engine/base/log.h"
#include "render/clear_texel_bleed.h"
#include "render/texture_release_hook.h"

namespace engine {
namespace {

struct ReleaseHook {
    TextureReleaseHook hook = nullptr;
    void* context = nullptr;
};

ReleaseHook& releaseHook() {
    static ReleaseHook hook;
    return hook;
}

}  // namespace

void setTextureReleaseHook(TextureReleaseHook hook, void* context) {
    releaseHook() = {hook, context};
}

Texture2D* Texture2D::createWithPixels(const std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) {
        log("Texture2D: cannot make a texture of %d x %d pixels", width, height);
        return nullptr;
    }
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return createWithImage(std::move(image));
}

Texture2D* Texture2D::createWithImage(Image image, ClearTexels clear) {
    if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        log("Texture2D: cannot make a texture of %d x %d pixels", image.width, image.height);
        return nullptr;
    }
    return createAutoreleased<Texture2D>(std::move(image), clear);
}

Texture2D* Texture2D::createRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("Texture2D: cannot make a render target of %d x %d pixels", width, height);
        return nullptr;
    }
    return createAutoreleasedWith<Texture2D>(
        [&](Texture2D& texture) { return texture.initRenderTarget(width, height); });
}

bool Texture2D::initRenderTarget(int width, int height) {
    width_ = width;
    height_ = height;
    renderTarget_ = true;
    return true;
}

bool Texture2D::init(Image image, ClearTexels clear) {
    image_ = std::move(image);
    width_ = image_.width;
    height_ = image_.height;
    if (clear == ClearTexels::Bleed)
        bleedColourIntoClearTexels(image_);
    return true;
}

Texture2D::~Texture2D() {
    const ReleaseHook& hook = releaseHook();
    if (hook.hook)
        hook.hook(this, hook.context);
}

Size Texture2D::getContentSize() const {
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

}  // namespace engine
