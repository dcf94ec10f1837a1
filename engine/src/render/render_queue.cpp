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

// Small and called for every quad: kept inline.
inline bool RenderQueue::outsideTarget(Vec2 a, Vec2 b, Vec2 c, Vec2 d) const {
    const float minX = std::min(std::min(a.x, b.x), std::min(c.x, d.x));
    const float maxX = std::max(std::max(a.x, b.x), std::max(c.x, d.x));
    const float minY = std::min(std::min(a.y, b.y), std::min(c.y, d.y));
    const float maxY = std::max(std::max(a.y, b.y), std::max(c.y, d.y));
    return maxX < 0 || maxY < 0 || minX > targetSize_.width || minY > targetSize_.height;
}

inline void RenderQueue::startQuad(Texture2D* texture, BlendMode blend) {
    if (batches_.empty() || batches_.back().texture.get() != texture || batches_.back().blend != blend) {
        batches_.push_back(DrawBatch{texture, blend, quadCount(), 0});
    }
    ++batches_.back().quadCount;
}

void RenderQueue::addQuad(Texture2D* texture, BlendMode blend, const AffineTransform& t, const Rect& rect,
                          const TexCoordRect& tc, Color4B color) {
    // A node scaled to nothing covers no pixel.
    if (!t.invertible())
        return;
    // Node space has y upwards, so the rectangle's top is its maxY.
    const auto corner = [&t](float x, float y) {
        return Vec2(t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty);
    };
    const Vec2 topLeft = corner(rect.minX(), rect.maxY());
    const Vec2 bottomLeft = corner(rect.minX(), rect.minY());
    const Vec2 topRight = corner(rect.maxX(), rect.maxY());
    const Vec2 bottomRight = corner(rect.maxX(), rect.minY());
    if (outsideTarget(topLeft, bottomLeft, topRight, bottomRight))
        return;
    startQuad(texture, blend);
    vertices_.push_back({topLeft, color, {tc.left, tc.top}});
    vertices_.push_back({bottomLeft, color, {tc.left, tc.bottom}});
    vertices_.push_back({topRight, color, {tc.right, tc.top}});
    vertices_.push_back({bottomRight, color, {tc.right, tc.bottom}});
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
