/*
 * Splits a paragraph into pieces that one font can shape in one go, by working out a script, a
 * font and a direction level for each code point in separate passes. splitIntoRuns then walks the
 * three arrays side by side and opens a new run where one of them changes, so the runs follow each
 * other without gaps or overlaps. runsWithin cuts such a list down to a range of the same
 * paragraph.
 */
#include "text/text_runs.h"

#include <algorithm>

#include "text/bidi.h"

namespace engine::text {
namespace {

bool isShared(Script script) {
    return script == Script::Common || script == Script::Inherited;
}

int firstCoveringFont(char32_t codepoint, int fontCount, const GlyphCoverageFn& covers) {
    for (int font = 0; font < fontCount; ++font) {
        if (covers(font, codepoint))
            return font;
    }
    return 0;
}

// Shared characters take the script of the character before them; leading ones that of the first
// character with a script of its own.
std::vector<Script> resolveScripts(std::u32string_view paragraph) {
    std::vector<Script> scripts(paragraph.size());
    std::transform(paragraph.begin(), paragraph.end(), scripts.begin(), scriptOf);
    const auto firstOwn = std::find_if(scripts.begin(), scripts.end(), [](Script s) { return !isShared(s); });
    // With no character that has its own script, the whole paragraph becomes Common, its marks
    // included.
    Script current = firstOwn != scripts.end() ? *firstOwn : Script::Common;
    for (Script& script : scripts) {
        if (isShared(script)) {
            script = current;
        } else {
            current = script;
        }
    }
    return scripts;
}

// Characters with their own script are settled first, so that shared ones can then look back to
// the font before them and ahead to the next settled one.
std::vector<int> resolveFonts(std::u32string_view paragraph, int fontCount, const GlyphCoverageFn& covers) {
    constexpr int kUnset = -1;
    std::vector<int> fonts(paragraph.size(), kUnset);
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (!isShared(scriptOf(paragraph[i])))
            fonts[i] = firstCoveringFont(paragraph[i], fontCount, covers);
    }
    // The font of the next character with a script of its own, for shared characters that lead a run.
    std::vector<int> nextOwnFont(paragraph.size() + 1, kUnset);
    // Going backwards lets each slot copy the one after it; the extra last slot stays unset and
    // ends the chain.
    for (std::size_t i = paragraph.size(); i-- > 0;)
        nextOwnFont[i] = fonts[i] != kUnset ? fonts[i] : nextOwnFont[i + 1];

    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (fonts[i] != kUnset)
            continue;
        const bool isMark = scriptOf(paragraph[i]) == Script::Inherited;
        // A mark takes the font before it without a coverage check, since it has to be shaped
        // together with its base.
        if (i > 0 && (isMark || covers(fonts[i - 1], paragraph[i]))) {
            fonts[i] = fonts[i - 1];
        } else if (nextOwnFont[i] != kUnset && covers(nextOwnFont[i], paragraph[i])) {
            // A "(" that opens a paragraph before a letter of font 1 takes font 1 if that has it,
            // even when font 0 has it too.
            fonts[i] = nextOwnFont[i];
        } else {
            fonts[i] = firstCoveringFont(paragraph[i], fontCount, covers);
        }
    }
    return fonts;
}

}  // namespace

std::vector<TextRun> splitIntoRuns(std::u32string_view paragraph, int fontCount,
                                   const GlyphCoverageFn& covers) {
    const std::vector<Script> scripts = resolveScripts(paragraph);
    const std::vector<int> fonts = resolveFonts(paragraph, fontCount, covers);
    const std::vector<int> levels = resolveLevels(paragraph);
    std::vector<TextRun> runs;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const bool continues = !runs.empty() && runs.back().font == fonts[i] &&
                               runs.back().script == scripts[i] && runs.back().level == levels[i];
        if (continues) {
            runs.back().end = i + 1;
        } else {
            runs.push_back({i, i + 1, fonts[i], scripts[i], levels[i]});
        }
    }
    return runs;
}

std::vector<TextRun> runsWithin(const std::vector<TextRun>& runs, std::size_t begin, std::size_t end) {
    std::vector<TextRun> within;
    // Each run is copied, so the clipping leaves the caller's list as it was. For the range 4 to
    // 6, a run 2 to 7 becomes 4 to 6, and a run 0 to 4 becomes empty and is dropped.
    for (TextRun run : runs) {
        run.begin = std::max(run.begin, begin);
        run.end = std::min(run.end, end);
        if (run.begin < run.end)
            within.push_back(run);
    }
    return within;
}

}  // namespace engine::text
