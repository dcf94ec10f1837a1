#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_alignment.h"
#include "text/font_chain.h"
#include "text/font_face.h"

namespace engine::text {

// A shaped run placed on its line, in pixels from the top-left corner of the text.
struct PlacedRun {
    int font = 0;
    std::string utf8;
    Shaping shaping;
    int x = 0;         // left edge
    int baseline = 0;  // distance of the baseline from the top
};

// The box text is laid out in, in pixels. A zero width is as wide as the widest line; a zero height as
// high as the lines. Text that does not fit a given height is cut off at the bottom.
struct LayoutBox {
    int width = 0;
    int height = 0;
    bool wrap = false;  // break lines to fit the width (which must then be positive)
    TextAlignment alignment = TextAlignment::Center;
    // Neither side grows past this: longer lines lose their end, lines below it are left out.
    int limit = 4096;
};

struct TextLayout {
    int width = 0;
    int height = 0;
    int lineCount = 0;
    bool cut = false;             // the limit left some of the text out
    std::vector<PlacedRun> runs;  // left to right on each line, lines top to bottom
};

// Lays text out with a chain of fonts (the label's own first, then the fallbacks): splits it at line feeds
// into paragraphs, each into runs of one font, script and direction; wraps; puts right-to-left runs in
// visual order; puts the runs of a line on one baseline, below the tallest ascent among them.
TextLayout layOutText(std::u32string_view text, FontChain& fonts, const LayoutBox& box);

}  // namespace engine::text
