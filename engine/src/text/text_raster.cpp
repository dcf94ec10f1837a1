/*
 * Paints a layout into a single coverage picture. rasterizeLayout() starts from a picture of
 * zeros, renders each run by itself and turns its baseline into a top edge; blit() clips the
 * result to the picture and blends it over what is already there.
 */
#include "text/text_raster.h"

#include <algorithm>

namespace engine::text {
namespace {

// Coverage laid over coverage, as alpha over alpha: overlapping glyph edges do not wash out.
std::uint8_t over(std::uint8_t below, std::uint8_t above) {
    // The sum is worked out as int and stays within 255: 128 over 128 gives 256 - 64 = 192, and
    // anything over 255 stays 255.
    return static_cast<std::uint8_t>(below + above - below * above / 255);
}

void blit(Coverage& target, const Coverage& source, int left, int top) {
    // The bounds are in source coordinates: with left at -3 copying starts at column 3. A source
    // wholly outside gets an empty range, so nothing is read or written.
    const int firstRow = std::max(0, -top);
    const int lastRow = std::min(source.height, target.height - top);
    const int firstColumn = std::max(0, -left);
    const int lastColumn = std::min(source.width, target.width - left);
    for (int y = firstRow; y < lastRow; ++y) {
        const std::uint8_t* from =
            &source.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width)];
        std::uint8_t* to =
            &target.alpha[static_cast<std::size_t>(y + top) * static_cast<std::size_t>(target.width)];
        for (int x = firstColumn; x < lastColumn; ++x)
            to[x + left] = over(to[x + left], from[x]);
    }
}

}  // namespace

Coverage rasterizeLayout(const TextLayout& layout, FontChain& fonts) {
    Coverage image;
    if (layout.width <= 0 || layout.height <= 0)
        return image;
    image.width = layout.width;
    image.height = layout.height;
    image.alpha.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), 0);
    for (const PlacedRun& run : layout.runs) {
        FontFace& face = fonts.face(run.font);
        const Coverage glyphs = face.render(run.utf8, run.shaping);
        // The face's own ascent is subtracted, not the line's, so fonts of different heights share
        // a baseline: at baseline 20, a face with ascent 15 starts at row 5.
        if (!glyphs.empty())
            blit(image, glyphs, run.x, run.baseline - face.ascent());
    }
    return image;
}

}  // namespace engine::text
