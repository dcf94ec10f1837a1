#pragma once

#include "engine/base/geometry.h"

namespace engine {

// Points of the window's space raised towards the viewer by z, as an eye on the line through the window's
// centre sees them: with a field of view of 60 degrees over the window's height, so that the plane z = 0
// shows at its own size and a point raised by z grows by eye / (eye - z). What the 3D grid effects, flips
// and page turns draw in 2D.
class Projection3D {
  public:
    explicit Projection3D(Size window);

    // The eye's distance from the window's plane, in points: the window's height over 2 tan 30 degrees.
    static float eyeDistance(Size window);
    float eyeDistance() const { return eye_; }
    // Where the point shows on the window's plane. A point at or beyond the eye is held just before it.
    Vec2 project(Vec3 point) const;

  private:
    Vec2 centre_;
    float eye_;
};

}  // namespace engine
