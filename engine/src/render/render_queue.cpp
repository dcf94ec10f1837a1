#include "engine/render/render_queue.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace engine {

RenderQueue::RenderQueue() = default;
RenderQueue::~RenderQueue() = default;
RenderQueue::RenderQueue(RenderQueue&&) noexcept = default;
RenderQueue& RenderQueue::operator=(RenderQueue&&) noexcept = default;

void RenderQueue::begin(const AffineTransform& view, Size targetPixels) {
    view_ = view;
    targetSize_ = targetPixels;
    vertices_.clear();
    batches_.clear();
    passes_.clear();
}

RenderQueue& RenderQueue::beginPass(Texture2D* target, const AffineTransform& view, Color4B clear) {
    if (passQueues_.size() <= passes_.size())
        passQueues_.push_back(std::make_unique<RenderQueue>());
    RenderQueue& pass = *passQueues_[passes_.size()];
    const Size size = target ? target->getContentSize() : Size();
    pass.begin(view, size);
    passes_.push_back(RenderPass{target, clear, &pass});
    return pass;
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

namespace {

// Counts the batches of `queue` after those of its passes, which are drawn first; `bound` is the texture
// the last batch drawn left bound. The textures bound go into `textures`, repeats and all.
void countBatches(const RenderQueue& queue, RenderStatistics& counts, const Texture2D*& bound, bool& first,
                  std::vector<const Texture2D*>& textures) {
    for (const RenderPass& pass : queue.passes())
        countBatches(*pass.queue, counts, bound, first, textures);
    for (const DrawBatch& batch : queue.batches()) {
        ++counts.drawCalls;
        if (first || batch.texture.get() != bound)
            ++counts.textureRuns;
        first = false;
        bound = batch.texture.get();
        if (bound)
            textures.push_back(bound);
    }
    counts.quads += queue.quadCount();
}

}  // namespace

// Asked for every frame: the textures are counted in room kept from frame to frame, so that it allocates
// nothing once a frame like it has been counted.
RenderStatistics RenderQueue::statistics() const {
    RenderStatistics counts;
    const Texture2D* bound = nullptr;
    bool first = true;
    texturesCounted_.clear();
    countBatches(*this, counts, bound, first, texturesCounted_);
    std::sort(texturesCounted_.begin(), texturesCounted_.end());
    counts.textures = static_cast<std::size_t>(std::unique(texturesCounted_.begin(), texturesCounted_.end()) -
                                               texturesCounted_.begin());
    return counts;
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
