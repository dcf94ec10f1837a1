/*
 * Redirects drawing into a texture as large as the queue's target and can lay a texture over that
 * whole target. A caller draws into the queue that begin() returns; a null means there is no
 * texture to draw into.
 */
#include "engine/scene/screen_capture.h"

#include <algorithm>

namespace engine {

RenderQueue* ScreenCapture::begin(RenderQueue& queue, Color4B clear) {
    const Size size = queue.targetSize();
    // The texture is kept between captures and made anew when the target's size changes.
    if (!texture_ || texture_->getContentSize() != size)
        texture_ = Texture2D::createRenderTarget(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture_)
        return nullptr;
    return &queue.beginPass(texture_.get(), queue.viewTransform(), clear);
}

void ScreenCapture::drawWhole(RenderQueue& queue, Texture2D* texture, Color4B color) {
    const Size size = queue.targetSize();
    queue.addQuad(texture, BlendMode::Normal,
                  Quad{{{0, 0}, color, {0, 0}},
                       {{0, size.height}, color, {0, 1}},
                       {{size.width, 0}, color, {1, 0}},
                       {{size.width, size.height}, color, {1, 1}}});
}

Vec2 ScreenCapture::texCoordOf(const RenderQueue& queue, Vec2 scenePoint) {
    const Vec2 pixel = queue.viewTransform().apply(scenePoint);
    const Size size = queue.targetSize();
    // On an 800 x 600 target, pixel (200, 300) gives (0.25, 0.5), and a point left of the target
    // gives 0 for x.
    return {std::clamp(pixel.x / size.width, 0.0f, 1.0f), std::clamp(pixel.y / size.height, 0.0f, 1.0f)};
}

}  // namespace engine
