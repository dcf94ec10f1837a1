/*
 * Turns text into runs placed in pixels. layOutText() splits the text into paragraphs and gives
 * each to a ParagraphShaper, which holds its runs and can measure or build any stretch of it;
 * linesOf() picks the stretches that become lines. The lines are stacked downwards first and
 * aligned in a second pass, once the final width is known. Breaking and placing both add up the
 * measured widths of runs, so putting runs in visual order does not change whether a line fits.
 */
#include "text/text_layout.h"

#include <algorithm>

#include "text/bidi.h"
#include "text/line_breaking.h"
#include "text/text_runs.h"
#include "text/utf8.h"

namespace engine::text {
namespace {

// Gives at least one paragraph, and a feed at the end adds an empty one: "a\n" becomes "a" and "",
// which takes a second line.
std::vector<std::u32string_view> splitParagraphs(std::u32string_view text) {
    std::vector<std::u32string_view> paragraphs;
    std::size_t begin = 0;
    while (true) {
        const std::size_t feed = text.find(U'\n', begin);
        std::u32string_view paragraph =
            text.substr(begin, feed == std::u32string_view::npos ? feed : feed - begin);
        // Drops the carriage return of a CRLF line end, which would otherwise be shaped as a
        // character.
        if (!paragraph.empty() && paragraph.back() == U'\r')
            paragraph.remove_suffix(1);
        paragraphs.push_back(paragraph);
        if (feed == std::u32string_view::npos)
            return paragraphs;
        begin = feed + 1;
    }
}

// A paragraph with its runs, able to measure and place any of its lines.
class ParagraphShaper {
  public:
    // Keeps a view of the text and a reference to the fonts, so both must outlive the shaper. The
    // runs are split once here and clipped anew for each line or measurement.
    ParagraphShaper(std::u32string_view paragraph, FontChain& fonts)
        : paragraph_(paragraph),
          fonts_(fonts),
          runs_(splitIntoRuns(paragraph, fonts.size(),
                              [&fonts](int font, char32_t c) { return fonts.hasGlyph(font, c); })) {}

    std::u32string_view text() const { return paragraph_; }

    // Measures each clipped run as a whole rather than adding up characters, since kerning and
    // joined letters make the sum differ. Wrapping calls this for every candidate, so its cost
    // counts.
    int width(std::size_t begin, std::size_t end) const {
        int total = 0;
        for (const TextRun& run : runsWithin(runs_, begin, end))
            total += face(run).measure(utf8Of(run), shapingOf(run));
        return total;
    }

    // The runs of the line in visual order, at x from 0, with the line's ascent and descent.
    struct Line {
        std::vector<PlacedRun> runs;
        int width = 0;
        int ascent = 0;
        int descent = 0;
    };

    Line line(std::size_t begin, std::size_t end) const {
        const std::vector<TextRun> logical = runsWithin(runs_, begin, end);
        std::vector<int> levels;
        for (const TextRun& run : logical)
            levels.push_back(run.level);
        // An empty line is as high as the label's own font.
        Line line;
        // Font 0 exists here because layOutText() returns early for an empty chain.
        if (logical.empty()) {
            line.ascent = fonts_.face(0).ascent();
            line.descent = fonts_.face(0).descent();
        }
        for (std::size_t index : visualOrder(levels)) {
            const TextRun& run = logical[index];
            // The width so far is the left edge of the next run: runs 30, 20 and 10 wide start at
            // 0, 30 and 50. The baseline stays 0 until layOutText() knows where the line sits.
            PlacedRun placed{run.font, utf8Of(run), shapingOf(run), line.width, 0};
            line.width += face(run).measure(placed.utf8, placed.shaping);
            line.ascent = std::max(line.ascent, face(run).ascent());
            line.descent = std::max(line.descent, face(run).descent());
            line.runs.push_back(std::move(placed));
        }
        return line;
    }

