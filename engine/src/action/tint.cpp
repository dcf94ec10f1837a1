#include "engine/action/tint.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "interpolate.h"

namespace engine {

namespace {

std::uint8_t addHeld(std::uint8_t channel, int delta) {
    return std::uint8_t(std::clamp(channel + delta, 0, 255));
}

}  // namespace

void TintAction::update(float t) {
    target_->setColor(interpolate::between(start_, end_, t));
}

TintTo* TintTo::create(float duration, Color3B color) {
    return createAutoreleased<TintTo>(duration, color);
}

bool TintTo::init(float duration, Color3B color) {
    setDuration(duration);
    color_ = color;
    return true;
}

TintTo* TintTo::clone() const {
    return create(duration_, color_);
}

void TintTo::startWithTarget(Node* target) {
    TintAction::startWithTarget(target);
    start_ = target->getColor();
    end_ = color_;
}

TintBy* TintBy::create(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    return createAutoreleased<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    setDuration(duration);
    deltaRed_ = deltaRed;
    deltaGreen_ = deltaGreen;
    deltaBlue_ = deltaBlue;
    return true;
}

TintBy* TintBy::clone() const {
    return create(duration_, deltaRed_, deltaGreen_, deltaBlue_);
}

void TintBy::startWithTarget(Node* target) {
    TintAction::startWithTarget(target);
    start_ = target->getColor();
    end_ = {addHeld(start_.r, deltaRed_), addHeld(start_.g, deltaGreen_), addHeld(start_.b, deltaBlue_)};
}

}  // namespace engine
