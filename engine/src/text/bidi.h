#pragma once

#include <string_view>
#include <vector>

namespace engine::text {

// Direction levels for one paragraph, a reduced form of the Unicode bidirectional algorithm that covers
// what labels hold: a paragraph reads in the direction of its first strong character; right-to-left
// letters take level 1; left-to-right letters take level 0 in a left-to-right paragraph and 2 inside a
// right-to-left one; digits read left to right; spaces and punctuation take the direction on both sides
// of them when those agree, the paragraph's otherwise; marks follow the character before them.
bool isRightToLeftParagraph(std::u32string_view paragraph);
std::vector<int> resolveLevels(std::u32string_view paragraph);

// Visual order of items given in logical order with their levels: from the highest level down to 1,
// every stretch of items at that level or above is reversed. Returns the logical indices, left to right.
std::vector<std::size_t> visualOrder(const std::vector<int>& levels);

}  // namespace engine::text