  private:
    FontFace& face(const TextRun& run) const { return fonts_.face(run.font); }
    std::string utf8Of(const TextRun& run) const {
        return encodeUtf8(paragraph_.substr(run.begin, run.end - run.begin));
    }
    static Shaping shapingOf(const TextRun& run) { return {scriptTag(run.script), run.rightToLeft()}; }

    std::u32string_view paragraph_;
    FontChain& fonts_;
    std::vector<TextRun> runs_;
};

// Returns at least one range, so blank paragraphs keep their height. The flag is only ever set,
// not cleared, because all paragraphs share it.
std::vector<LineRange> linesOf(const ParagraphShaper& shaper, const LayoutBox& box, bool& cut) {
    const std::u32string_view text = shaper.text();
    const auto width = [&shaper](std::size_t b, std::size_t e) { return shaper.width(b, e); };
    if (box.wrap) {
        std::vector<LineRange> lines = wrapParagraph(text, std::min(box.width, box.limit), width);
        if (lines.empty())
            lines.push_back({0, 0});  // a blank paragraph still takes a line
        return lines;
    }
    // Without wrapping, the whole paragraph is the line, including spaces at its ends, which
    // wrapping would drop.
    if (width(0, text.size()) <= box.limit)
        return {{0, text.size()}};
    cut = true;
    // Wrapping at the limit and keeping the first line ends the text at a permitted break where
    // there is one, not in the middle of a word.
    const std::vector<LineRange> lines = wrapParagraph(text, box.limit, width);
    return {lines.empty() ? LineRange{0, 0} : lines.front()};
}

// The offset is negative for a line wider than the box: 120 in a box of 100 gives -10 centred, so
// both ends are cut off when drawn.
int alignedOffset(TextAlignment alignment, int boxWidth, int lineWidth) {
    switch (alignment) {
        case TextAlignment::Left:
            return 0;
        case TextAlignment::Right:
            return boxWidth - lineWidth;
        default:
            return (boxWidth - lineWidth) / 2;
    }
}

}  // namespace

TextLayout layOutText(std::u32string_view text, FontChain& fonts, const LayoutBox& box) {
    TextLayout layout;
    if (fonts.empty() || text.empty())
        return layout;

    struct PendingLine {
        ParagraphShaper::Line line;
        int top = 0;
    };
    std::vector<PendingLine> lines;
    int top = 0;
    int widest = 0;
    for (std::u32string_view paragraph : splitParagraphs(text)) {
        const ParagraphShaper shaper(paragraph, fonts);
        for (const LineRange& range : linesOf(shaper, box, layout.cut)) {
            // Tests the top of the line, so a line that straddles the limit is still kept. The
            // break leaves one paragraph only; later ones meet the same test, as top does not
            // shrink.
            if (top >= box.limit) {
                layout.cut = true;
                break;
            }
            ParagraphShaper::Line line = shaper.line(range.begin, range.end);
            widest = std::max(widest, line.width);
            const int height = line.ascent + line.descent;
            lines.push_back({std::move(line), top});
            top += height;
        }
    }

    // A given width wins over the widest line, and the limit over both. Alignment needs this
    // value, which is why it waits for all the lines.
    layout.width = std::min(box.width > 0 ? box.width : widest, box.limit);
    layout.height = std::min(box.height > 0 ? box.height : top, box.limit);
    // Counts lines that lie below a given box height as well, although they will not be visible.
    layout.lineCount = static_cast<int>(lines.size());
    for (PendingLine& pending : lines) {
        const int offset = alignedOffset(box.alignment, layout.width, pending.line.width);
        for (PlacedRun& run : pending.line.runs) {
            run.x += offset;
            // With an ascent of 20 and a descent of 5 on each line, the second line has its top at
            // 25 and its baseline at 45.
            run.baseline = pending.top + pending.line.ascent;
            layout.runs.push_back(std::move(run));
        }
    }
    return layout;
}

}  // namespace engine::text
