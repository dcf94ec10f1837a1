#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "text/script.h"

namespace engine::text {

// A stretch of one paragraph that one font shapes in one go: one script, one direction.
struct TextRun {
    std::size_t begin = 0;  // code point offsets into the paragraph
    std::size_t end = 0;
    int font = 0;  // position in the font chain; 0 is the label's own font
    Script script = Script::Common;
    int level = 0;  // direction level: odd reads right to left

    bool rightToLeft() const { return level % 2 == 1; }
    bool operator==(const TextRun&) const = default;
};

// Whether font `font` of the chain has a glyph for `codepoint`.
using GlyphCoverageFn = std::function<bool(int font, char32_t codepoint)>;

// Splits a paragraph into runs, in logical order. Each character takes the first font of the chain that has
// it (the label's own font when none has it, which then shows its missing-glyph box). Spaces, digits,
// punctuation and marks stay with the font and script of the character before them where that font has
// them, so words are not cut into pieces.
std::vector<TextRun> splitIntoRuns(std::u32string_view paragraph, int fontCount,
                                   const GlyphCoverageFn& covers);

// The runs of [begin, end), cut where they cross its edges.
std::vector<TextRun> runsWithin(const std::vector<TextRun>& runs, std::size_t begin, std::size_t end);

}  // namespace engine::text
