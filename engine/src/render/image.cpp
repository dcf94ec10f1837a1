/*
 * Keeps pictures as RGBA bytes, row after row without padding, so the texel at (x, y) starts at
 * byte (y * width + x) * 4: in a picture 10 wide, (3, 2) starts at byte 92.
 */
#include "engine/render/image.h"

#include <algorithm>

namespace engine {

// A negative side counts as zero, which leaves no bytes for the loop to fill.
Image::Image(int w, int h, Color4B fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

// Skips the constructor's fill, so the caller must write each texel before its value means
// anything.
Image Image::uninitialised(int w, int h) {
    Image image;
    image.width = std::max(w, 0);
    image.height = std::max(h, 0);
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    return image;
}

Color4B Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Color4B(0, 0, 0, 0);
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

// A write outside the picture is dropped, as pixelAt reads clear black there.
void Image::setPixel(int x, int y, Color4B color) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

}  // namespace engine
