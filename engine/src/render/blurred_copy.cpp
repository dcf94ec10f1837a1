/*
 * Makes a strongly blurred, opaque copy of part of an image at a requested size. The region is
 * clipped to the source, cropped to the target's shape and averaged down to a small grid of cells;
 * the grid is smoothed and then interpolated up to full size. Because the smoothing works on
 * cells, its cost does not grow with the source or the result. Colours stay as floats from the
 * averaging on and are rounded once, when the pixels are written.
 */
#include "render/blurred_copy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// The rows of cells the region is averaged down to: few enough that no detail survives.
constexpr int kCellRows = 16;
// Reached when the target is more than 16 times as wide as high; beyond that the cells grow wider
// than they are tall.
constexpr int kMostCellColumns = 256;
// Box-blur passes over the cells, each of radius one: three are close to a gaussian.
constexpr int kSmoothingPasses = 3;

using Cell = std::array<float, 3>;  // red, green, blue, over black

// Cells are stored row by row. at() does not check its range, so callers clamp their coordinates
// first.
struct Cells {
    int columns = 0, rows = 0;
    std::vector<Cell> values;
    Cell& at(int x, int y) { return values[static_cast<std::size_t>(y * columns + x)]; }
    const Cell& at(int x, int y) const { return values[static_cast<std::size_t>(y * columns + x)]; }
};

// The middle of `region` with the shape of `size`.
Rect cropToShape(Rect region, Size size) {
    // Both sides of `size` must be above zero, which blurredCopy checks beforehand. A 200 by 100
    // region with a square target keeps a width of 100, starting 50 in from the left.
    const float wanted = size.width / size.height;
    if (region.size.width > region.size.height * wanted) {
        const float width = region.size.height * wanted;
        return {Vec2(region.origin.x + (region.size.width - width) / 2, region.origin.y),
                Size(width, region.size.height)};
    }
    const float height = region.size.width / wanted;
    return {Vec2(region.origin.x, region.origin.y + (region.size.height - height) / 2),
            Size(region.size.width, height)};
}

// `right` and `bottom` are exclusive. Colour is weighted by alpha but divided by the number of
// pixels, which is what puts it over black: one opaque white and one clear pixel average to 127.5.
Cell averageOver(const Image& source, int left, int top, int right, int bottom) {
    Cell sum{0, 0, 0};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color4B p = source.pixelAt(x, y);
            const float alpha = p.a / 255.0f;
            sum[0] += p.r * alpha;
            sum[1] += p.g * alpha;
            sum[2] += p.b * alpha;
        }
    }
    const float count = static_cast<float>(std::max(1, (right - left) * (bottom - top)));
    return {sum[0] / count, sum[1] / count, sum[2] / count};
}

Cells averagedDown(const Image& source, Rect crop, int columns, int rows) {
    Cells cells{columns, rows, std::vector<Cell>(static_cast<std::size_t>(columns * rows))};
    // A cell's end comes from the same formula as the next cell's start, so neighbouring cells
    // leave no gap between them.
    const auto edge = [](float origin, float length, int index, int count) {
        return static_cast<int>(std::floor(origin + length * static_cast<float>(index) / count));
    };
    for (int y = 0; y < rows; ++y) {
        const int top = edge(crop.origin.y, crop.size.height, y, rows);
        // When the crop has fewer pixels than the grid has cells, both edges can round to the same
        // pixel. Taking at least one keeps the cell from being empty and black: with a crop 8 high
        // and 16 rows, row 0 would otherwise span 0 to 0.
        const int bottom = std::max(top + 1, edge(crop.origin.y, crop.size.height, y + 1, rows));
        for (int x = 0; x < columns; ++x) {
            const int left = edge(crop.origin.x, crop.size.width, x, columns);
            const int right = std::max(left + 1, edge(crop.origin.x, crop.size.width, x + 1, columns));
            cells.at(x, y) = averageOver(source, left, top, right, bottom);
        }
    }
    return cells;
}

