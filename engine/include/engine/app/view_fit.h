#pragma once

#include "engine/base/geometry.h"

namespace engine {

// How the design area (the points the scenes are laid out in) maps onto a view of some pixel size with the
// fill-and-crop policy: scaled uniformly by the larger of the two ratios, centred, whatever overflows on one
// axis cut off, no borders. View pixels count from the top-left corner downwards; scene points from the
// lower-left corner upwards.
struct ViewFit {
    Size design;
    Size frame;
    float scale = 1;  // pixels per point
    Vec2 offset;      // view pixel of the design area's top-left corner (negative on the cut axis)

    // An empty design is the frame's size (a point a pixel); an empty frame is the design's.
    static ViewFit fillAndCrop(Size design, Size frame);

    Vec2 viewToScene(Vec2 viewPixel) const;
    Vec2 sceneToView(Vec2 scenePoint) const;
    // Scene points to view pixels, for drawing.
    AffineTransform sceneToViewTransform() const;
    // The part of the design area that shows, in scene points.
    Rect visibleRect() const;
};

}  // namespace engine
