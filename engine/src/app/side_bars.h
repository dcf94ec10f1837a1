#pragma once

#include "engine/app/view_fit.h"
#include "engine/base/color.h"
#include "engine/render/render_queue.h"

namespace engine {

// What a view wider than the design shows beside the design area (ViewFit::hasSideBars), drawn over the
// frame's own quads so that nothing laid beyond the design area (a node parked off the screen, one sliding
// in) shows there: the scene's backdrop (the first quad of the frame that covers the whole design area) as a
// blurred, dimmed copy laid over the whole view when it is a picture, its colour when it is a plain colour,
// and the clear colour when the scene has none. A backdrop drawn off the screen (a transition showing a
// scene through a render texture) keeps the copy the bars had. The bars are opaque.
class SideBars {
  public:
    // The bars' quads for a frame of `frame`'s quads, drawn with `fit` over `clear`.
    const RenderQueue& update(const RenderQueue& frame, const ViewFit& fit, Color4B clear);
    // Lets go of the copy and of the picture it was made from.
    void forget();

  private:
    void addBars(const ViewFit& fit, Texture2D* texture, Color4B color);
    // Makes the blurred copy anew unless it was made from these texture coordinates of `source` for a view of
    // `frame` pixels; false when the source has no pixels in memory.
    bool blurFrom(Texture2D* source, const TexCoordRect& region, Size frame);

    RenderQueue queue_;
    RefPtr<Texture2D> source_;
    TexCoordRect sourceRegion_;
    Size blurredFor_;
    RefPtr<Texture2D> blurred_;
};

}  // namespace engine
