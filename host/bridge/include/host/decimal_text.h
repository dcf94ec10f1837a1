#pragma once

#include <string_view>

namespace brenvik {

// Reads a decimal integer sent by the host: an optional sign and digits, with surrounding blanks allowed.
// A value beyond the int range is clamped to it; any other text reads as 0.
int decimalTextToInt(std::string_view text);

}  // namespace brenvik
