#pragma once

#include "engine/base/geometry.h"

namespace engine {

// How the design area (the points the scenes are laid out in) meets a view of another shape.
enum class ResolutionPolicy {
    // Scaled uniformly by the larger of the two ratios, centred, whatever overflows on one axis cut off, no
    // borders.
    FillAndCrop,
    // Fill and crop in a portrait or square view (a phone, a tablet); a view wider than tall, and wider than
    // the design's own shape, shows the whole design height, centred, with bars at the sides, so that nothing
    // laid out in the design area is ever off the view.
    FitHeightWhenLandscape,
};

// How the design area maps onto a view of some pixel size. View pixels count from the top-left corner
// downwards; scene points from the lower-left corner upwards.
struct ViewFit {
    Size design;
    Size frame;
    float scale = 1;  // pixels per point
    Vec2 offset;      // view pixel of the design area's top-left corner (negative on a cut axis)

    // An empty design is the frame's size (a point a pixel); an empty frame is the design's.
    static ViewFit fillAndCrop(Size design, Size frame);
    static ViewFit make(Size design, Size frame, ResolutionPolicy policy);

    Vec2 viewToScene(Vec2 viewPixel) const;
    Vec2 sceneToView(Vec2 scenePoint) const;
    // Scene points to view pixels, for drawing.
    AffineTransform sceneToViewTransform() const;
    // The part of the design area that shows, in scene points.
    Rect visibleRect() const;
    // The design area in view pixels; it reaches beyond the view on a cut axis.
    Rect designInView() const;
    // Whether the view shows bars beside the design area, to its left and right.
    bool hasSideBars() const;
    // Whether a scene point lies in the design area (its edges included).
    bool inDesignArea(Vec2 scenePoint) const;
};

}  // namespace engine
