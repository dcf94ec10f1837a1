/*
 * Takes a request in points to a picture in pixels and a size in points. renderText() settles the
 * density, gets a font chain at the glyph size in pixels, lays out the decoded text, draws it and
 * divides the layout's size by the same density. Sizes out of range are held to usable values, and
 * without any font the result is blank.
 */
#include "text/text_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "text/font_library.h"
#include "text/text_layout.h"
#include "text/text_raster.h"
#include "text/utf8.h"

namespace engine::text {
namespace {

int toPixels(float points, float pixelsPerPoint) {
    const float pixels = points * pixelsPerPoint;
    // Clamping comes before rounding, as converting a float too large for int is undefined.
    // Negative values become 0, and so do NaN and infinity.
    return std::isfinite(pixels) ? static_cast<int>(std::lround(std::clamp(pixels, 0.0f, 1e6f))) : 0;
}

int glyphPixels(const TextRequest& request) {
    const int pixels = toPixels(request.fontSize, request.pixelsPerPoint);
    if (pixels >= 1 && pixels <= kMaxGlyphPixels)
        return pixels;
    // A size of 0.2 points at 2 pixels a point rounds to 0 and is drawn at 1 pixel.
    const int held = std::clamp(pixels, 1, kMaxGlyphPixels);
    log("Label: font size %g at %g pixels a point is out of range; drawing at %d pixels",
        static_cast<double>(request.fontSize), static_cast<double>(request.pixelsPerPoint), held);
    return held;
}

LayoutBox boxOf(const TextRequest& request) {
    LayoutBox box;
    box.width = std::min(toPixels(request.dimensions.width, request.pixelsPerPoint), kMaxTextPixels);
    box.height = std::min(toPixels(request.dimensions.height, request.pixelsPerPoint), kMaxTextPixels);
    // A width that rounds to 0 pixels counts as none given, so wrapping is on only with the
    // positive width that the layout requires.
    box.wrap = box.width > 0;
    box.alignment = request.alignment;
    box.limit = kMaxTextPixels;
    return box;
}

}  // namespace

RenderedText renderText(const TextRequest& request) {
    RenderedText rendered;
    // A density of zero, below zero or not finite becomes 1, which also keeps the divisions below
    // valid.
    const float density =
        std::isfinite(request.pixelsPerPoint) && request.pixelsPerPoint > 0 ? request.pixelsPerPoint : 1;
    // The glyph size and the box are worked out from this copy, so they use the density that the
    // size in points is divided by.
    TextRequest held = request;
    held.pixelsPerPoint = density;
    FontChain fonts = FontLibrary::shared().chainFor(request.fontName, glyphPixels(held));
    if (fonts.empty()) {
        log("Label: no font can be opened; \"%.40s\" stays blank", request.text.c_str());
        return rendered;
    }
    // The decoded text is a temporary; the layout can outlive it because its runs hold their own
    // UTF-8 strings.
    const TextLayout layout = layOutText(decodeUtf8(request.text), fonts, boxOf(held));
    if (layout.cut)
        log("Label: text cut to %d x %d pixels: \"%.40s\"", layout.width, layout.height,
            request.text.c_str());
    rendered.coverage = rasterizeLayout(layout, fonts);
    // The size in points is not rounded: 101 pixels at a density of 2 make 50.5 points.
    rendered.sizeInPoints =
        Size(static_cast<float>(layout.width) / density, static_cast<float>(layout.height) / density);
    rendered.lineCount = layout.lineCount;
    return rendered;
}

}  // namespace engine::text
