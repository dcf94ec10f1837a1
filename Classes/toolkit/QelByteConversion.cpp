/*
 * Converts in two steps: truncate and saturate to a 32-bit integer, then keep its low byte. The
 * integer's sign matters: -1.5 as alpha saturates to 0, but as a colour becomes -1 and so 255.
 */
#include "toolkit/QelByteConversion.h"

#include <cmath>
#include <limits>

namespace {

// Truncates towards zero and saturates at the ends of Integer's range; NaN gives 0.
template <class Integer>
Integer saturatingTruncation(float value) {
    using Limits = std::numeric_limits<Integer>;
    // A double holds every 32-bit integer exactly, so the comparisons with the limits below are
    // not blurred by rounding.
    const double truncated = std::trunc(static_cast<double>(value));
    // NaN fails both range tests below and would otherwise reach the cast.
    if (std::isnan(truncated))
        return 0;
    if (truncated <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (truncated >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(truncated);
}

}  // namespace

std::uint8_t QelAlphaByte(float alpha) {
    return static_cast<std::uint8_t>(saturatingTruncation<std::uint32_t>(alpha));
}

std::uint8_t QelColorByte(int component) {
    return static_cast<std::uint8_t>(component);
}

std::uint8_t QelColorByte(float component) {
    return QelColorByte(saturatingTruncation<std::int32_t>(component));
}
