/*
 * Moves a node in a straight line; the end is worked out when the action starts, so a move by an
 * offset that is started again sets out from wherever the node is by then.
 */
#include "engine/action/move.h"

#include "engine/scene/node.h"
#include "interpolate.h"

namespace engine {

bool MoveAction::initMove(float duration, Vec2 value, bool byOffset) {
    setDuration(duration);
    value_ = value;
    byOffset_ = byOffset;
    return true;
}

void MoveAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    end_ = byOffset_ ? start_ + value_ : value_;
}

void MoveAction::update(float t) {
    target_->setPosition(interpolate::between(start_, end_, t));
}

MoveTo* MoveTo::create(float duration, Vec2 destination) {
    return createAutoreleased<MoveTo>(duration, destination);
}

MoveBy* MoveBy::create(float duration, Vec2 offset) {
    return createAutoreleased<MoveBy>(duration, offset);
}

}  // namespace engine
