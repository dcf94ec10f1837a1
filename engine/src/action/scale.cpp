/*
 * Changes a node's horizontal and vertical scale independently, from those it has at the start to
 * given values or by given factors.
 */
#include "engine/action/scale.h"

#include "engine/scene/node.h"
#include "interpolate.h"

namespace engine {

bool ScaleAction::initScale(float duration, float valueX, float valueY, bool byFactor) {
    setDuration(duration);
    valueX_ = valueX;
    valueY_ = valueY;
    byFactor_ = byFactor;
    return true;
}

void ScaleAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // Factors multiply the scale found at the start: a factor of 0.5 on a scale of 2 ends at 1,
    // and a node mirrored by a negative scale stays mirrored under a positive factor. A start
    // scale of 0 stays 0.
    endX_ = byFactor_ ? startX_ * valueX_ : valueX_;
    endY_ = byFactor_ ? startY_ * valueY_ : valueY_;
}

void ScaleAction::update(float t) {
    target_->setScaleX(interpolate::between(startX_, endX_, t));
    target_->setScaleY(interpolate::between(startY_, endY_, t));
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

}  // namespace engine
