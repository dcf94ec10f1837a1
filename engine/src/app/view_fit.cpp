/*
 * Works out the scale and offset that place a design area in a view, and converts points and
 * rectangles between the two. Both factories go through centred() and differ only in the scale
 * function they pass; the other methods read the stored result. Scene points have y growing
 * upwards from the design's bottom edge, view pixels downwards from the top.
 */
#include "engine/app/view_fit.h"

#include <algorithm>

namespace engine {
namespace {

// Less than this many pixels of bar is no bar: rounding, not a shape.
constexpr float kSmallestBar = 0.5f;

// Fills in an empty design or frame, as ViewFit::fillAndCrop describes.
ViewFit centred(Size design, Size frame, float scale(Size design, Size frame)) {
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
    fit.scale = scale(design, frame);
    // A 960x640 design filling a 1920x1080 frame has scale max(2, 1.6875) = 2 and offset (0,
    // -100): a negative offset is the part cropped on each side.
    fit.offset =
        Vec2((frame.width - design.width * fit.scale) / 2, (frame.height - design.height * fit.scale) / 2);
    return fit;
}

float filling(Size design, Size frame) {
    return std::max(frame.width / design.width, frame.height / design.height);
}

float showingTheWholeHeight(Size design, Size frame) {
    const bool landscape = frame.width > frame.height;
    // Compares the aspect ratios by cross-multiplying. A 960x640 design in 1920x1080 gives 1228800
    // > 1036800, so the scale is 1.6875, the design is 1620 pixels wide and 150 pixels stay bare
    // on either side.
    const bool widerThanTheDesign = frame.width * design.height > design.width * frame.height;
    return landscape && widerThanTheDesign ? frame.height / design.height : filling(design, frame);
}

}  // namespace

ViewFit ViewFit::fillAndCrop(Size design, Size frame) {
    return centred(design, frame, filling);
}

ViewFit ViewFit::make(Size design, Size frame, ResolutionPolicy policy) {
    return centred(design, frame,
                   policy == ResolutionPolicy::FitHeightWhenLandscape ? showingTheWholeHeight : filling);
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
    // Measured in design points from the top left, not in scene coordinates. Scale 2 and offset
    // (0, -100) in a 1920x1080 frame give top 50 and height min(590, 540) = 540.
    const float left = std::max(0.0f, -offset.x / scale);
    const float top = std::max(0.0f, -offset.y / scale);
    const float width = std::min(design.width - left, frame.width / scale);
    const float height = std::min(design.height - top, frame.height / scale);
    return {Vec2(left, top), Size(width, height)};
}

Rect ViewFit::designInView() const {
    return {offset, Size(design.width * scale, design.height * scale)};
}

bool ViewFit::hasSideBars() const {
    return offset.x >= kSmallestBar;
}

bool ViewFit::inDesignArea(Vec2 scenePoint) const {
    return scenePoint.x >= 0 && scenePoint.y >= 0 && scenePoint.x <= design.width &&
           scenePoint.y <= design.height;
}

}  // namespace engine
