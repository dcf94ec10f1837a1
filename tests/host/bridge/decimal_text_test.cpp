/*
 * Runs decimalTextToInt over a table of texts: an optional sign and decimal digits, with white
 * space allowed around them, give their value held to the range of int, and everything else gives
 * 0. A result of 0 therefore does not tell a caller whether the text was readable.
 */
#include "host/decimal_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

struct Case {
    const char* text;
    int value;
};

const Case kCases[] = {
    {"75", 75},
    {"-5", -5},
    {"+12", 12},
    {"007", 7},
    {" 42\n", 42},
    {"2147483647", kMax},
    {"2147483648", kMax},
    {"99999999999999999999999999", kMax},
    {"-2147483648", kMin},
    {"-2147483649", kMin},
    {"", 0},
    {"   ", 0},
    {"abc", 0},
    {"12abc", 0},
    {"1 2", 0},
    {"+", 0},
    {"-", 0},
    {"+-5", 0},
    {"--5", 0},
    {"0x1F", 0},
    {"7.5", 0},
    {"\xd9\xa3", 0},  // an Arabic-Indic digit is not a decimal digit here
};

TEST(DecimalText, ReadsDecimalIntegersClampsHugeOnesAndReadsAnythingElseAsZero) {
    for (const Case& c : kCases) {
        EXPECT_EQ(brenvik::decimalTextToInt(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
