/*
 * Builds JSON by appending to strings. quote makes a valid string from arbitrary bytes, while
 * array and Object join values that are already JSON and do not check them. The typed methods of
 * Object convert their argument first and then go through value, which places the commas.
 */
#include "json_text.h"

#include <cmath>
#include <cstdio>

#include "engine/base/number_text.h"

namespace launcher::json {
namespace {

// The length of the valid UTF-8 sequence at the start of `text`, 0 when there is none.
std::size_t utf8SequenceLength(std::string_view text) {
    // Bytes are compared unsigned, since a plain char may be negative from 0x80 up.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unchecked, so the text must not be empty; the loop in quote sees to
    // that.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned lowestSecond = 0x80, highestSecond = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // No overlong forms and no surrogates.
        if (lead == 0xE0)
            lowestSecond = 0xA0;
        if (lead == 0xED)
            highestSecond = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            lowestSecond = 0x90;
        // A higher second byte would pass U+10FFFF, the last code point.
        if (lead == 0xF4)
            highestSecond = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so a sequence cut off at the end is refused without reading past
    // it.
    if (text.size() < length || byte(1) < lowestSecond || byte(1) > highestSecond)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

void appendEscaped(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
    }
    // JSON allows 0x7F as it stands, but it is escaped too. The escape takes six characters and a
    // terminator, which fit in the eight.
    if (c < 0x20 || c == 0x7F) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", c);
        out += escape;
    } else {
        out += static_cast<char>(c);
    }
}

template <class Number>
std::string shortest(Number value) {
    if (!std::isfinite(value))
        return "null";
    return engine::shortestText(value);
}

}  // namespace

std::string quote(std::string_view text) {
    std::string out = "\"";
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.front());
        // A bad byte is replaced alone and reading resumes at the next: 0xFF followed by "a" gives
        // U+FFFD and "a".
        std::size_t taken = 1;
        if (c < 0x80) {
            appendEscaped(out, c);
        } else if (const std::size_t length = utf8SequenceLength(text)) {
            out.append(text.substr(0, length));
            taken = length;
        } else {
            out += "\xEF\xBF\xBD";
        }
        text.remove_prefix(taken);
    }
    return out + "\"";
}

std::string number(double value) {
    return shortest(value);
}

// Kept apart from double so that 0.1f is written as 0.1, not with the extra digits it gains when
// widened.
std::string number(float value) {
    return shortest(value);
}

std::string array(const std::vector<std::string>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? "," : "") + values[i];
    return out + "]";
}

Object& Object::value(std::string_view key, std::string_view json) {
    // The body holds no braces, so empty means that this is the first field.
    if (!body_.empty())
        body_ += ",";
    // Only the key is quoted here. A key added twice appears twice.
    body_ += quote(key);
    body_ += ":";
    body_ += json;
    return *this;
}

}  // namespace launcher::json
