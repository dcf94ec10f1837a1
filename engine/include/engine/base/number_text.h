#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Numbers as text the same way on every toolchain: the shortest text that reads back as the same value
// (the form std::to_chars writes: fixed or scientific, whichever is shorter, fixed on a tie), and a whole
// word read as a decimal number (as std::from_chars reads it: no blanks, no leading '+').
std::string shortestText(double value);
std::string shortestText(float value);
// Nothing when the word is not a number from end to end, or is out of range. Infinities and NaNs are not
// read everywhere: callers refuse them.
std::optional<double> readDecimal(std::string_view word);

}  // namespace engine
