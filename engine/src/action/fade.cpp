/*
 * Moves a node's opacity from its value at the start to a fixed end value. FadeTo reads the first
 * in startWithTarget and blends in update; FadeIn and FadeOut are created and cloned from a
 * duration alone.
 */
#include "engine/action/fade.h"

#include "engine/scene/node.h"
#include "interpolate.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity) {
    setDuration(duration);
    end_ = opacity;
    return true;
}

FadeTo* FadeTo::clone() const {
    return create(duration_, end_);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read here and not in init, so that the fade begins from the opacity the node has by then.
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // An overshooting ease is held in range: from 0 to 200, t = 1.5 would be 300 and sets 255.
    target_->setOpacity(interpolate::between(start_, end_, t));
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration);
}

FadeIn* FadeIn::clone() const {
    return create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration);
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}

}  // namespace engine
