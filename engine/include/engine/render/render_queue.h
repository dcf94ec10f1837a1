#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace engine {

// How a quad's colour meets what is already drawn: normal alpha blending, or added light (sparks, glows).
enum class BlendMode : std::uint8_t { Normal, Additive };

// One corner of a quad: a position in render-target pixels (y grows downwards), a colour that multiplies
// the texture (tint, with opacity as alpha) and a texture coordinate in fractions of the texture.
struct RenderVertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

// A quad's corners in the order the renderer's index pattern expects.
struct Quad {
    RenderVertex topLeft, bottomLeft, topRight, bottomRight;
};

// A run of consecutive quads that share texture and blend mode: one draw call.
struct DrawBatch {
    RefPtr<Texture2D> texture;  // null: a plain colour
    BlendMode blend = BlendMode::Normal;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

class RenderQueue;

// What a frame hands the renderer.
struct RenderStatistics {
    std::size_t drawCalls = 0;    // batches, those of the passes included: a draw call each
    std::size_t textureRuns = 0;  // stretches of batches that keep one texture bound
    std::size_t quads = 0;
    std::size_t textures = 0;  // textures bound, each counted once
};

// A picture drawn off the screen before the quads of the queue that holds it: the quads of `queue`, into
// the render-target texture `target` cleared to `clear`. The holding queue's quads may show that texture.
struct RenderPass {
    RefPtr<Texture2D> target;
    Color4B clear;
    const RenderQueue* queue = nullptr;
};

// What one frame draws: the quads of the visited tree in drawing order, cut into batches. Nodes add their
// quads from draw(); the renderer submits one draw call a batch. The queue keeps the textures of its
// batches alive, so a frame can be rasterised after the tree has changed (a screenshot taken later).
//
// A node drawn into a texture (a grid effect, a scene in a transition, a render texture) opens a pass: a
// queue of its own, rasterised into that texture before this queue's quads, when the frame is rasterised.
// So nothing is drawn off the screen in a frame whose picture nobody asks for.
class RenderQueue {
  public:
    RenderQueue();
    ~RenderQueue();
    RenderQueue(RenderQueue&&) noexcept;
    RenderQueue& operator=(RenderQueue&&) noexcept;

    // Starts a frame for a target of `targetPixels`, with the scene's points mapped by `view`.
    void begin(const AffineTransform& view, Size targetPixels);
    // Opens a pass into `target`, a render-target texture (Texture2D::createRenderTarget), cleared to
    // `clear`, and hands back its queue, begun with `view` for the texture's size. Passes opened in that
    // queue are drawn before it. A texture shown in a frame is drawn as its last pass of that frame left it.
    RenderQueue& beginPass(Texture2D* target, const AffineTransform& view, Color4B clear);
    const std::vector<RenderPass>& passes() const { return passes_; }

    const AffineTransform& viewTransform() const { return view_; }
    Size targetSize() const { return targetSize_; }

    // The rectangle `rect` of a node's space, under `nodeToTarget`, showing `texCoords` of `texture` (or a
    // plain colour when `texture` is null). Quads that fall wholly outside the target are left out.
    void addQuad(Texture2D* texture, BlendMode blend, const AffineTransform& nodeToTarget, const Rect& rect,
                 const TexCoordRect& texCoords, Color4B color);
    // The rectangle of `size` from a node's origin, through the node's transform and then its parent's: the
    // same quad as above under nodeToParent.concat(parentToTarget), without making that transform (a sprite
    // whose transform has just been made hands it on from registers). `parentDeterminant` is that of
    // parentToTarget, worked out once for all the children of a parent.
    void addQuad(Texture2D* texture, BlendMode blend, const AffineTransform& nodeToParent,
                 const AffineTransform& parentToTarget, float parentDeterminant, Size size,
                 const TexCoordRect& texCoords, Color4B color);
    // A quad whose corners are already in target pixels (particles).
    void addQuad(Texture2D* texture, BlendMode blend, const Quad& quad);

