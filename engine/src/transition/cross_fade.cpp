/*
 * Draws the incoming scene in full, then lays a picture of the outgoing one over it with falling
 * opacity.
 */
#include "engine/transition/cross_fade.h"

#include <cmath>

#include "engine/app/director.h"

namespace engine {

TransitionCrossFade* TransitionCrossFade::create(float seconds, Scene* incoming) {
    return createAutoreleasedWith<TransitionCrossFade>(
        [&](TransitionCrossFade& fade) { return fade.initWithDuration(seconds, incoming); });
}

void TransitionCrossFade::drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) {
    drawScene(getInScene(), queue, parentToTarget);
    Scene* out = getOutScene();
    // Without an outgoing scene or a pass to draw it in, the incoming scene stands alone.
    RenderQueue* pass = out ? outPicture_.begin(queue, Director::shared().getClearColor()) : nullptr;
    if (!pass)
        return;
    out->visit(*pass, parentToTarget);
    // At shown_ 0.25 this gives 191.
    const auto opacity = static_cast<std::uint8_t>(std::lround((1 - shown_) * 255));
    ScreenCapture::drawWhole(queue, outPicture_.texture(), Color4B(255, 255, 255, opacity));
}

}  // namespace engine
