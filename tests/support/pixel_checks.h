#pragma once

#include <gtest/gtest.h>

#include "engine/base/color.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace testing_support {

// A texture of one colour (autoreleased).
engine::Texture2D* solidTexture(int width, int height, engine::Color4B color);
// A texture of four quarters: red at the top left, green at the top right, blue at the bottom left, white
// at the bottom right, to tell which part of a picture is drawn where.
engine::Texture2D* quarteredTexture(int width, int height);

// Whether the colours' red, green and blue lie within `tolerance` of each other.
bool nearColour(engine::Color4B actual, engine::Color4B expected, int tolerance = 3);
// Checks the pixel at (x, y) of the picture (from its top-left corner).
testing::AssertionResult colourAt(const engine::Image& picture, int x, int y, engine::Color4B expected,
                                  int tolerance = 3);
// The share of pixels whose red, green or blue differ by more than `tolerance`; 1 when the sizes differ.
double differingShare(const engine::Image& a, const engine::Image& b, int tolerance = 8);

}  // namespace testing_support
