#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/input_context.h"

namespace engine {

// One finger on the screen, from the moment it lands until it is lifted. The dispatcher moves it as the
// finger moves and keeps where it was before the last move, so handlers can tell the direction. Locations
// in the view are pixels from the view's top-left corner; the others are scene points, by the view's fit
// when they are asked for.
class Touch : public Ref {
  public:
    static Touch* create(int id, Vec2 viewLocation, const InputContext& view);

    int getId() const { return id_; }
    Vec2 getLocationInView() const { return location_; }
    Vec2 getPreviousLocationInView() const { return previous_; }
    Vec2 getStartLocationInView() const { return start_; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    // From the previous location to the current one, in scene points.
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }

    // The current location becomes the previous one.
    void moveTo(Vec2 viewLocation);

  private:
    Touch(int id, Vec2 viewLocation, const InputContext& view);

    const InputContext& view_;
    int id_;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

}  // namespace engine
