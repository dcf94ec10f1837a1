#pragma once

#include "engine/app/director.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

// The scenes write their layout on a reference canvas of 768 by 1024, whatever the window: a reference
// point (x, y) stands at (W / 768 x, H / 1024 y) in a window of W by H points. Round and square things
// that must keep their proportions take the mean of the two factors on both axes.
namespace ReferenceCanvas {

constexpr float kWidth = 768;
constexpr float kHeight = 1024;

inline engine::Size window() {
    return engine::Director::shared().getWinSize();
}
inline float scaleX() {
    return window().width / kWidth;
}
inline float scaleY() {
    return window().height / kHeight;
}
inline float meanScale() {
    return (scaleX() + scaleY()) / 2;
}

inline float x(float referenceX) {
    return scaleX() * referenceX;
}
inline float y(float referenceY) {
    return scaleY() * referenceY;
}
inline engine::Vec2 point(float referenceX, float referenceY) {
    return {x(referenceX), y(referenceY)};
}
inline engine::Vec2 point(engine::Vec2 reference) {
    return point(reference.x, reference.y);
}

// Scales as (x, y) pairs: the reference scale times a by b, and the mean scale times a on both axes.
inline engine::Vec2 ref(float a, float b) {
    return {scaleX() * a, scaleY() * b};
}
inline engine::Vec2 ref(float a = 1) {
    return ref(a, a);
}
inline engine::Vec2 mean(float a = 1) {
    return {meanScale() * a, meanScale() * a};
}
inline void applyScale(engine::Node* node, engine::Vec2 scale) {
    node->setScale(scale.x, scale.y);
}

}  // namespace ReferenceCanvas
