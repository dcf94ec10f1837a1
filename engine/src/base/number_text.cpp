/*
 * Writes floating-point numbers as the shortest decimal text that reads back to the same value,
 * and reads a word only if the whole of it is a number. Where the standard library has
 * floating-point to_chars, the public functions use it and from_chars; elsewhere they call the
 * printf and strtod versions in `detail`, which are compiled either way.
 */
#include "engine/base/number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/number_text_fallback.h"

namespace engine {
namespace detail {
namespace {

// Digits of `value` in scientific form with `digits` significant ones: the digits alone and the exponent.
struct Scientific {
    // The point belongs after the first digit: 1250 is "125" with exponent 3.
    std::string digits;
    int exponent = 0;
};

// Needs a finite value, since the loop stops only at the 'e'. For 1250 with 4 digits the text is
// "1.250e+03"; keeping the digits gives "1250", trimmed to "125", with exponent 3.
Scientific scientific(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    Scientific out;
    const char* at = text;
    for (; *at != 'e'; ++at) {
        if (*at >= '0' && *at <= '9')
            out.digits += *at;
    }
    out.exponent = std::atoi(at + 1);
    while (out.digits.size() > 1 && out.digits.back() == '0')
        out.digits.pop_back();
    return out;
}

std::string fixedForm(const Scientific& s) {
    const int count = static_cast<int>(s.digits.size());
    // "125" with exponent -3 gets two zeros after the point: "0.00125".
    if (s.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + s.digits;
    // "125" with exponent 3 is padded by 3 - 2 = 1 zero: "1250".
    if (s.exponent >= count - 1)
        return s.digits + std::string(static_cast<std::size_t>(s.exponent - (count - 1)), '0');
    // "125" with exponent 1 is split after two digits: "12.5".
    const auto point = static_cast<std::size_t>(s.exponent + 1);
    return s.digits.substr(0, point) + "." + s.digits.substr(point);
}

std::string scientificForm(const Scientific& s) {
    std::string out = s.digits.substr(0, 1);
    if (s.digits.size() > 1)
        out += "." + s.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", s.exponent < 0 ? '-' : '+', std::abs(s.exponent));
    return out + exponent;
}

bool readsBackAs(const char* text, double value, int mostDigits) {
    const double back = std::strtod(text, nullptr);
    // The digit limit also tells the type: above 9 the values are compared as doubles, otherwise
    // as floats. So 0.1f is content with "0.1", though its exact value differs from the double
    // 0.1.
    return mostDigits > 9 ? back == value : static_cast<float>(back) == static_cast<float>(value);
}

}  // namespace

std::string shortestTextByPrintf(double value, int mostDigits) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    // Negative zero equals zero too, so its sign has to come from signbit.
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    const std::string sign = value < 0 ? "-" : "";
    const double magnitude = std::fabs(value);
    Scientific s;
    // 17 significant digits tell any two doubles apart, and 9 any two floats, so the last round
    // matches at the latest.
    for (int digits = 1; digits <= mostDigits; ++digits) {
        s = scientific(magnitude, digits);
        const std::string text = scientificForm(s);
        if (readsBackAs(text.c_str(), magnitude, mostDigits))
            break;
    }
    const std::string fixed = fixedForm(s), sci = scientificForm(s);
    // A tie goes to the fixed form. 1000 stays "1000" against "1e+03", while 100000 is longer than
    // "1e+05" and gives way to it.
    return sign + (fixed.size() <= sci.size() ? fixed : sci);
}

std::optional<double> readDecimalByStrtod(std::string_view word) {
    // The form from_chars takes: an optional '-', digits with at most one point (at least one digit), and
    // an optional exponent; strtod alone would also take blanks, a '+', hexadecimal and "inf".
    std::size_t at = word.starts_with('-') ? 1 : 0;
    std::size_t digits = 0;
    bool point = false;
    for (; at < word.size(); ++at) {
        if (word[at] >= '0' && word[at] <= '9') {
            ++digits;
        } else if (word[at] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // ".5" and "5." pass, "." and "-" do not.
    if (digits == 0)
        return std::nullopt;
    if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < word.size() && (word[exponent] == '+' || word[exponent] == '-'))
            ++exponent;
        const std::size_t first = exponent;
        while (exponent < word.size() && word[exponent] >= '0' && word[exponent] <= '9')
            ++exponent;
        // An exponent mark without digits, as in "1e" or "1e+", refuses the whole word.
        if (exponent == first)
            return std::nullopt;
        at = exponent;
    }
    if (at != word.size())
        return std::nullopt;
    // strtod needs a terminating null, which a string_view does not promise.
    const std::string text(word);
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    // ERANGE may also come with a subnormal result, which is kept; only overflow to infinity and
    // underflow to zero are refused.
    if (errno == ERANGE && (std::isinf(value) || value == 0))
        return std::nullopt;
    return value;
}

}  // namespace detail

#if defined(__cpp_lib_to_chars)

namespace {

template <class Number>
std::string standardShortest(Number value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

std::string shortestText(double value) {
    return standardShortest(value);
}

std::string shortestText(float value) {
    return standardShortest(value);
}

std::optional<double> readDecimal(std::string_view word) {
    double value = 0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc" succeeds with 12; the end
    // check is what refuses it.
    if (result.ec != std::errc() || result.ptr != word.data() + word.size())
        return std::nullopt;
    return value;
}

#else

std::string shortestText(double value) {
    return detail::shortestTextByPrintf(value, 17);
}

// Widening to double is exact, and the limit of 9 makes the fallback compare as floats.
std::string shortestText(float value) {
    return detail::shortestTextByPrintf(value, 9);
}

std::optional<double> readDecimal(std::string_view word) {
    return detail::readDecimalByStrtod(word);
}

#endif

}  // namespace engine
