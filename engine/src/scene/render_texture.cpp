/*
 * Shows a source node by way of a texture. Each draw() begins a pass on the texture, visits the
 * source there and then queues one quad with the result on the outer queue; without a source the
 * quad shows just the cleared texture. Init must have succeeded first, since draw() relies on the
 * texture being there.
 */
#include "engine/scene/render_texture.h"

#include <cmath>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/render/render_queue.h"

namespace engine {

RenderTexture* RenderTexture::create(Size size) {
    return create(size, Director::shared().viewFit().scale);
}

RenderTexture* RenderTexture::create(Size size, float pixelsPerPoint) {
    return createAutoreleasedWith<RenderTexture>(
        [&](RenderTexture& texture) { return texture.initWithSize(size, pixelsPerPoint); });
}

RenderTexture::RenderTexture() {
    anchor_ = Vec2(0.5f, 0.5f);
}

bool RenderTexture::initWithSize(Size size, float pixelsPerPoint) {
    const int width = static_cast<int>(std::lround(size.width * pixelsPerPoint));
    const int height = static_cast<int>(std::lround(size.height * pixelsPerPoint));
    texture_ = Texture2D::createRenderTarget(width, height);
    if (!texture_) {
        log("RenderTexture: no texture for %g x %g points", double(size.width), double(size.height));
        return false;
    }
    pixelsPerPoint_ = pixelsPerPoint;
    setContentSize(size);
    return true;
}

void RenderTexture::cleanup() {
    Node::cleanup();
    source_.reset();
}

void RenderTexture::draw(RenderQueue& queue, const AffineTransform& nodeToTarget) {
    // Met again while its own source is being visited, the node draws nothing, which ends the
    // recursion when the source's tree contains it.
    if (capturing_)
        return;
    // The content's points, y upwards, onto the texture's pixels, y downwards.
    const float height = static_cast<float>(texture_->getPixelsHigh());
    // At 2 pixels per point, 100 x 50 points fill 200 x 100 pixels: point (0, 0) lands on (0, 100)
    // and point (100, 50) on (200, 0).
    const AffineTransform contentToTexture{pixelsPerPoint_, 0, 0, -pixelsPerPoint_, 0, height};
    RenderQueue& pass = queue.beginPass(texture_.get(), contentToTexture, clear_);
    if (source_) {
        capturing_ = true;
        source_->visitFromItsPlace(pass, contentToTexture);
        capturing_ = false;
    }
    queue.addQuad(texture_.get(), BlendMode::Normal, nodeToTarget, Rect(Vec2(), contentSize_), TexCoordRect{},
                  quadColor());
}

}  // namespace engine
