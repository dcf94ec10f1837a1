#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/text/text_alignment.h"
#include "text/font_face.h"

namespace engine::text {

// What a label asks to be drawn. Sizes are in points; `pixelsPerPoint` is the screen's density.
struct TextRequest {
    std::string text;
    std::string fontName;
    float fontSize = 12;
    Size dimensions;  // width: wrap to it (0: no wrapping); height: cut to it (0: as high as the text)
    TextAlignment alignment = TextAlignment::Center;
    float pixelsPerPoint = 1;
};

struct RenderedText {
    Coverage coverage;  // at the screen's density
    Size sizeInPoints;
    int lineCount = 0;
};

// Glyph pixel sizes and picture sides are held within these bounds; requests past them are logged.
inline constexpr int kMaxGlyphPixels = 1024;
inline constexpr int kMaxTextPixels = 4096;

// Lays the text out with its font and the fallbacks and rasterises it. Text no font can show still gives
// a picture (of missing-glyph boxes); an empty text gives an empty one.
RenderedText renderText(const TextRequest& request);

}  // namespace engine::text
