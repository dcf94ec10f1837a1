#include "engine/action/scale.h"

#include "engine/scene/node.h"
#include "interpolate.h"

namespace engine {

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

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    setDuration(duration);
    toX_ = scaleX;
    toY_ = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, toX_, toY_);
}

void ScaleTo::startWithTarget(Node* target) {
    ScaleAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    endX_ = toX_;
    endY_ = toY_;
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    setDuration(duration);
    factorX_ = factorX;
    factorY_ = factorY;
    return true;
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, factorX_, factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

}  // namespace engine
