#pragma once

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/render/render_queue.h"
#include "engine/render/texture.h"

namespace engine {

// What a node or a scene would draw on the render target, drawn instead into a texture of the target's
// size, pixel for pixel: the grid effects and the scene transitions reshape that picture. The texture is
// kept from frame to frame and made anew when the target's size changes; it is drawn when the frame is.
class ScreenCapture {
  public:
    // Opens a pass into the capture's texture, with the queue's view, cleared to `clear`: what is visited
    // into the returned queue, with the same transforms as into `queue`, lands where it would on the
    // target. Null (with a log line) when the texture cannot be made.
    RenderQueue* begin(RenderQueue& queue, Color4B clear);
    Texture2D* texture() const { return texture_.get(); }

    // The whole of the texture over the whole of the queue's target, at `color` (white and opaque: as
    // captured).
    static void drawWhole(RenderQueue& queue, Texture2D* texture, Color4B color);
    // From the points of a scene, through the queue's view, to a fraction of its target (y downwards, as a
    // texture coordinate), held within the target.
    static Vec2 texCoordOf(const RenderQueue& queue, Vec2 scenePoint);

  private:
    RefPtr<Texture2D> texture_;
};

}  // namespace engine
