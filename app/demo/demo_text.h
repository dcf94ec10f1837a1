#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace demo {

// A line of text in the game's "Cookies" font over a darker copy of itself, one point down and to the
// right, so that it reads over any picture.
engine::Node* shadowedLabel(const std::string& text, engine::Color3B colour, float fontSize);

}  // namespace demo
