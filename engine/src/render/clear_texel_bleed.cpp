#include "render/clear_texel_bleed.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

struct ColourSum {
    unsigned r = 0, g = 0, b = 0, count = 0;

    void add(const std::uint8_t* texel, unsigned weight) {
        r += texel[0] * weight;
        g += texel[1] * weight;
        b += texel[2] * weight;
        count += weight;
    }
};

// A byte a texel, 1 where the picture shows something, with the rows that hold any such texel.
struct VisibleMask {
    std::vector<std::uint8_t> texels;
    std::vector<std::uint8_t> rows;
    std::size_t count = 0;
};

VisibleMask visibleMask(const Image& image) {
    const std::size_t width = static_cast<std::size_t>(image.width);
    const std::size_t height = static_cast<std::size_t>(image.height);
    VisibleMask mask;
    mask.texels.resize(width * height);
    mask.rows.resize(height);
    const std::uint8_t* alpha = image.pixels.data() + 3;
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* row = &mask.texels[y * width];
        std::size_t visible = 0;
        for (std::size_t x = 0; x < width; ++x) {
            row[x] = alpha[(y * width + x) * 4] != 0;
            visible += row[x];
        }
        mask.rows[y] = visible != 0;
        mask.count += visible;
    }
    return mask;
}

// The texel at (x, y) is clear; its visible neighbours give it their mean colour. `inside` says that all
// eight neighbours lie in the picture, which spares the bounds tests.
template <bool inside>
void bleedTexel(Image& image, const VisibleMask& mask, int x, int y) {
    const int width = image.width, height = image.height;
    if constexpr (inside) {
        // Most clear texels lie in clear surroundings: eight mask bytes settle them.
        const std::uint8_t* above =
            &mask.texels[static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x - 1)];
        const std::uint8_t* level = above + width;
        const std::uint8_t* below = level + width;
        if (!(above[0] | above[1] | above[2] | level[0] | level[2] | below[0] | below[1] | below[2]))
            return;
    }
    ColourSum sum;
    for (int ny = y - 1; ny <= y + 1; ++ny) {
        if (!inside && (ny < 0 || ny >= height))
            continue;
        const std::size_t rowStart = static_cast<std::size_t>(ny) * static_cast<std::size_t>(width);
        for (int nx = x - 1; nx <= x + 1; ++nx) {
            if (!inside && (nx < 0 || nx >= width))
                continue;
            const std::size_t at = rowStart + static_cast<std::size_t>(nx);
            sum.add(&image.pixels[at * 4], mask.texels[at]);
        }
    }
    if (sum.count == 0)
        return;
    std::uint8_t* texel = &image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                         static_cast<std::size_t>(x)) *
                                        4];
    texel[0] = static_cast<std::uint8_t>(sum.r / sum.count);
    texel[1] = static_cast<std::uint8_t>(sum.g / sum.count);
    texel[2] = static_cast<std::uint8_t>(sum.b / sum.count);
}

bool nearVisibleRow(const VisibleMask& mask, int y, int height) {
    return (y > 0 && mask.rows[static_cast<std::size_t>(y - 1)]) || mask.rows[static_cast<std::size_t>(y)] ||
           (y + 1 < height && mask.rows[static_cast<std::size_t>(y + 1)]);
}

}  // namespace

void bleedColourIntoClearTexels(Image& image) {
    const int width = image.width, height = image.height;
    if (image.empty())
        return;
    // The visible texels as they were, so that a bled texel never passes its colour on.
    const VisibleMask mask = visibleMask(image);
    const std::size_t texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (mask.count == 0 || mask.count == texels)
        return;
    for (int y = 0; y < height; ++y) {
        // A clear texel takes a colour only from a visible neighbour, which lies in this row or the next
        // ones.
        if (!nearVisibleRow(mask, y, height))
            continue;
        const std::uint8_t* row = &mask.texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        const bool innerRow = y > 0 && y + 1 < height;
        for (int x = 0; x < width; ++x) {
            if (row[x])
                continue;
            if (innerRow && x > 0 && x + 1 < width)
                bleedTexel<true>(image, mask, x, y);
            else
                bleedTexel<false>(image, mask, x, y);
        }
    }
}

}  // namespace engine
