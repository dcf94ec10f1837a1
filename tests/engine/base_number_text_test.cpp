/*
 * Compares the printf and strtod fallbacks for number text with `std::to_chars` and
 * `std::from_chars`, which serve as the reference. Two helpers wrap the standard functions in the
 * shape of the fallbacks, and the tests feed both sides the same edge values, seeded random values
 * and malformed words. The last test goes through the public functions and checks that written
 * text reads back as the same number.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "base/number_text_fallback.h"
#include "engine/base/number_text.h"

namespace {

// The shortest text of a double fits easily in 64 characters. `to_chars` writes no terminating
// null, so the string ends at `result.ptr`.
template <class Number>
std::string standardText(Number value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The whole word must be a number: "12abc" stops after 12 and gives nothing, and "1e999" gives
// nothing because it is out of range.
std::optional<double> standardRead(std::string_view word) {
    double value = 0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    if (result.ec != std::errc() || result.ptr != word.data() + word.size())
        return std::nullopt;
    return value;
}

// The browser build's fallback must write what the standard library writes, so that traces and recordings
// are the same text on both.
TEST(NumberText, TheFallbackWritesWhatToCharsWritesForEdgeValues) {
    // `to_chars` picks the shorter of plain and exponent form, so 100000 becomes 1e+05 while
    // 123456 stays plain. The list also has subnormals such as 5e-324, and 9007199254740993, which
    // no double holds and which rounds to the even neighbour ending in 992.
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              -1.0,
                              0.1,
                              0.0001,
                              1e-05,
                              123456.0,
                              1e21,
                              1e22,
                              1.5e300,
                              5e-324,
                              2.5e-310,
                              100000,
                              1234500,
                              1e15,
                              0.3,
                              2.0 / 3,
                              1e-7,
                              123.456,
                              9007199254740993.0,
                              320,
                              479.99999999999994};
    // 17 significant digits are enough to tell any two doubles apart, and 9 are enough for floats,
    // hence the two limits.
    for (const double value : doubles)
        EXPECT_EQ(engine::detail::shortestTextByPrintf(value, 17), standardText(value)) << value;
    const float floats[] = {0.0f,        0.1f,   1.0f / 3,   3.4028235e38f, 1e-45f,
                            16777216.0f, 160.5f, 479.99997f, 1e-5f};
    for (const float value : floats)
        EXPECT_EQ(engine::detail::shortestTextByPrintf(value, 9), standardText(value)) << value;
}

TEST(NumberText, TheFallbackWritesWhatToCharsWritesForTouchesAndTimes) {
    // The fixed seed gives the same sequence on every run, so a mismatch can be repeated.
    std::mt19937_64 random(25);
    std::uniform_real_distribution<double> place(-100.0, 1000.0);
    std::uniform_int_distribution<int> frame(0, 100000);
    for (int i = 0; i < 5000; ++i) {
        const double value = place(random);
        const auto point = static_cast<float>(value);
        const double time = frame(random) / 60.0;
        ASSERT_EQ(engine::detail::shortestTextByPrintf(value, 17), standardText(value)) << value;
        ASSERT_EQ(engine::detail::shortestTextByPrintf(point, 9), standardText(point)) << point;
        ASSERT_EQ(engine::detail::shortestTextByPrintf(time, 17), standardText(time)) << time;
    }
}

// Infinities and NaNs are left out: the fallback refuses them, and every reader refuses them anyway.
TEST(NumberText, TheFallbackReadsWhatFromCharsReadsAndRefusesTheRest) {
    // `strtod` by itself would take " 1", "+1" and "0x10", which `from_chars` does not read as
    // whole words, so the fallback has to turn them away itself.
    const std::string_view words[] = {"0",      "-0",   "1.5",  ".5",   "5.",    "-.5",   "1e3", "1E-3",
                                      "2.5e+2", "",     "-",    ".",    "+1",    " 1",    "1 ",  "1e",
                                      "1e+",    "0x10", "1..2", "1e3.", "1e999", "12abc", "--1", "007"};
    for (const std::string_view word : words)
        EXPECT_EQ(engine::detail::readDecimalByStrtod(word), standardRead(word)) << '"' << word << '"';
}

TEST(NumberText, WhatIsWrittenReadsBackAsTheSameNumber) {
    for (const double value : {0.1, 1.0 / 3, 479.5, -2.25e-8})
        EXPECT_EQ(engine::readDecimal(engine::shortestText(value)), value);
    const float point = 123.456f;
    // The text is the shortest that names this float, and read as a double it need not equal the
    // widened float. The comparison is therefore made after narrowing back.
    EXPECT_EQ(static_cast<float>(*engine::readDecimal(engine::shortestText(point))), point);
}

}  // namespace
