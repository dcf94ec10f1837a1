/*
 * Fades a node's colour to given channel values or by signed amounts, starting from the colour it
 * has when the action starts.
 */
#include "engine/action/tint.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "interpolate.h"

namespace engine {

namespace {

std::uint8_t heldChannel(int value) {
    return std::uint8_t(std::clamp(value, 0, 255));
}

}  // namespace

bool TintAction::initTint(float duration, int red, int green, int blue, bool byAmount) {
    setDuration(duration);
    red_ = red;
    green_ = green;
    blue_ = blue;
    byAmount_ = byAmount;
    return true;
}

void TintAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getColor();
    // A fixed colour is added to black, so one sum serves both cases.
    const Color3B base = byAmount_ ? start_ : Color3B::black();
    // Held in range before the fade begins: 200 plus 100 ends at 255, where a plain cast would
    // wrap to 44.
    end_ = {heldChannel(base.r + red_), heldChannel(base.g + green_), heldChannel(base.b + blue_)};
}

void TintAction::update(float t) {
    target_->setColor(interpolate::between(start_, end_, t));
}

TintTo* TintTo::create(float duration, Color3B color) {
    return createAutoreleased<TintTo>(duration, color);
}

TintTo* TintTo::clone() const {
    // The channels came from a Color3B in create, so they fit back into 8 bits.
    return create(duration_, {std::uint8_t(red_), std::uint8_t(green_), std::uint8_t(blue_)});
}

TintBy* TintBy::create(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    return createAutoreleased<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

}  // namespace engine
