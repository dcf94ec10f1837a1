#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "toolkit/QelProgressTimerMulti.h"

// Builds a multi-state timer as a bar in one call.
class QelProgressBar {
  public:
    // A new timer at `position` with a first state from `from` to `to` showing `imageName`: a bar turned a
    // quarter clockwise that grows from its picture's right edge (so from the bottom up), at `percentage`,
    // scaled by the mean scale (W / 768 + H / 1024) / 2. Not autoreleased: the caller owns its one
    // reference and adds it to a parent itself.
    static QelProgressTimerMulti* addProgressBar(const std::string& imageName, float from, float to,
                                                 float percentage, engine::Vec2 position);
};
