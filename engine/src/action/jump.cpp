#include "engine/action/jump.h"

#include <cmath>

#include "engine/scene/node.h"
#include "interpolate.h"

namespace engine {

bool JumpAction::initJump(float duration, float height, int jumps) {
    setDuration(duration);
    height_ = height;
    jumps_ = jumps > 0 ? jumps : 0;
    return true;
}

void JumpAction::update(float t) {
    const float hops = t * float(jumps_);
    const float f = hops - std::floor(hops);
    const float lift = height_ * 4 * f * (1 - f);
    target_->setPosition(interpolate::between(start_, end_, t) + Vec2(0, lift));
}

JumpTo* JumpTo::create(float duration, Vec2 destination, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, destination, height, jumps);
}

bool JumpTo::init(float duration, Vec2 destination, float height, int jumps) {
    destination_ = destination;
    return initJump(duration, height, jumps);
}

JumpTo* JumpTo::clone() const {
    return create(duration_, destination_, height_, jumps_);
}

void JumpTo::startWithTarget(Node* target) {
    JumpAction::startWithTarget(target);
    start_ = target->getPosition();
    end_ = destination_;
}

JumpBy* JumpBy::create(float duration, Vec2 offset, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, offset, height, jumps);
}

bool JumpBy::init(float duration, Vec2 offset, float height, int jumps) {
    offset_ = offset;
    return initJump(duration, height, jumps);
}

JumpBy* JumpBy::clone() const {
    return create(duration_, offset_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    JumpAction::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + offset_;
}

}  // namespace engine
