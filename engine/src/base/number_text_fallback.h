#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::detail {

// What the number texts fall back on where the standard library has no floating-point to_chars and
// from_chars (the browser build's): printf's digits, the fewest that read back, laid out as to_chars does,
// and strtod behind a check of the word's form. Built everywhere, so the desktop's tests compare them with
// the standard library's.
std::string shortestTextByPrintf(double value, int mostDigits);
std::optional<double> readDecimalByStrtod(std::string_view word);

}  // namespace engine::detail
