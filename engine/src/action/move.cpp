#include "engine/action/move.h"

#include "engine/scene/node.h"
#include "interpolate.h"

namespace engine {

void MoveAction::update(float t) {
    target_->setPosition(interpolate::between(start_, end_, t));
}

MoveTo* MoveTo::create(float duration, Vec2 destination) {
    return createAutoreleased<MoveTo>(duration, destination);
}

bool MoveTo::init(float duration, Vec2 destination) {
    setDuration(duration);
    destination_ = destination;
    return true;
}

MoveTo* MoveTo::clone() const {
    return create(duration_, destination_);
}

void MoveTo::startWithTarget(Node* target) {
    MoveAction::startWithTarget(target);
    start_ = target->getPosition();
    end_ = destination_;
}

MoveBy* MoveBy::create(float duration, Vec2 offset) {
    return createAutoreleased<MoveBy>(duration, offset);
}

bool MoveBy::init(float duration, Vec2 offset) {
    setDuration(duration);
    offset_ = offset;
    return true;
}

MoveBy* MoveBy::clone() const {
    return create(duration_, offset_);
}

void MoveBy::startWithTarget(Node* target) {
    MoveAction::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + offset_;
}

}  // namespace engine
