#include "engine/input/touch.h"

#include "engine/app/director.h"

namespace engine {

Touch* Touch::create(int id, Vec2 viewLocation) {
    auto* touch = new Touch(id, viewLocation);
    touch->autorelease();
    return touch;
}

Touch::Touch(int id, Vec2 viewLocation)
    : id_(id), location_(viewLocation), previous_(viewLocation), start_(viewLocation) {}

Vec2 Touch::getLocation() const {
    return Director::shared().convertToGL(location_);
}

Vec2 Touch::getPreviousLocation() const {
    return Director::shared().convertToGL(previous_);
}

Vec2 Touch::getStartLocation() const {
    return Director::shared().convertToGL(start_);
}

void Touch::moveTo(Vec2 viewLocation) {
    previous_ = location_;
    location_ = viewLocation;
}

}  // namespace engine
