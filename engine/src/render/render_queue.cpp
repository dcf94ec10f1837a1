#include "engine/render/render_queue.h"

#include "engine/render/texture.h"

namespace engine {

void RenderQueue::begin(const AffineTransform& view, Size targetPixels) {
    view_ = view;
    targetSize_ = targetPixels;
    vertices_.clear();
    batches_.clear();
}

void RenderQueue::addQuad(Texture2D* texture, BlendMode blend, const AffineTransform& nodeToTarget,
                          const Rect& rect, const TexCoordRect& tc, Color4B color) {
    // A node scaled to nothing covers no pixel.
    if (!nodeToTarget.invertible())
        return;
    // Node space has y upwards, so the rectangle's top is its maxY.
    const AffineTransform& t = nodeToTarget;
    const auto corner = [&](float x, float y, float u, float v) {
        return RenderVertex{{t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty}, color, {u, v}};
    };
    const Quad quad{corner(rect.minX(), rect.maxY(), tc.left, tc.top),
                    corner(rect.minX(), rect.minY(), tc.left, tc.bottom),
                    corner(rect.maxX(), rect.maxY(), tc.right, tc.top),
                    corner(rect.maxX(), rect.minY(), tc.right, tc.bottom)};
    addQuad(texture, blend, quad);
}

void RenderQueue::addQuad(Texture2D* texture, BlendMode blend, const Quad& quad) {
    if (outsideTarget(quad))
        return;
    append(texture, blend, quad);
}

bool RenderQueue::outsideTarget(const Quad& q) const {
    const Vec2 p[] = {q.topLeft.position, q.bottomLeft.position, q.topRight.position, q.bottomRight.position};
    const auto all = [&p](auto test) { return test(p[0]) && test(p[1]) && test(p[2]) && test(p[3]); };
    return all([](Vec2 v) { return v.x < 0; }) || all([](Vec2 v) { return v.y < 0; }) ||
           all([this](Vec2 v) { return v.x > targetSize_.width; }) ||
           all([this](Vec2 v) { return v.y > targetSize_.height; });
}

void RenderQueue::append(Texture2D* texture, BlendMode blend, const Quad& quad) {
    const std::size_t index = quadCount();
    if (batches_.empty() || batches_.back().texture.get() != texture || batches_.back().blend != blend) {
        batches_.push_back(DrawBatch{texture, blend, index, 0});
    }
    ++batches_.back().quadCount;
    vertices_.insert(vertices_.end(), {quad.topLeft, quad.bottomLeft, quad.topRight, quad.bottomRight});
}

}  // namespace engine
