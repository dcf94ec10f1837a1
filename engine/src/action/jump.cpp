/*
 * Moves a node along a straight line while lifting it in equal parabolic hops, from the position
 * it has at the start to a point or by an offset.
 */
#include "engine/action/jump.h"

#include <cmath>

#include "engine/scene/node.h"
#include "interpolate.h"

namespace engine {

bool JumpAction::initJump(float duration, Vec2 value, float height, int jumps, bool byOffset) {
    setDuration(duration);
    value_ = value;
    height_ = height;
    jumps_ = jumps > 0 ? jumps : 0;
    byOffset_ = byOffset;
    return true;
}

void JumpAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    end_ = byOffset_ ? start_ + value_ : value_;
}

void JumpAction::update(float t) {
    // With 3 jumps at t = 0.5, hops is 1.5 and f is 0.5, so the lift is the full height; at whole
    // hops f is 0 and the node is back on the line.
    const float hops = t * float(jumps_);
    const float f = hops - std::floor(hops);
    const float lift = height_ * 4 * f * (1 - f);
    target_->setPosition(interpolate::between(start_, end_, t) + Vec2(0, lift));
}

JumpTo* JumpTo::create(float duration, Vec2 destination, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, destination, height, jumps);
}

JumpBy* JumpBy::create(float duration, Vec2 offset, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, offset, height, jumps);
}

}  // namespace engine
