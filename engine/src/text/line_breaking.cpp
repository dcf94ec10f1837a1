/*
 * Breaks a paragraph into lines in two steps. lineStartOpportunities() marks where a line may
 * start; wrapParagraph() then walks the marks, measures ever longer candidates through the
 * caller's width function and keeps the last that fits. A first word too wide for the line goes to
 * cutBetweenCharacters(). Spaces at a break belong to neither line, so the ranges can leave gaps
 * between them.
 */
#include "text/line_breaking.h"

#include "text/script.h"

namespace engine::text {
namespace {

bool isBreakingSpace(char32_t c) {
    // U+2007, the figure space, is excluded because it does not allow a break; the no-break space
    // U+00A0 is left out likewise.
    return c == ' ' || c == '\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A && c != 0x2007);
}

// Small kana and the long vowel mark are listed with the punctuation, since Japanese lines do not
// start with them either.
bool isClosingPunctuation(char32_t c) {
    constexpr std::u32string_view kClosing =
        U"、。，．！？：；）」』】〕〉》ー・ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)]}";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool isOpeningBracket(char32_t c) {
    constexpr std::u32string_view kOpening = U"（「『【〔〈《([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

// Characters that belong to the one before them on screen.
bool continuesCluster(char32_t c) {
    // The ranges add marks that scriptOf() files under their own script: Devanagari signs, Arabic
    // vowel marks, and the medial and final letters of decomposed Hangul.
    return scriptOf(c) == Script::Inherited || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) ||
           (c >= 0x0951 && c <= 0x0957) || (c >= 0x0962 && c <= 0x0963) || (c >= 0x064B && c <= 0x065F) ||
           c == 0x0670 || (c >= 0x1160 && c <= 0x11FF);
}

// The virama U+094D joins the next consonant into a conjunct: in U+0915 U+094D U+0937 no cut may
// fall before U+0937.
bool followsVirama(std::u32string_view paragraph, std::size_t i) {
    return i > 0 && paragraph[i - 1] == 0x094D;
}

std::size_t skipSpaces(std::u32string_view paragraph, std::size_t i) {
    while (i < paragraph.size() && isBreakingSpace(paragraph[i]))
        ++i;
    return i;
}

std::size_t trimSpaces(std::u32string_view paragraph, std::size_t begin, std::size_t end) {
    while (end > begin && isBreakingSpace(paragraph[end - 1]))
        --end;
    return end;
}

// The longest start of [begin, limit) that fits, cut only between clusters; at least one cluster.
std::size_t cutBetweenCharacters(std::u32string_view paragraph, std::size_t begin, std::size_t limit,
                                 int maxWidth, const RangeWidthFn& width) {
    // While fitting equals begin, nothing has been accepted yet. The first cluster is taken even
    // if too wide, so the caller moves forward. With clusters 10 wide and a maximum of 25, two are
    // taken and the third, at 30, ends the search.
    std::size_t fitting = begin;
    for (std::size_t end = begin + 1; end <= limit; ++end) {
        if (end < limit && (continuesCluster(paragraph[end]) || followsVirama(paragraph, end)))
            continue;
        const bool fits = width(begin, end) <= maxWidth;
        if (!fits && fitting > begin)
            break;
        fitting = end;
        if (!fits)
            break;
    }
    return fitting;
}

}  // namespace

std::vector<bool> lineStartOpportunities(std::u32string_view paragraph) {
    std::vector<bool> starts(paragraph.size(), false);
    for (std::size_t i = 1; i < paragraph.size(); ++i) {
        const char32_t before = paragraph[i - 1];
        const char32_t here = paragraph[i];
        // A space cannot start a line, so in a row of spaces the only break is after the last one.
        if (isBreakingSpace(here) || continuesCluster(here) || followsVirama(paragraph, i))
            continue;
        if (isBreakingSpace(before)) {
            starts[i] = true;
        } else if (breaksAnywhere(scriptOf(before)) || breaksAnywhere(scriptOf(here))) {
            // One neighbour of such a script is enough, so a break may also fall between a Latin
            // letter and a Han character.
            starts[i] = !isClosingPunctuation(here) && !isOpeningBracket(before);
        }
    }
    return starts;
}

// With characters 10 wide and a maximum of 50, "ab cd ef" is tried up to 3 (20 wide without its
// space), 6 (50, fits) and 8 (80, too wide). The line is [0, 5) and the next begins at 6.
std::vector<LineRange> wrapParagraph(std::u32string_view paragraph, int maxWidth, const RangeWidthFn& width) {
    const std::vector<bool> starts = lineStartOpportunities(paragraph);
    std::vector<LineRange> lines;
    std::size_t begin = skipSpaces(paragraph, 0);
    while (begin < paragraph.size()) {
        std::size_t lineEnd = begin;  // where the longest fitting line found so far ends
        std::size_t firstBreak = paragraph.size();
        for (std::size_t next = begin + 1; next <= paragraph.size(); ++next) {
            if (next < paragraph.size() && !starts[next])
                continue;
            // Noted before measuring, so that the end of the first word is known even when that
            // word does not fit.
            if (firstBreak == paragraph.size())
                firstBreak = next;
            // Trailing spaces are not measured; otherwise a space hanging over the edge would push
            // a fitting word to the next line.
            if (width(begin, trimSpaces(paragraph, begin, next)) > maxWidth)
                break;
            lineEnd = next;
        }
        if (lineEnd == begin)
            lineEnd = cutBetweenCharacters(paragraph, begin, firstBreak, maxWidth, width);
        lines.push_back({begin, trimSpaces(paragraph, begin, lineEnd)});
        // Moves past the spaces at the break. A paragraph of nothing but spaces yields no lines.
        begin = skipSpaces(paragraph, lineEnd);
    }
    return lines;
}

}  // namespace engine::text
