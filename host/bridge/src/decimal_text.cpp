/*
 * Trims the text and checks its whole form before converting it, because from_chars alone would
 * accept "12abc" as 12.
 */
#include "host/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace brenvik {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // For " 42\n" the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool isDecimalInteger(std::string_view text) {
    if (text.starts_with('+') || text.starts_with('-'))
        text.remove_prefix(1);
    // The empty test refuses a lone sign, since all_of holds for an empty range.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int decimalTextToInt(std::string_view text) {
    text = trimmed(text);
    if (!isDecimalInteger(text))
        return 0;
    // from_chars reads a minus but not a plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow from_chars leaves value unchanged, so the sign picks the limit.
    if (result.ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return value;
}

}  // namespace brenvik
