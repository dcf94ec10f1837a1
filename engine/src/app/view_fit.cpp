#include "engine/app/view_fit.h"

#include <algorithm>

namespace engine {

ViewFit ViewFit::fillAndCrop(Size design, Size frame) {
    const bool designGiven = design.width > 0 && design.height > 0;
    const bool frameGiven = frame.width > 0 && frame.height > 0;
    if (!designGiven && !frameGiven) {
        design = frame = Size(1, 1);
    } else if (!designGiven) {
        design = frame;  // a point a pixel
    } else if (!frameGiven) {
        frame = design;
    }
    ViewFit fit;
    fit.design = design;
    fit.frame = frame;
    fit.scale = std::max(frame.width / design.width, frame.height / design.height);
    fit.offset =
        Vec2((frame.width - design.width * fit.scale) / 2, (frame.height - design.height * fit.scale) / 2);
    return fit;
}

Vec2 ViewFit::viewToScene(Vec2 viewPixel) const {
    return {(viewPixel.x - offset.x) / scale, design.height - (viewPixel.y - offset.y) / scale};
}

Vec2 ViewFit::sceneToView(Vec2 scenePoint) const {
    return {offset.x + scenePoint.x * scale, offset.y + (design.height - scenePoint.y) * scale};
}

AffineTransform ViewFit::sceneToViewTransform() const {
    return {scale, 0, 0, -scale, offset.x, offset.y + design.height * scale};
}

Rect ViewFit::visibleRect() const {
    return {Vec2(-offset.x / scale, -offset.y / scale), Size(frame.width / scale, frame.height / scale)};
}

}  // namespace engine