    const std::vector<RenderVertex>& vertices() const { return vertices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    std::size_t quadCount() const { return vertices_.size() / 4; }
    // The batches of this queue and of its passes, in the order the renderer draws them.
    RenderStatistics statistics() const;

  private:
    bool outsideTarget(Vec2 a, Vec2 b, Vec2 c, Vec2 d) const;
    bool boundsOutsideTarget(Vec2 a, Vec2 b, Vec2 c, Vec2 d) const;
    // Counts one more quad into the last batch, or opens a batch for it.
    void startQuad(Texture2D* texture, BlendMode blend);
    // Adds the quad of these corners in target pixels unless it falls wholly outside the target.
    void addCorners(Texture2D* texture, BlendMode blend, Vec2 topLeft, Vec2 bottomLeft, Vec2 topRight,
                    Vec2 bottomRight, const TexCoordRect& texCoords, Color4B color);
    void openBatch(Texture2D* texture, BlendMode blend);

    AffineTransform view_;
    Size targetSize_;
    std::vector<RenderVertex> vertices_;
    std::vector<DrawBatch> batches_;
    std::vector<RenderPass> passes_;
    // The passes' queues, kept from frame to frame to reuse their room.
    std::vector<std::unique_ptr<RenderQueue>> passQueues_;
    // Room for the textures that statistics() counts, kept from frame to frame.
    mutable std::vector<const Texture2D*> texturesCounted_;
};

// The path of every quad of every frame, defined here so that the nodes' draws inline it.

inline bool RenderQueue::outsideTarget(Vec2 a, Vec2 b, Vec2 c, Vec2 d) const {
    // A corner on the target puts the quad on it, which settles most quads at once.
    const bool cornerOnTarget = a.x >= 0 && a.y >= 0 && a.x <= targetSize_.width && a.y <= targetSize_.height;
    return !cornerOnTarget && boundsOutsideTarget(a, b, c, d);
}

inline void RenderQueue::startQuad(Texture2D* texture, BlendMode blend) {
    if (batches_.empty() || batches_.back().texture.get() != texture || batches_.back().blend != blend)
        openBatch(texture, blend);
    ++batches_.back().quadCount;
}

// Always inlined, even into the visit's loop over a parent's sprites: called apart, it took its corners
// through the stack, which cost more than writing them.
[[gnu::always_inline]] inline void RenderQueue::addCorners(Texture2D* texture, BlendMode blend, Vec2 topLeft,
                                                           Vec2 bottomLeft, Vec2 topRight, Vec2 bottomRight,
                                                           const TexCoordRect& texCoords, Color4B color) {
    if (outsideTarget(topLeft, bottomLeft, topRight, bottomRight))
        return;
    startQuad(texture, blend);
    const TexCoordRect tc = texCoords;  // a copy, kept in registers while the vertices are written
    vertices_.push_back({topLeft, color, {tc.left, tc.top}});
    vertices_.push_back({bottomLeft, color, {tc.left, tc.bottom}});
    vertices_.push_back({topRight, color, {tc.right, tc.top}});
    vertices_.push_back({bottomRight, color, {tc.right, tc.bottom}});
}

inline void RenderQueue::addQuad(Texture2D* texture, BlendMode blend, const AffineTransform& t,
                                 const Rect& rect, const TexCoordRect& texCoords, Color4B color) {
    // A node scaled to nothing covers no pixel.
    if (!t.invertible())
        return;
    // From the lower-left corner along the rectangle's sides, which the transform turns into vectors in
    // target pixels. Node space has y upwards, so the rectangle's top is its maxY.
    const Vec2 bottomLeft = t.apply(rect.origin);
    const Vec2 across(t.a * rect.size.width, t.b * rect.size.width);
    const Vec2 up(t.c * rect.size.height, t.d * rect.size.height);
    addCorners(texture, blend, bottomLeft + up, bottomLeft, bottomLeft + (across + up), bottomLeft + across,
               texCoords, color);
}

inline void RenderQueue::addQuad(Texture2D* texture, BlendMode blend, const AffineTransform& inner,
                                 const AffineTransform& outer, float outerDeterminant, Size size,
                                 const TexCoordRect& texCoords, Color4B color) {
    // A node scaled to nothing covers no pixel: the determinant of the whole transform, the product of the
    // two, against the limit of AffineTransform::invertible.
    if (!(std::fabs(inner.determinant() * outerDeterminant) > 1e-12f))
        return;
    // The origin and the rectangle's sides in the parent's space, then in target pixels; the sides are
    // vectors, which the parent's translation leaves alone.
    const Vec2 acrossInParent(inner.a * size.width, inner.b * size.width);
    const Vec2 upInParent(inner.c * size.height, inner.d * size.height);
    const Vec2 bottomLeft = outer.apply({inner.tx, inner.ty});
    const Vec2 across(outer.a * acrossInParent.x + outer.c * acrossInParent.y,
                      outer.b * acrossInParent.x + outer.d * acrossInParent.y);
    const Vec2 up(outer.a * upInParent.x + outer.c * upInParent.y,
                  outer.b * upInParent.x + outer.d * upInParent.y);
    addCorners(texture, blend, bottomLeft + up, bottomLeft, bottomLeft + (across + up), bottomLeft + across,
               texCoords, color);
}

}  // namespace engine
