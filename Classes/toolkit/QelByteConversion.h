#pragma once

#include <cstdint>

// The toolkit's conversions of floats and integers to the engine's bytes (opacity, colour components). The
// results are those of the devices the game was made on, whose float-to-integer conversion truncates and
// saturates; here they are computed without relying on out-of-range conversions.

// An alpha value: truncated to an unsigned 32-bit integer, of which the low byte is kept. Negative values
// and NaN give 0; 255.9 gives 255, 256 gives 0 and 300 gives 44.
std::uint8_t QelAlphaByte(float alpha);

// A colour component: the low byte of the integer, so -1 gives 255 and 300 gives 44.
std::uint8_t QelColorByte(int component);

// A colour component given as a float: truncated to a 32-bit integer first (NaN gives 0), then its low byte.
std::uint8_t QelColorByte(float component);
