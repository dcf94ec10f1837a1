#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"

namespace engine {

// Pixels in memory: four bytes a pixel (red, green, blue, alpha, not premultiplied), rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int w, int h, Color4B fill = Color4B(0, 0, 0, 0));

    bool empty() const { return width <= 0 || height <= 0; }
    // Transparent black outside the picture.
    Color4B pixelAt(int x, int y) const;
    void setPixel(int x, int y, Color4B color);
};

}  // namespace engine
