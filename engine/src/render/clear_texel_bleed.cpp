#include "render/clear_texel_bleed.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

struct ColourSum {
    unsigned r = 0, g = 0, b = 0, count = 0;

    void add(const std::uint8_t* texel) {
        r += texel[0];
        g += texel[1];
        b += texel[2];
        ++count;
    }
};

}  // namespace

void bleedColourIntoClearTexels(Image& image) {
    const int width = image.width, height = image.height;
    const auto at = [width](int x, int y) {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
               4;
    };
    // The visible texels as they were, so that a bled texel never passes its colour on.
    std::vector<bool> visible(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            visible[at(x, y) / 4] = image.pixels[at(x, y) + 3] != 0;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (visible[at(x, y) / 4])
                continue;
            ColourSum sum;
            for (int ny = y - 1; ny <= y + 1; ++ny) {
                for (int nx = x - 1; nx <= x + 1; ++nx) {
                    if (nx >= 0 && ny >= 0 && nx < width && ny < height && visible[at(nx, ny) / 4])
                        sum.add(&image.pixels[at(nx, ny)]);
                }
            }
            if (sum.count == 0)
                continue;
            std::uint8_t* texel = &image.pixels[at(x, y)];
            texel[0] = static_cast<std::uint8_t>(sum.r / sum.count);
            texel[1] = static_cast<std::uint8_t>(sum.g / sum.count);
            texel[2] = static_cast<std::uint8_t>(sum.b / sum.count);
        }
    }
}

}  // namespace engine
