#include "engine/render/render_queue.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace engine {

void RenderQueue::begin(const AffineTransform& view, Size targetPixels) {
    view_ = view;
    targetSize_ = targetPixels;
    vertices_.clear();
    batches_.clear();
}

bool RenderQueue::boundsOutsideTarget(Vec2 a, Vec2 b, Vec2 c, Vec2 d) const {
    const float minX = std::min(std::min(a.x, b.x), std::min(c.x, d.x));
    const float maxX = std::max(std::max(a.x, b.x), std::max(c.x, d.x));
    const float minY = std::min(std::min(a.y, b.y), std::min(c.y, d.y));
    const float maxY = std::max(std::max(a.y, b.y), std::max(c.y, d.y));
    return maxX < 0 || maxY < 0 || minX > targetSize_.width || minY > targetSize_.height;
}

void RenderQueue::openBatch(Texture2D* texture, BlendMode blend) {
    batches_.push_back(DrawBatch{texture, blend, quadCount(), 0});
}

void RenderQueue::addQuad(Texture2D* texture, BlendMode blend, const Quad& quad) {
    if (outsideTarget(quad.topLeft.position, quad.bottomLeft.position, quad.topRight.position,
                      quad.bottomRight.position)) {
        return;
    }
    startQuad(texture, blend);
    vertices_.insert(vertices_.end(), {quad.topLeft, quad.bottomLeft, quad.topRight, quad.bottomRight});
}

}  // namespace engine
