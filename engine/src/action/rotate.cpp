/*
 * Turns a node to an angle by the shorter way round, or by a given angle, starting from the
 * rotation it has when the action starts.
 */
#include "engine/action/rotate.h"

#include <cmath>

#include "engine/scene/node.h"
#include "interpolate.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    setDuration(duration);
    destination_ = degrees;
    return true;
}

RotateTo* RotateTo::clone() const {
    return create(duration_, destination_);
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
    // The remainder is the nearest equivalent turn, from -180 to 180: going from 350 to 10, -340
    // becomes 20.
    turn_ = std::remainder(destination_ - start_, 360.0f);
    // A half turn can come out with either sign; making it 180 lets the node turn the same way in
    // both cases.
    if (turn_ == -180)
        turn_ = 180;
}

void RotateTo::update(float t) {
    // The end is the destination itself, which may differ from start + turn by whole turns.
    target_->setRotation(t == 1 ? destination_ : start_ + turn_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    setDuration(duration);
    angle_ = degrees;
    return true;
}

RotateBy* RotateBy::clone() const {
    return create(duration_, angle_);
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
    // Not reduced to one circle, so 720 makes two full turns.
    end_ = start_ + angle_;
}

void RotateBy::update(float t) {
    target_->setRotation(interpolate::between(start_, end_, t));
}

}  // namespace engine
