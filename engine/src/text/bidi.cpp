/*
 * Works out the order in which the characters of a paragraph are drawn when left-to-right and
 * right-to-left text mix. resolveLevels gives each character a level from 0 to 2, odd ones reading
 * right to left, and visualOrder turns levels into positions by reversing stretches. Nothing is
 * kept between calls.
 */
#include "text/bidi.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "text/script.h"

namespace engine::text {
namespace {

enum class Direction { LeftToRight, RightToLeft };

int levelOf(Direction direction, int paragraphLevel) {
    if (direction == Direction::RightToLeft)
        return 1;
    // Left-to-right text inside a right-to-left paragraph needs 2, not 0: visualOrder then
    // reverses it twice, so it moves with the paragraph but still reads forwards.
    return paragraphLevel == 0 ? 0 : 2;
}

// The direction each character pushes its neutral neighbours towards, or none for neutrals and marks.
// Digits count as right-to-left unless left-to-right text (or a left-to-right paragraph start) precedes
// them, so "ON 12" and "على 12" each keep their number with their words.
std::vector<std::optional<Direction>> strongDirections(std::u32string_view paragraph, int paragraphLevel) {
    std::vector<std::optional<Direction>> directions(paragraph.size());
    Direction lastStrong = paragraphLevel == 0 ? Direction::LeftToRight : Direction::RightToLeft;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        switch (bidiClassOf(paragraph[i])) {
            case BidiClass::LeftToRight:
                directions[i] = lastStrong = Direction::LeftToRight;
                break;
            case BidiClass::RightToLeft:
                directions[i] = lastStrong = Direction::RightToLeft;
                break;
            case BidiClass::Number:
                // A number borrows the direction without changing it, so several numbers in a row
                // all follow the same word.
                directions[i] = lastStrong;
                break;
            default:
                break;
        }
    }
    return directions;
}

// Digits after right-to-left text take 2 even in a left-to-right paragraph, so that they move with
// those words while keeping their own order.
int numberLevel(Direction context, int paragraphLevel) {
    return paragraphLevel == 0 && context == Direction::LeftToRight ? 0 : 2;
}

}  // namespace

bool isRightToLeftParagraph(std::u32string_view paragraph) {
    for (char32_t c : paragraph) {
        const BidiClass kind = bidiClassOf(c);
        if (kind == BidiClass::LeftToRight)
            return false;
        if (kind == BidiClass::RightToLeft)
            return true;
    }
    // Digits, marks and neutrals do not decide, so a paragraph of these alone, or an empty one, is
    // left-to-right.
    return false;
}

std::vector<int> resolveLevels(std::u32string_view paragraph) {
    const int paragraphLevel = isRightToLeftParagraph(paragraph) ? 1 : 0;
    const Direction paragraphDirection =
        paragraphLevel == 0 ? Direction::LeftToRight : Direction::RightToLeft;
    const auto strong = strongDirections(paragraph, paragraphLevel);

    // The nearest strong direction after each position, the paragraph's past the end.
    std::vector<Direction> strongAfter(paragraph.size() + 1, paragraphDirection);
    // Runs backwards because each entry may need the one after it. Entry i counts character i
    // itself, so the neutral case below looks at i + 1; the extra last entry keeps that index
    // valid.
    for (std::size_t i = paragraph.size(); i-- > 0;)
        strongAfter[i] = strong[i].value_or(strongAfter[i + 1]);

    std::vector<int> levels(paragraph.size(), paragraphLevel);
    Direction strongBefore = paragraphDirection;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const BidiClass kind = bidiClassOf(paragraph[i]);
        if (kind == BidiClass::Number) {
            levels[i] = numberLevel(*strong[i], paragraphLevel);
        } else if (strong[i]) {
            levels[i] = levelOf(*strong[i], paragraphLevel);
        } else if (kind == BidiClass::Mark) {
            // The character before already has its level, so a mark stays in the same stretch as
            // its letter.
            levels[i] = i > 0 ? levels[i - 1] : paragraphLevel;
        } else {
            const Direction after = strongAfter[i + 1];
            // In a right-to-left paragraph, the space between two Latin words gets 2 and keeps
            // them in one stretch; between a Latin and an Arabic word it gets the paragraph's 1.
            levels[i] = strongBefore == after ? levelOf(after, paragraphLevel) : paragraphLevel;
        }
        if (strong[i])
            strongBefore = *strong[i];
    }
    return levels;
}

std::vector<std::size_t> visualOrder(const std::vector<int>& levels) {
    std::vector<std::size_t> order(levels.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const int highest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    // Levels 1 1 2 2 1 start as 0 1 2 3 4. The pass for level 2 gives 0 1 3 2 4, and the pass for
    // level 1 reverses it all to 4 2 3 1 0, where items 2 and 3 read forwards again.
    for (int level = highest; level >= 1; --level) {
        std::size_t i = 0;
        while (i < order.size()) {
            // Levels are looked up through `order`, since earlier passes have already moved items.
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < order.size() && levels[order[end]] >= level)
                ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    return order;
}

}  // namespace engine::text
