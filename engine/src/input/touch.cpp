/*
 * Holds one finger's start, previous and current points in view coordinates and converts them only
 * when read, through the view it was made with. moveTo shifts the current point into the previous
 * one before storing the new.
 */
#include "engine/input/touch.h"

namespace engine {

Touch* Touch::create(int id, Vec2 viewLocation, const InputContext& view) {
    auto* touch = new Touch(id, viewLocation, view);
    touch->autorelease();
    return touch;
}

Touch::Touch(int id, Vec2 viewLocation, const InputContext& view)
    : view_(view), id_(id), location_(viewLocation), previous_(viewLocation), start_(viewLocation) {}

Vec2 Touch::getLocation() const {
    return view_.convertToGL(location_);
}

Vec2 Touch::getPreviousLocation() const {
    return view_.convertToGL(previous_);
}

Vec2 Touch::getStartLocation() const {
    return view_.convertToGL(start_);
}

void Touch::moveTo(Vec2 viewLocation) {
    previous_ = location_;
    location_ = viewLocation;
}

}  // namespace engine
