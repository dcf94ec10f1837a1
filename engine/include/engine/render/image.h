#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/color.h"

namespace engine {

// Leaves what it makes uninitialised when no value is given, so that a buffer a decoder fills at once is
// not zeroed first.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    using std::allocator<T>::allocator;
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        if constexpr (sizeof...(Arguments) == 0)
            ::new (static_cast<void*>(place)) U;
        else
            ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

using PixelBuffer = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

// Pixels in memory: four bytes a pixel (red, green, blue, alpha, not premultiplied), rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    PixelBuffer pixels;

    Image() = default;
    Image(int w, int h, Color4B fill = Color4B(0, 0, 0, 0));
    // A picture whose pixels are left for the caller to write, every one of them.
    static Image uninitialised(int w, int h);

    bool empty() const { return width <= 0 || height <= 0; }
    // Transparent black outside the picture.
    Color4B pixelAt(int x, int y) const;
    void setPixel(int x, int y, Color4B color);
};

}  // namespace engine
