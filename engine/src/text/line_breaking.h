#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine::text {

// A line of a paragraph as code point offsets; trailing spaces are not part of it.
struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const LineRange&) const = default;
};

// startsLine[i]: a line may start at code point i. Lines break after spaces, and between the characters of
// scripts written without spaces (Chinese, Japanese), though not before closing punctuation or after an
// opening bracket, and never inside a cluster (before a mark or a vowel sign).
std::vector<bool> lineStartOpportunities(std::u32string_view paragraph);

// Width in pixels of the paragraph's code points [begin, end) laid out as one line.
using RangeWidthFn = std::function<int(std::size_t begin, std::size_t end)>;

// Fills lines greedily up to maxWidth. A word wider than a whole line is cut between characters; every line
// holds at least one character, so the result always ends.
std::vector<LineRange> wrapParagraph(std::u32string_view paragraph, int maxWidth, const RangeWidthFn& width);

}  // namespace engine::text