// One box blur of radius one along x (dx = 1) or y (dy = 1), the edge cells repeated beyond the edge.
Cells blurredAlong(const Cells& cells, int dx, int dy) {
    // Results go to a copy because each cell needs its neighbours' old values; writing in place
    // would drag colour along the direction of the pass.
    Cells out = cells;
    for (int y = 0; y < cells.rows; ++y) {
        for (int x = 0; x < cells.columns; ++x) {
            // At x = 0 with dx = 1, `before` is the cell itself, giving (2 * first + second) / 3.
            // In the direction whose step is 0 the clamps change nothing.
            const Cell& before = cells.at(std::max(0, x - dx), std::max(0, y - dy));
            const Cell& after =
                cells.at(std::min(cells.columns - 1, x + dx), std::min(cells.rows - 1, y + dy));
            for (int channel = 0; channel < 3; ++channel)
                out.at(x, y)[channel] = (before[channel] + cells.at(x, y)[channel] + after[channel]) / 3;
        }
    }
    return out;
}

// The cells spread over `width` by `height` pixels, each pixel mixed from the four cells around it.
Image spreadOut(const Cells& cells, int width, int height) {
    Image out(width, height);
    const auto cellAt = [](int pixel, int pixels, int count, int& first, float& weight) {
        // Pixel centres are mapped to cell centres. For 160 pixels over 16 cells, pixel 10 lands
        // at 0.55: cell 0 with weight 0.55 towards cell 1.
        const float position = (static_cast<float>(pixel) + 0.5f) * count / pixels - 0.5f;
        const float clamped = std::clamp(position, 0.0f, static_cast<float>(count - 1));
        // Stopping at count - 2 leaves a following cell to mix with. The last of those 160 pixels
        // clamps to 15, which becomes cell 14 with weight 1.
        first = std::min(static_cast<int>(clamped), std::max(0, count - 2));
        weight = count > 1 ? clamped - static_cast<float>(first) : 0;
    };
    for (int y = 0; y < height; ++y) {
        int row = 0;
        float down = 0;
        cellAt(y, height, cells.rows, row, down);
        // Matters for a grid of a single cell, where the neighbour is the cell itself.
        const int nextRow = std::min(row + 1, cells.rows - 1);
        for (int x = 0; x < width; ++x) {
            int column = 0;
            float across = 0;
            cellAt(x, width, cells.columns, column, across);
            const int nextColumn = std::min(column + 1, cells.columns - 1);
            std::array<std::uint8_t, 3> mixed{};
            for (int channel = 0; channel < 3; ++channel) {
                const float top = cells.at(column, row)[channel] * (1 - across) +
                                  cells.at(nextColumn, row)[channel] * across;
                const float bottom = cells.at(column, nextRow)[channel] * (1 - across) +
                                     cells.at(nextColumn, nextRow)[channel] * across;
                mixed[static_cast<std::size_t>(channel)] = static_cast<std::uint8_t>(
                    std::lround(std::clamp(top * (1 - down) + bottom * down, 0.0f, 255.0f)));
            }
            // Alpha is full because the cells were already laid over black.
            out.setPixel(x, y, Color4B(mixed[0], mixed[1], mixed[2], 255));
        }
    }
    return out;
}

}  // namespace

Image blurredCopy(const Image& source, Rect region, Size size) {
    // The part of the region inside the source: one from x = -10 to 50 becomes 0 to 50. A region
    // wholly outside gets a size of zero or less and is refused below.
    const Rect inSource = {
        Vec2(std::max(0.0f, region.minX()), std::max(0.0f, region.minY())),
        Size(std::min(region.maxX(), static_cast<float>(source.width)) - std::max(0.0f, region.minX()),
             std::min(region.maxY(), static_cast<float>(source.height)) - std::max(0.0f, region.minY()))};
    const int width = static_cast<int>(std::lround(size.width));
    const int height = static_cast<int>(std::lround(size.height));
    // These tests must precede cropToShape, which divides by the target's height. The negated
    // comparisons also refuse a NaN size.
    if (source.empty() || width < 1 || height < 1 || !(inSource.size.width >= 1) ||
        !(inSource.size.height >= 1))
        return {};
    const Rect crop = cropToShape(inSource, size);
    const int rows = kCellRows;
    // Columns follow the target's shape to keep cells roughly square: 320 by 180 gives 28. A very
    // narrow target would round to 0 and gets 1.
    const int columns =
        std::clamp(static_cast<int>(std::lround(kCellRows * size.width / size.height)), 1, kMostCellColumns);
    Cells cells = averagedDown(source, crop, columns, rows);
    // A pass along x and then y equals a 3 by 3 box, so three rounds carry colour up to three
    // cells each way.
    for (int pass = 0; pass < kSmoothingPasses; ++pass)
        cells = blurredAlong(blurredAlong(cells, 1, 0), 0, 1);
    return spreadOut(cells, width, height);
}

}  // namespace engine
