/*
 * Pins down how floats and integers become colour and alpha bytes: the value is truncated towards
 * zero, saturated to a 32-bit integer, and its low byte is kept. Alpha goes through an unsigned
 * integer and colour through a signed one, so negative input gives different bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "toolkit/QelByteConversion.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
const float kNaN = std::nanf("");

struct FloatCase {
    float value;
    std::uint8_t byte;
};

// The byte is cast to int because a stream would print a std::uint8_t as a character.
void PrintTo(const FloatCase& value, std::ostream* out) {
    *out << value.value << " gives " << int(value.byte);
}

class AlphaByte : public testing::TestWithParam<FloatCase> {};

// Negative input and NaN end at 0. 4294967040 is 2^32 - 256, still in range with a low byte of 0,
// while 1e10 saturates to 2^32 - 1 and gives 255.
TEST_P(AlphaByte, KeepsTheLowByteOfTheSaturatedUnsignedTruncation) {
    EXPECT_EQ(QelAlphaByte(GetParam().value), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(Values, AlphaByte,
                         testing::Values(FloatCase{0.9f, 0}, FloatCase{255.9f, 255}, FloatCase{256, 0},
                                         FloatCase{300, 44}, FloatCase{-0.5f, 0}, FloatCase{-1e10f, 0},
                                         FloatCase{-kInfinity, 0}, FloatCase{kNaN, 0},
                                         FloatCase{4294967040.0f, 0}, FloatCase{1e10f, 255},
                                         FloatCase{kInfinity, 255}));

class FloatColorByte : public testing::TestWithParam<FloatCase> {};

// -1.5 becomes -1 and gives 255. 1e10 saturates to 2^31 - 1, low byte 255, and -1e10 to -2^31, low
// byte 0.
TEST_P(FloatColorByte, KeepsTheLowByteOfTheSaturatedSignedTruncation) {
    EXPECT_EQ(QelColorByte(GetParam().value), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(Values, FloatColorByte,
                         testing::Values(FloatCase{127.9f, 127}, FloatCase{256.5f, 0}, FloatCase{300, 44},
                                         FloatCase{-0.5f, 0}, FloatCase{-1.5f, 255}, FloatCase{-256, 0},
                                         FloatCase{kNaN, 0}, FloatCase{1e10f, 255}, FloatCase{-1e10f, 0}));

TEST(IntegerColorByte, KeepsTheLowByte) {
    EXPECT_EQ(QelColorByte(200), 200);
    EXPECT_EQ(QelColorByte(300), 44);
    EXPECT_EQ(QelColorByte(-1), 255);
    EXPECT_EQ(QelColorByte(std::numeric_limits<int>::min()), 0);
}

}  // namespace
